-- The messages that the scripts hook: the listed keys that Net.MessageType defines, in list order.
local MessageType = require "Net.MessageType"

local hooked = {
	"MSG_GS2U_PetInfoList",
}

local valid = {}
for _, key in ipairs(hooked) do
	if MessageType[key] then
		valid[#valid + 1] = key
	else
		print("invalid message type: " .. key)
	end
end
return valid
