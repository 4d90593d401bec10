-- Message definitions of the client protocol, as the protocol generator hands them over.
-- "MSG_" keys give the message ids, numeric keys the definitions; a definition's `fields` lists the field
-- names ("$" in front for a list), then one type letter per field: t truth value, z text, l/L 64-bit
-- integer as text, a digit the nested record at that key, any other letter a number.
return {
	__VERSION__ = 1027,

	MSG_U2GS_HeartBeat = 1,
	MSG_GS2U_HeartBeatAck = 2,
	MSG_GS2U_Ping = 3,
	MSG_U2GS_RequestEnterWorld = 101,
	MSG_GS2U_EnterMap = 102,
	MSG_U2GS_ChangeLine = 103,
	MSG_GS2U_PetInfoList = 1301,
	MSG_U2GS_PetRename = 1302,
	MSG_GS2U_PetSkillList = 1303,
	MSG_GS2U_QueryTrade = 1501,

	[1] = { fields = "clientTick,L" },
	[2] = { fields = "serverTick,clientTick,LL" },
	[3] = {},
	[101] = { fields = "roleId,mapId,fromLogin,deviceName,litz" },
	[102] = { fields = "mapId,lineId,x,y,$visibleCodes,$names,ihfflz" },
	[103] = { fields = "mapId,,lineId,,ib" },
	[1301] = {
		fields = "ownerId,battlePetId,$pets,lH1",
		[1] = {
			fields = "petId,dataId,level,star,name,isBattle,$skillIds,pos,$equips,$flags,IIBBztH02t",
			[0] = { fields = "x,y,ff" },
			[2] = { fields = "slot,itemId,$gems,bI0", [0] = { fields = "gemId,I" } },
		},
	},
	[1302] = { fields = "petId,newName,Iz", dir = "c2s" },
	[1303] = { fields = "petId,$skills,current,I33" },
	[1501] = {
		fields = "page,total,$items,sellerId,$prices,hH4Ld",
		[4] = { fields = "tradeId,itemId,count,price,dealer,isMine,LIhdzt" },
	},
}
