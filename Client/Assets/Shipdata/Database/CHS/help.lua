local help = 
{
    activeskill = {
        chinese = "主动技能",
        english = "",
        korean = "",
        traditional = "",
    },
    addbag = {
        chinese = "扩充背包",
    },
    attribute = {
        chinese = "属性",
    },
    attributeandbag = {
        chinese = "属性与背包",
    },
    autopotion = {
        chinese = "自动喝药",
    },
    autoskill = {
        chinese = "自动技能",
    },
    autouseitem = {
        chinese = "自动使用物品",
    },
    bag = {
        chinese = "背包",
    },
    bagfunction = {
        chinese = "背包功能",
    },
    bagtype = {
        chinese = "背包分类",
    },
    baoshi = {
        chinese = "宝石",
    },
    baoshihecheng = {
        chinese = "宝石合成",
    },
    baoshixiangqian = {
        chinese = "宝石镶嵌",
    },
    baoshixitong = {
        chinese = "宝石系统",
    },
    baseattribute = {
        chinese = "基础属性",
    },
    bestteam = {
        chinese = "最强军团",
    },
    cangku = {
        chinese = "仓库",
    },
    chengjiu = {
        chinese = "成就",
    },
    chengjiubang = {
        chinese = "成就榜",
    },
    chengzhangshangcheng = {
        chinese = "成长商城",
    },
    chongwubang = {
        chinese = "宠物榜",
    },
    chongwujineng = {
        chinese = "宠物技能",
    },
    chongwuyuanzheng = {
        chinese = "宠物远征",
    },
    chongxin = {
        chinese = "重新分配",
    },
    chongzhijiangli = {
        chinese = "充值奖励",
    },
    coin = {
        chinese = "金币",
    },
    dailytask = {
        chinese = "每日任务",
    },
    damageattribute = {
        chinese = "伤害属性",
    },
    darkness = {
        chinese = "@350463",
    },
    darknessshop = {
        chinese = "黑暗商店",
    },
    dazao = {
        chinese = "打造",
    },
    duijue = {
        chinese = "@282998",
    },
    duobaoqibing = {
        chinese = "夺宝奇兵",
    },
    equip = {
        chinese = "装备",
    },
    equipandbag = {
        chinese = "装备与背包",
    },
    equipbagexplain = {
        chinese = "装备背包说明",
    },
    exchange = {
        chinese = "兑换",
    },
    expansionattribute = {
        chinese = "扩展属性",
    },
    fenjie = {
        chinese = "分解",
    },
    findres = {
        chinese = "资源找回",
    },
    friends = {
        chinese = "好友",
    },
    fuben = {
        chinese = "副本",
    },
    fubenbangzhu = {
        chinese = "副本帮助",
    },
    fubencishu = {
        chinese = "副本次数",
    },
    fubengensui = {
        chinese = "副本跟随",
    },
    fubennandu = {
        chinese = "副本难度",
    },
    fubentiaozhan = {
        chinese = "副本挑战",
    },
    gembag = {
        chinese = "宝石背包",
    },
    gold = {
        chinese = "钻石",
    },
    gonggao = {
        chinese = "公告",
    },
    hongbao = {
        chinese = "红包",
    },
    hongbaofasong = {
        chinese = "发送红包",
    },
    hongbaojilu = {
        chinese = "红包记录",
    },
    hunliyuyue = {
        chinese = "婚礼预约",
    },
    huodong = {
        chinese = "活动",
    },
    ingot = {
        chinese = "元宝",
    },
    intensify = {
        chinese = "强化",
    },
    introduceattribute = {
        chinese = "属性介绍",
    },
    introducemurder = {
        chinese = "杀戮介绍",
    },
    introducerole = {
        chinese = "角色介绍",
    },
    itembag = {
        chinese = "道具背包",
    },
    jiehun = {
        chinese = "结婚",
    },
    jiehunxitong = {
        chinese = "结婚系统",
    },
    jifenshangcheng = {
        chinese = "积分商城",
    },
    jjc = {
        chinese = "@384241",
    },
    juedouchang = {
        chinese = "@341597",
    },
    juexing = {
        chinese = "觉醒",
    },
    juexingkapian = {
        chinese = "觉醒卡片",
    },
    juntuan = {
        chinese = "军团",
    },
    juntuanfuli = {
        chinese = "军团福利",
    },
    juntuanguanli = {
        chinese = "军团管理",
    },
    kcuffriends = {
        chinese = "跨服好友",
    },
    kuafuzhanc = {
        chinese = "@215999",
    },
    kuaijiezudui = {
        chinese = "快捷组队",
    },
    liehen = {
        chinese = "@67181",
    },
    lihun = {
        chinese = "离婚",
    },
    linghunhuoban = {
        chinese = "灵魂伙伴",
    },
    mail = {
        chinese = "邮件",
    },
    mission = {
        chinese = "任务",
    },
    mount = {
        chinese = "坐骑",
    },
    mountattribute = {
        chinese = "坐骑属性",
    },
    mounteq = {
        chinese = "坐骑装备",
    },
    mountjl = {
        chinese = "坐骑精炼",
    },
    mountoverview = {
        chinese = "坐骑总览",
    },
    mountskill = {
        chinese = "坐骑技能",
    },
    mountsurface = {
        chinese = "坐骑外观",
    },
    mountup = {
        chinese = "坐骑升级",
    },
    mountzz = {
        chinese = "坐骑资质",
    },
    myfriends = {
        chinese = "我的好友",
    },
    mymail = {
        chinese = "我的邮件",
    },
    passiveskill = {
        chinese = "被动技能",
    },
    pattern = {
        chinese = "图鉴",
    },
    petpvp = {
        chinese = "宠物竞技",
    },
    pvpmode = {
        chinese = "PVP模式",
    },
    qiandao = {
        chinese = "签到",
    },
    qingyuan = {
        chinese = "情缘",
    },
    ranking = {
        chinese = "排行榜",
    },
    rankinglevel = {
        chinese = "等级排行",
    },
    rankingmoney = {
        chinese = "财富排行",
    },
    ranks = {
        chinese = "队伍",
    },
    recover = {
        chinese = "回收",
    },
    recycle = {
        chinese = "回收",
    },
    renwu = {
        chinese = "任务",
    },
    ronglian = {
        chinese = "熔炼",
    },
    rongyuzhuangbei = {
        chinese = "荣誉装备",
    },
    rune = {
        chinese = "符文",
    },
    saodang = {
        chinese = "扫荡",
    },
    sellonekey = {
        chinese = "一键出售",
    },
    shangcheng = {
        chinese = "商城",
    },
    shapan = {
        chinese = "@257955",
    },
    shenqi = {
        chinese = "神器",
    },
    shijieditu = {
        chinese = "世界地图",
    },
    shizhuang = {
        chinese = "时装",
    },
    shop = {
        chinese = "商店",
    },
    skill = {
        chinese = "技能",
    },
    sofriends = {
        chinese = "搜索好友",
    },
    tanbao = {
        chinese = "探宝",
    },
    target = {
        chinese = "目标",
    },
    tianfujineng = {
        chinese = "天赋技能",
    },
    tofriends = {
        chinese = "添加好友",
    },
    transaction = {
        chinese = "交易",
    },
    undefine = {
        chinese = "未定义",
        english = "undefine",
    },
    waiguanshangcheng = {
        chinese = "外观商城",
    },
    wanfa = {
        chinese = "玩法",
    },
    wings = {
        chinese = "翅膀",
    },
    woyaobianqiang = {
        chinese = "我要变强",
    },
    xilian = {
        chinese = "洗炼",
    },
    yongzheshilian = {
        chinese = "@229383",
    },
    youhuishangcheng = {
        chinese = "优惠商城",
    },
    youmail = {
        chinese = "收件箱",
    },
    zhanlibang = {
        chinese = "战力榜",
    },
    zhaomu = {
        chinese = "招募",
    },
    zhuangbeiduihuan = {
        chinese = "装备兑换",
    },
    zhudirenwu = {
        chinese = "驻地任务",
    },
}
return help
