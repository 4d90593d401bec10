local PanelHelp = 
{
    achievementpanel = {
        help = "chengjiu",
        tesk = "完成成就可领取丰厚奖励",
    },
    bravetrialspanel = {
        help = "yongzheshilian",
        tesk = "@229383",
    },
    bussypanel = {
        help = "transaction",
        tesk = "交易",
    },
    bussyselectitempanel = {
        help = "sellonekey",
        tesk = "选择要出售的物品",
    },
    characterattribute = {
        help = "attributeandbag",
        tesk = "查看角色的各项属性",
    },
    checkinpanel = {
        help = "huodong",
        tesk = "每日签到领取奖励",
    },
    copypanel = {
        help = "fuben",
        tesk = "挑战副本获得装备",
    },
    dailyactivepanel = {
        help = "dailytask",
        tesk = "完成每日活跃获得奖励",
    },
    darkness = {
        help = "darkness",
        tesk = "@350463",
    },
    diamondpanel = {
        help = "baoshi",
        tesk = "镶嵌宝石提升属性",
    },
    epicmisspanel = {
        tesk = "史诗任务说明",
    },
    equipresolve = {
        help = "fenjie",
        tesk = "分解装备获得材料",
    },
    fashionpanel = {
        help = "shizhuang",
        tesk = "穿戴时装改变外观",
    },
    fixedequipexchangepanel = {
        help = "zhuangbeiduihuan",
        tesk = "装备兑换",
    },
    friendspanel = {
        help = "friends",
        tesk = "好友",
    },
    guildbidpanel = {
        help = "bestteam",
        tesk = "军团竞标说明",
    },
    guildlistpanel = {
        help = "zhaomu",
        tesk = "加入军团一起冒险",
    },
    guildpanel = {
        help = "juntuan",
        tesk = "军团",
    },
    honordrespanel = {
        help = "rongyuzhuangbei",
        tesk = "荣誉装备说明",
    },
    improveequippanel = {
        help = "intensify",
        tesk = "装备强化",
    },
    improvforcepanel = {
        help = "woyaobianqiang",
        tesk = "提升战力的途径",
    },
    mailpanel = {
        help = "mail",
        tesk = "邮件",
    },
    mandppanel = {
        help = "mount",
        tesk = "坐骑与宠物说明",
    },
    missionlogpanel = {
        help = "renwu",
        tesk = "任务",
    },
    missionlogpanel1 = {
        help = "renwu",
        tesk = "任务",
    },
    noticepanel = {
        help = "gonggao",
        tesk = "公告",
    },
    npcshoppanel = {
        tesk = "商人出售的物品",
    },
    partnerpanel = {
        help = "linghunhuoban",
        tesk = "灵魂伙伴",
    },
    petactivitypanel = {
        help = "chongwuyuanzheng",
        tesk = "宠物远征",
    },
    petpanel = {
        tesk = "宠物培养说明",
    },
    rankpanel = {
        help = "ranking",
        tesk = "排行榜",
    },
    rechargeactivitypanel = {
        help = "chongzhijiangli",
        tesk = "充值奖励",
    },
    redenvelopepanel = {
        help = "hongbao",
        tesk = "红包",
    },
    remoteplayerattribute = {
        tesk = "查看其他玩家的属性",
    },
    resexchangepanel = {
        help = "exchange",
        tesk = "兑换",
    },
    resourcemakepanel = {
        help = "dazao",
        tesk = "打造",
    },
    rideablepetskilluppanel = {
        help = "chongwujineng",
        tesk = "宠物技能",
    },
    riftpanel = {
        help = "liehen",
        tesk = "@67181",
    },
    runepanel = {
        help = "rune",
        tesk = "符文",
    },
    shoppanel = {
        help = "shangcheng",
        tesk = "商城",
    },
    skillpanel = {
        help = "skill",
        tesk = "技能",
    },
    storagepanel = {
        help = "cangku",
        tesk = "仓库",
    },
    teampanel = {
        help = "ranks",
        tesk = "队伍",
    },
    transformcardpanel = {
        help = "juexingkapian",
        tesk = "觉醒卡片",
    },
    transformnewpanel = {
        help = "juexingkapian",
        tesk = "觉醒卡片",
    },
    weaponimprovepanel = {
        help = "shenqi",
        tesk = "神器",
    },
    weddingbookingpanel = {
        help = "hunliyuyue",
        tesk = "婚礼预约",
    },
    weddingringpanel = {
        help = "jiehun",
        tesk = "结婚",
    },
    welfarepanel = {
        help = "qiandao",
        tesk = "签到",
    },
    wing = {
        help = "wings",
        tesk = "翅膀",
    },
    worldmappanel = {
        help = "shijieditu",
        tesk = "世界地图",
    },
}
return PanelHelp
