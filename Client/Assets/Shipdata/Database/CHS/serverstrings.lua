local serverstrings = 
{
    accountWelfareMailTxt = {
        chs = "账号福利已发放，请在邮件中查收",
        id = 62,
    },
    activeMail_GainItem = {
        chs = "您在活动中获得了物品，请查收附件",
        id = 85,
    },
    activity_guoqing1 = {
        chs = "国庆活动第一天奖励",
        id = 321,
    },
    activity_guoqing2 = {
        chs = "国庆活动第二天奖励",
        id = 322,
    },
    activity_guoqing3 = {
        chs = "国庆活动第三天奖励",
        id = 323,
    },
    activity_zhongqiu1 = {
        chs = "中秋活动第一天奖励",
        id = 312,
    },
    activity_zhongqiu2 = {
        chs = "中秋活动第二天奖励",
        id = 313,
    },
    activity_zhongqiu3 = {
        chs = "中秋活动第三天奖励",
        id = 314,
    },
    answerPlayFirstAndLucky = {
        chs = "答题第一名与幸运玩家已产生",
        id = 108,
    },
    answerPlayLuckyPlayers = {
        chs = "本轮答题幸运玩家",
        id = 109,
    },
    answerPlayStart = {
        chs = "答题活动开始了",
        id = 107,
    },
    answerPlayWaitStart = {
        chs = "答题活动即将开始，请做好准备",
        id = 106,
    },
    answerReswardFirstContent = {
        chs = "恭喜您获得答题第一名，奖励请查收附件",
        id = 113,
    },
    answerReswardFirstNull = {
        chs = "本轮答题无人获得第一名",
        id = 111,
    },
    answerReswardFirstTitle = {
        chs = "答题第一名奖励",
        id = 112,
    },
    answerRewardResultAll = {
        chs = "答题活动结束，所有奖励已发放",
        id = 110,
    },
    arena_DapaoRefresh = {
        chs = "竞技场大炮已刷新",
        id = 217,
    },
    arena_Ladder1v1_10 = {
        chs = "天梯赛还有十分钟开始",
        id = 101,
    },
    arena_Ladder1v1_11 = {
        chs = "天梯赛还有十一分钟结束",
        id = 102,
    },
    arena_Ladder1v1_5 = {
        chs = "天梯赛还有五分钟开始",
        id = 100,
    },
    arena_Ladder1v1_RankReward = {
        chs = "天梯赛排名奖励",
        id = 103,
    },
    arena_Ladder1v1_WeekReward_Content = {
        chs = "您在本周天梯赛中获得第{0}名，奖励请查收附件",
        id = 105,
    },
    arena_Ladder1v1_WeekReward_Title = {
        chs = "天梯赛每周奖励",
        id = 104,
    },
    arena_Lose_MailContent = {
        chs = "很遗憾您在竞技场中失败了，失败奖励请查收附件",
        id = 204,
    },
    arena_Lose_MailTitle = {
        chs = "竞技场失败奖励",
        id = 203,
    },
    arena_Win_Close = {
        chs = "竞技场胜利已结束，感谢您的参与",
        id = 4,
    },
    arena_Win_Full = {
        chs = "竞技场胜利已满，请稍后再试",
        id = 8,
    },
    arena_Win_MailContent = {
        chs = "恭喜您在竞技场胜利中获得奖励，请查收附件",
        id = 2,
    },
    arena_Win_MailTitle = {
        chs = "竞技场胜利奖励",
        id = 1,
    },
    arena_Win_Notice = {
        chs = "竞技场胜利即将开始",
        id = 7,
    },
    arena_Win_Open = {
        chs = "竞技场胜利已开启，快去参加吧",
        id = 3,
    },
    arena_Win_RankContent = {
        chs = "您在竞技场胜利中获得第{0}名，排名奖励请查收附件",
        id = 6,
    },
    arena_Win_RankTitle = {
        chs = "竞技场胜利排名奖励",
        id = 5,
    },
    auction_Close = {
        chs = "拍卖行已结束，感谢您的参与",
        id = 12,
    },
    auction_Full = {
        chs = "拍卖行已满，请稍后再试",
        id = 16,
    },
    auction_MailContent = {
        chs = "恭喜您在拍卖行中获得奖励，请查收附件",
        id = 10,
    },
    auction_MailTitle = {
        chs = "拍卖行奖励",
        id = 9,
    },
    auction_Notice = {
        chs = "拍卖行即将开始",
        id = 15,
    },
    auction_Open = {
        chs = "拍卖行已开启，快去参加吧",
        id = 11,
    },
    auction_RankContent = {
        chs = "您在拍卖行中获得第{0}名，排名奖励请查收附件",
        id = 14,
    },
    auction_RankTitle = {
        chs = "拍卖行排名奖励",
        id = 13,
    },
    bag_Close = {
        chs = "背包已结束，感谢您的参与",
        id = 20,
    },
    bag_Full = {
        chs = "背包已满，请稍后再试",
        id = 24,
    },
    bag_MailContent = {
        chs = "恭喜您在背包中获得奖励，请查收附件",
        id = 18,
    },
    bag_MailTitle = {
        chs = "背包奖励",
        id = 17,
    },
    bag_Notice = {
        chs = "背包即将开始",
        id = 23,
    },
    bag_Open = {
        chs = "背包已开启，快去参加吧",
        id = 19,
    },
    bag_RankContent = {
        chs = "您在背包中获得第{0}名，排名奖励请查收附件",
        id = 22,
    },
    bag_RankTitle = {
        chs = "背包排名奖励",
        id = 21,
    },
    boss_Close = {
        chs = "世界首领已结束，感谢您的参与",
        id = 28,
    },
    boss_Full = {
        chs = "世界首领已满，请稍后再试",
        id = 32,
    },
    boss_MailContent = {
        chs = "恭喜您在世界首领中获得奖励，请查收附件",
        id = 26,
    },
    boss_MailTitle = {
        chs = "世界首领奖励",
        id = 25,
    },
    boss_Notice = {
        chs = "世界首领即将开始",
        id = 31,
    },
    boss_Open = {
        chs = "世界首领已开启，快去参加吧",
        id = 27,
    },
    boss_RankContent = {
        chs = "您在世界首领中获得第{0}名，排名奖励请查收附件",
        id = 30,
    },
    boss_RankTitle = {
        chs = "世界首领排名奖励",
        id = 29,
    },
    bravetrial_Close = {
        chs = "勇者试炼已结束，感谢您的参与",
        id = 36,
    },
    bravetrial_Full = {
        chs = "勇者试炼已满，请稍后再试",
        id = 40,
    },
    bravetrial_MailContent = {
        chs = "恭喜您在勇者试炼中获得奖励，请查收附件",
        id = 34,
    },
    bravetrial_MailTitle = {
        chs = "勇者试炼奖励",
        id = 33,
    },
    bravetrial_Notice = {
        chs = "勇者试炼即将开始",
        id = 39,
    },
    bravetrial_Open = {
        chs = "勇者试炼已开启，快去参加吧",
        id = 35,
    },
    bravetrial_RankContent = {
        chs = "您在勇者试炼中获得第{0}名，排名奖励请查收附件",
        id = 38,
    },
    bravetrial_RankTitle = {
        chs = "勇者试炼排名奖励",
        id = 37,
    },
    buddy_Close = {
        chs = "师徒已结束，感谢您的参与",
        id = 44,
    },
    buddy_Full = {
        chs = "师徒已满，请稍后再试",
        id = 48,
    },
    buddy_MailContent = {
        chs = "恭喜您在师徒中获得奖励，请查收附件",
        id = 42,
    },
    buddy_MailTitle = {
        chs = "师徒奖励",
        id = 41,
    },
    buddy_Notice = {
        chs = "师徒即将开始",
        id = 47,
    },
    buddy_Open = {
        chs = "师徒已开启，快去参加吧",
        id = 43,
    },
    buddy_RankContent = {
        chs = "您在师徒中获得第{0}名，排名奖励请查收附件",
        id = 46,
    },
    buddy_RankTitle = {
        chs = "师徒排名奖励",
        id = 45,
    },
    chaos_Close = {
        chs = "混沌战场已结束，感谢您的参与",
        id = 52,
    },
    chaos_Full = {
        chs = "混沌战场已满，请稍后再试",
        id = 56,
    },
    chaos_MailContent = {
        chs = "恭喜您在混沌战场中获得奖励，请查收附件",
        id = 50,
    },
    chaos_MailTitle = {
        chs = "混沌战场奖励",
        id = 49,
    },
    chaos_Notice = {
        chs = "混沌战场即将开始",
        id = 55,
    },
    chaos_Open = {
        chs = "混沌战场已开启，快去参加吧",
        id = 51,
    },
    chaos_RankContent = {
        chs = "您在混沌战场中获得第{0}名，排名奖励请查收附件",
        id = 54,
    },
    chaos_RankTitle = {
        chs = "混沌战场排名奖励",
        id = 53,
    },
    chat_Close = {
        chs = "聊天已结束，感谢您的参与",
        id = 60,
    },
    chat_Full = {
        chs = "聊天已满，请稍后再试",
        id = 65,
    },
    chat_MailContent = {
        chs = "恭喜您在聊天中获得奖励，请查收附件",
        id = 58,
    },
    chat_MailTitle = {
        chs = "聊天奖励",
        id = 57,
    },
    chat_Notice = {
        chs = "聊天即将开始",
        id = 64,
    },
    chat_Open = {
        chs = "聊天已开启，快去参加吧",
        id = 59,
    },
    chat_RankContent = {
        chs = "您在聊天中获得第{0}名，排名奖励请查收附件",
        id = 63,
    },
    chat_RankTitle = {
        chs = "聊天排名奖励",
        id = 61,
    },
    copy_Close = {
        chs = "副本已结束，感谢您的参与",
        id = 69,
    },
    copy_Full = {
        chs = "副本已满，请稍后再试",
        id = 73,
    },
    copy_MailContent = {
        chs = "恭喜您在副本中获得奖励，请查收附件",
        id = 67,
    },
    copy_MailTitle = {
        chs = "副本奖励",
        id = 66,
    },
    copy_Notice = {
        chs = "副本即将开始",
        id = 72,
    },
    copy_Open = {
        chs = "副本已开启，快去参加吧",
        id = 68,
    },
    copy_RankContent = {
        chs = "您在副本中获得第{0}名，排名奖励请查收附件",
        id = 71,
    },
    copy_RankTitle = {
        chs = "副本排名奖励",
        id = 70,
    },
    darkness_Close = {
        chs = "黑暗之地已结束，感谢您的参与",
        id = 77,
    },
    darkness_Full = {
        chs = "黑暗之地已满，请稍后再试",
        id = 81,
    },
    darkness_MailContent = {
        chs = "恭喜您在黑暗之地中获得奖励，请查收附件",
        id = 75,
    },
    darkness_MailTitle = {
        chs = "黑暗之地奖励",
        id = 74,
    },
    darkness_Notice = {
        chs = "黑暗之地即将开始",
        id = 80,
    },
    darkness_Open = {
        chs = "黑暗之地已开启，快去参加吧",
        id = 76,
    },
    darkness_RankContent = {
        chs = "您在黑暗之地中获得第{0}名，排名奖励请查收附件",
        id = 79,
    },
    darkness_RankTitle = {
        chs = "黑暗之地排名奖励",
        id = 78,
    },
    demonBattle_Close = {
        chs = "恶魔之战已结束，感谢您的参与",
        id = 86,
    },
    demonBattle_Full = {
        chs = "恶魔之战已满，请稍后再试",
        id = 90,
    },
    demonBattle_MailContent = {
        chs = "恭喜您在恶魔之战中获得奖励，请查收附件",
        id = 83,
    },
    demonBattle_MailTitle = {
        chs = "恶魔之战奖励",
        id = 82,
    },
    demonBattle_Notice = {
        chs = "恶魔之战即将开始",
        id = 89,
    },
    demonBattle_Open = {
        chs = "恶魔之战已开启，快去参加吧",
        id = 84,
    },
    demonBattle_RankContent = {
        chs = "您在恶魔之战中获得第{0}名，排名奖励请查收附件",
        id = 88,
    },
    demonBattle_RankTitle = {
        chs = "恶魔之战排名奖励",
        id = 87,
    },
    divine_Close = {
        chs = "占卜已结束，感谢您的参与",
        id = 94,
    },
    divine_Full = {
        chs = "占卜已满，请稍后再试",
        id = 98,
    },
    divine_MailContent = {
        chs = "恭喜您在占卜中获得奖励，请查收附件",
        id = 92,
    },
    divine_MailTitle = {
        chs = "占卜奖励",
        id = 91,
    },
    divine_Notice = {
        chs = "占卜即将开始",
        id = 97,
    },
    divine_Open = {
        chs = "占卜已开启，快去参加吧",
        id = 93,
    },
    divine_RankContent = {
        chs = "您在占卜中获得第{0}名，排名奖励请查收附件",
        id = 96,
    },
    divine_RankTitle = {
        chs = "占卜排名奖励",
        id = 95,
    },
    escort_Close = {
        chs = "护送已结束，感谢您的参与",
        id = 116,
    },
    escort_Full = {
        chs = "护送已满，请稍后再试",
        id = 120,
    },
    escort_MailContent = {
        chs = "恭喜您在护送中获得奖励，请查收附件",
        id = 114,
    },
    escort_MailTitle = {
        chs = "护送奖励",
        id = 99,
    },
    escort_Notice = {
        chs = "护送即将开始",
        id = 119,
    },
    escort_Open = {
        chs = "护送已开启，快去参加吧",
        id = 115,
    },
    escort_RankContent = {
        chs = "您在护送中获得第{0}名，排名奖励请查收附件",
        id = 118,
    },
    escort_RankTitle = {
        chs = "护送排名奖励",
        id = 117,
    },
    fashion_Close = {
        chs = "时装已结束，感谢您的参与",
        id = 124,
    },
    fashion_Full = {
        chs = "时装已满，请稍后再试",
        id = 128,
    },
    fashion_MailContent = {
        chs = "恭喜您在时装中获得奖励，请查收附件",
        id = 122,
    },
    fashion_MailTitle = {
        chs = "时装奖励",
        id = 121,
    },
    fashion_Notice = {
        chs = "时装即将开始",
        id = 127,
    },
    fashion_Open = {
        chs = "时装已开启，快去参加吧",
        id = 123,
    },
    fashion_RankContent = {
        chs = "您在时装中获得第{0}名，排名奖励请查收附件",
        id = 126,
    },
    fashion_RankTitle = {
        chs = "时装排名奖励",
        id = 125,
    },
    friend_Close = {
        chs = "好友已结束，感谢您的参与",
        id = 132,
    },
    friend_Full = {
        chs = "好友已满，请稍后再试",
        id = 136,
    },
    friend_MailContent = {
        chs = "恭喜您在好友中获得奖励，请查收附件",
        id = 130,
    },
    friend_MailTitle = {
        chs = "好友奖励",
        id = 129,
    },
    friend_Notice = {
        chs = "好友即将开始",
        id = 135,
    },
    friend_Open = {
        chs = "好友已开启，快去参加吧",
        id = 131,
    },
    friend_RankContent = {
        chs = "您在好友中获得第{0}名，排名奖励请查收附件",
        id = 134,
    },
    friend_RankTitle = {
        chs = "好友排名奖励",
        id = 133,
    },
    fumo_Close = {
        chs = "伏魔竞拍已结束，感谢您的参与",
        id = 140,
    },
    fumo_Full = {
        chs = "伏魔竞拍已满，请稍后再试",
        id = 144,
    },
    fumo_MailContent = {
        chs = "恭喜您在伏魔竞拍中获得奖励，请查收附件",
        id = 138,
    },
    fumo_MailTitle = {
        chs = "伏魔竞拍奖励",
        id = 137,
    },
    fumo_Notice = {
        chs = "伏魔竞拍即将开始",
        id = 143,
    },
    fumo_Open = {
        chs = "伏魔竞拍已开启，快去参加吧",
        id = 139,
    },
    fumo_RankContent = {
        chs = "您在伏魔竞拍中获得第{0}名，排名奖励请查收附件",
        id = 142,
    },
    fumo_RankTitle = {
        chs = "伏魔竞拍排名奖励",
        id = 141,
    },
    goblin_Close = {
        chs = "哥布林入侵已结束，感谢您的参与",
        id = 148,
    },
    goblin_Full = {
        chs = "哥布林入侵已满，请稍后再试",
        id = 152,
    },
    goblin_MailContent = {
        chs = "恭喜您在哥布林入侵中获得奖励，请查收附件",
        id = 146,
    },
    goblin_MailTitle = {
        chs = "哥布林入侵奖励",
        id = 145,
    },
    goblin_Notice = {
        chs = "哥布林入侵即将开始",
        id = 151,
    },
    goblin_Open = {
        chs = "哥布林入侵已开启，快去参加吧",
        id = 147,
    },
    goblin_RankContent = {
        chs = "您在哥布林入侵中获得第{0}名，排名奖励请查收附件",
        id = 150,
    },
    goblin_RankTitle = {
        chs = "哥布林入侵排名奖励",
        id = 149,
    },
    goddess_Close = {
        chs = "女神守护已结束，感谢您的参与",
        id = 156,
    },
    goddess_Full = {
        chs = "女神守护已满，请稍后再试",
        id = 160,
    },
    goddess_MailContent = {
        chs = "恭喜您在女神守护中获得奖励，请查收附件",
        id = 154,
    },
    goddess_MailTitle = {
        chs = "女神守护奖励",
        id = 153,
    },
    goddess_Notice = {
        chs = "女神守护即将开始",
        id = 159,
    },
    goddess_Open = {
        chs = "女神守护已开启，快去参加吧",
        id = 155,
    },
    goddess_RankContent = {
        chs = "您在女神守护中获得第{0}名，排名奖励请查收附件",
        id = 158,
    },
    goddess_RankTitle = {
        chs = "女神守护排名奖励",
        id = 157,
    },
    guildWar_Close = {
        chs = "军团战已结束，感谢您的参与",
        id = 172,
    },
    guildWar_Full = {
        chs = "军团战已满，请稍后再试",
        id = 176,
    },
    guildWar_MailContent = {
        chs = "恭喜您在军团战中获得奖励，请查收附件",
        id = 170,
    },
    guildWar_MailTitle = {
        chs = "军团战奖励",
        id = 169,
    },
    guildWar_Notice = {
        chs = "军团战即将开始",
        id = 175,
    },
    guildWar_Open = {
        chs = "军团战已开启，快去参加吧",
        id = 171,
    },
    guildWar_RankContent = {
        chs = "您在军团战中获得第{0}名，排名奖励请查收附件",
        id = 174,
    },
    guildWar_RankTitle = {
        chs = "军团战排名奖励",
        id = 173,
    },
    guild_Close = {
        chs = "军团已结束，感谢您的参与",
        id = 164,
    },
    guild_Full = {
        chs = "军团已满，请稍后再试",
        id = 168,
    },
    guild_MailContent = {
        chs = "恭喜您在军团中获得奖励，请查收附件",
        id = 162,
    },
    guild_MailTitle = {
        chs = "军团奖励",
        id = 161,
    },
    guild_Notice = {
        chs = "军团即将开始",
        id = 167,
    },
    guild_Open = {
        chs = "军团已开启，快去参加吧",
        id = 163,
    },
    guild_RankContent = {
        chs = "您在军团中获得第{0}名，排名奖励请查收附件",
        id = 166,
    },
    guild_RankTitle = {
        chs = "军团排名奖励",
        id = 165,
    },
    ladder_Close = {
        chs = "天梯已结束，感谢您的参与",
        id = 180,
    },
    ladder_Full = {
        chs = "天梯已满，请稍后再试",
        id = 184,
    },
    ladder_MailContent = {
        chs = "恭喜您在天梯中获得奖励，请查收附件",
        id = 178,
    },
    ladder_MailTitle = {
        chs = "天梯奖励",
        id = 177,
    },
    ladder_Notice = {
        chs = "天梯即将开始",
        id = 183,
    },
    ladder_Open = {
        chs = "天梯已开启，快去参加吧",
        id = 179,
    },
    ladder_RankContent = {
        chs = "您在天梯中获得第{0}名，排名奖励请查收附件",
        id = 182,
    },
    ladder_RankTitle = {
        chs = "天梯排名奖励",
        id = 181,
    },
    lottery_Close = {
        chs = "抽奖已结束，感谢您的参与",
        id = 188,
    },
    lottery_Full = {
        chs = "抽奖已满，请稍后再试",
        id = 192,
    },
    lottery_MailContent = {
        chs = "恭喜您在抽奖中获得奖励，请查收附件",
        id = 186,
    },
    lottery_MailTitle = {
        chs = "抽奖奖励",
        id = 185,
    },
    lottery_Notice = {
        chs = "抽奖即将开始",
        id = 191,
    },
    lottery_Open = {
        chs = "抽奖已开启，快去参加吧",
        id = 187,
    },
    lottery_RankContent = {
        chs = "您在抽奖中获得第{0}名，排名奖励请查收附件",
        id = 190,
    },
    lottery_RankTitle = {
        chs = "抽奖排名奖励",
        id = 189,
    },
    mail_Close = {
        chs = "邮件已结束，感谢您的参与",
        id = 196,
    },
    mail_Full = {
        chs = "邮件已满，请稍后再试",
        id = 200,
    },
    mail_MailContent = {
        chs = "恭喜您在邮件中获得奖励，请查收附件",
        id = 194,
    },
    mail_MailTitle = {
        chs = "邮件奖励",
        id = 193,
    },
    mail_Notice = {
        chs = "邮件即将开始",
        id = 199,
    },
    mail_Open = {
        chs = "邮件已开启，快去参加吧",
        id = 195,
    },
    mail_RankContent = {
        chs = "您在邮件中获得第{0}名，排名奖励请查收附件",
        id = 198,
    },
    mail_RankTitle = {
        chs = "邮件排名奖励",
        id = 197,
    },
    monthCard_Close = {
        chs = "月卡已结束，感谢您的参与",
        id = 206,
    },
    monthCard_Full = {
        chs = "月卡已满，请稍后再试",
        id = 210,
    },
    monthCard_MailContent = {
        chs = "恭喜您在月卡中获得奖励，请查收附件",
        id = 202,
    },
    monthCard_MailTitle = {
        chs = "月卡奖励",
        id = 201,
    },
    monthCard_Notice = {
        chs = "月卡即将开始",
        id = 209,
    },
    monthCard_Open = {
        chs = "月卡已开启，快去参加吧",
        id = 205,
    },
    monthCard_RankContent = {
        chs = "您在月卡中获得第{0}名，排名奖励请查收附件",
        id = 208,
    },
    monthCard_RankTitle = {
        chs = "月卡排名奖励",
        id = 207,
    },
    mount_Close = {
        chs = "坐骑已结束，感谢您的参与",
        id = 214,
    },
    mount_Full = {
        chs = "坐骑已满，请稍后再试",
        id = 219,
    },
    mount_MailContent = {
        chs = "恭喜您在坐骑中获得奖励，请查收附件",
        id = 212,
    },
    mount_MailTitle = {
        chs = "坐骑奖励",
        id = 211,
    },
    mount_Notice = {
        chs = "坐骑即将开始",
        id = 218,
    },
    mount_Open = {
        chs = "坐骑已开启，快去参加吧",
        id = 213,
    },
    mount_RankContent = {
        chs = "您在坐骑中获得第{0}名，排名奖励请查收附件",
        id = 216,
    },
    mount_RankTitle = {
        chs = "坐骑排名奖励",
        id = 215,
    },
    mysteryShop_Close = {
        chs = "神秘商店已结束，感谢您的参与",
        id = 223,
    },
    mysteryShop_Full = {
        chs = "神秘商店已满，请稍后再试",
        id = 227,
    },
    mysteryShop_MailContent = {
        chs = "恭喜您在神秘商店中获得奖励，请查收附件",
        id = 221,
    },
    mysteryShop_MailTitle = {
        chs = "神秘商店奖励",
        id = 220,
    },
    mysteryShop_Notice = {
        chs = "神秘商店即将开始",
        id = 226,
    },
    mysteryShop_Open = {
        chs = "神秘商店已开启，快去参加吧",
        id = 222,
    },
    mysteryShop_RankContent = {
        chs = "您在神秘商店中获得第{0}名，排名奖励请查收附件",
        id = 225,
    },
    mysteryShop_RankTitle = {
        chs = "神秘商店排名奖励",
        id = 224,
    },
    petWar_Close = {
        chs = "宠物远征已结束，感谢您的参与",
        id = 239,
    },
    petWar_Full = {
        chs = "宠物远征已满，请稍后再试",
        id = 243,
    },
    petWar_MailContent = {
        chs = "恭喜您在宠物远征中获得奖励，请查收附件",
        id = 237,
    },
    petWar_MailTitle = {
        chs = "宠物远征奖励",
        id = 236,
    },
    petWar_Notice = {
        chs = "宠物远征即将开始",
        id = 242,
    },
    petWar_Open = {
        chs = "宠物远征已开启，快去参加吧",
        id = 238,
    },
    petWar_RankContent = {
        chs = "您在宠物远征中获得第{0}名，排名奖励请查收附件",
        id = 241,
    },
    petWar_RankTitle = {
        chs = "宠物远征排名奖励",
        id = 240,
    },
    pet_Close = {
        chs = "宠物已结束，感谢您的参与",
        id = 231,
    },
    pet_Full = {
        chs = "宠物已满，请稍后再试",
        id = 235,
    },
    pet_MailContent = {
        chs = "恭喜您在宠物中获得奖励，请查收附件",
        id = 229,
    },
    pet_MailTitle = {
        chs = "宠物奖励",
        id = 228,
    },
    pet_Notice = {
        chs = "宠物即将开始",
        id = 234,
    },
    pet_Open = {
        chs = "宠物已开启，快去参加吧",
        id = 230,
    },
    pet_RankContent = {
        chs = "您在宠物中获得第{0}名，排名奖励请查收附件",
        id = 233,
    },
    pet_RankTitle = {
        chs = "宠物排名奖励",
        id = 232,
    },
    rank_Close = {
        chs = "排行榜已结束，感谢您的参与",
        id = 247,
    },
    rank_Full = {
        chs = "排行榜已满，请稍后再试",
        id = 251,
    },
    rank_MailContent = {
        chs = "恭喜您在排行榜中获得奖励，请查收附件",
        id = 245,
    },
    rank_MailTitle = {
        chs = "排行榜奖励",
        id = 244,
    },
    rank_Notice = {
        chs = "排行榜即将开始",
        id = 250,
    },
    rank_Open = {
        chs = "排行榜已开启，快去参加吧",
        id = 246,
    },
    rank_RankContent = {
        chs = "您在排行榜中获得第{0}名，排名奖励请查收附件",
        id = 249,
    },
    rank_RankTitle = {
        chs = "排行榜排名奖励",
        id = 248,
    },
    recharge_Close = {
        chs = "充值已结束，感谢您的参与",
        id = 255,
    },
    recharge_Full = {
        chs = "充值已满，请稍后再试",
        id = 259,
    },
    recharge_MailContent = {
        chs = "恭喜您在充值中获得奖励，请查收附件",
        id = 253,
    },
    recharge_MailTitle = {
        chs = "充值奖励",
        id = 252,
    },
    recharge_Notice = {
        chs = "充值即将开始",
        id = 258,
    },
    recharge_Open = {
        chs = "充值已开启，快去参加吧",
        id = 254,
    },
    recharge_RankContent = {
        chs = "您在充值中获得第{0}名，排名奖励请查收附件",
        id = 257,
    },
    recharge_RankTitle = {
        chs = "充值排名奖励",
        id = 256,
    },
    rift_Close = {
        chs = "裂痕已结束，感谢您的参与",
        id = 263,
    },
    rift_Full = {
        chs = "裂痕已满，请稍后再试",
        id = 267,
    },
    rift_MailContent = {
        chs = "恭喜您在裂痕中获得奖励，请查收附件",
        id = 261,
    },
    rift_MailTitle = {
        chs = "裂痕奖励",
        id = 260,
    },
    rift_Notice = {
        chs = "裂痕即将开始",
        id = 266,
    },
    rift_Open = {
        chs = "裂痕已开启，快去参加吧",
        id = 262,
    },
    rift_RankContent = {
        chs = "您在裂痕中获得第{0}名，排名奖励请查收附件",
        id = 265,
    },
    rift_RankTitle = {
        chs = "裂痕排名奖励",
        id = 264,
    },
    rune_Close = {
        chs = "符文已结束，感谢您的参与",
        id = 271,
    },
    rune_Full = {
        chs = "符文已满，请稍后再试",
        id = 275,
    },
    rune_MailContent = {
        chs = "恭喜您在符文中获得奖励，请查收附件",
        id = 269,
    },
    rune_MailTitle = {
        chs = "符文奖励",
        id = 268,
    },
    rune_Notice = {
        chs = "符文即将开始",
        id = 274,
    },
    rune_Open = {
        chs = "符文已开启，快去参加吧",
        id = 270,
    },
    rune_RankContent = {
        chs = "您在符文中获得第{0}名，排名奖励请查收附件",
        id = 273,
    },
    rune_RankTitle = {
        chs = "符文排名奖励",
        id = 272,
    },
    shop_Close = {
        chs = "商城已结束，感谢您的参与",
        id = 279,
    },
    shop_Full = {
        chs = "商城已满，请稍后再试",
        id = 283,
    },
    shop_MailContent = {
        chs = "恭喜您在商城中获得奖励，请查收附件",
        id = 277,
    },
    shop_MailTitle = {
        chs = "商城奖励",
        id = 276,
    },
    shop_Notice = {
        chs = "商城即将开始",
        id = 282,
    },
    shop_Open = {
        chs = "商城已开启，快去参加吧",
        id = 278,
    },
    shop_RankContent = {
        chs = "您在商城中获得第{0}名，排名奖励请查收附件",
        id = 281,
    },
    shop_RankTitle = {
        chs = "商城排名奖励",
        id = 280,
    },
    sign_Close = {
        chs = "签到已结束，感谢您的参与",
        id = 287,
    },
    sign_Full = {
        chs = "签到已满，请稍后再试",
        id = 291,
    },
    sign_MailContent = {
        chs = "恭喜您在签到中获得奖励，请查收附件",
        id = 285,
    },
    sign_MailTitle = {
        chs = "签到奖励",
        id = 284,
    },
    sign_Notice = {
        chs = "签到即将开始",
        id = 290,
    },
    sign_Open = {
        chs = "签到已开启，快去参加吧",
        id = 286,
    },
    sign_RankContent = {
        chs = "您在签到中获得第{0}名，排名奖励请查收附件",
        id = 289,
    },
    sign_RankTitle = {
        chs = "签到排名奖励",
        id = 288,
    },
    system_MailContent = {
        chs = "这是一封系统邮件，请查收附件",
        id = 331,
    },
    system_MailTitle = {
        chs = "系统邮件",
        id = 330,
    },
    team_Close = {
        chs = "组队已结束，感谢您的参与",
        id = 295,
    },
    team_Full = {
        chs = "组队已满，请稍后再试",
        id = 299,
    },
    team_MailContent = {
        chs = "恭喜您在组队中获得奖励，请查收附件",
        id = 293,
    },
    team_MailTitle = {
        chs = "组队奖励",
        id = 292,
    },
    team_Notice = {
        chs = "组队即将开始",
        id = 298,
    },
    team_Open = {
        chs = "组队已开启，快去参加吧",
        id = 294,
    },
    team_RankContent = {
        chs = "您在组队中获得第{0}名，排名奖励请查收附件",
        id = 297,
    },
    team_RankTitle = {
        chs = "组队排名奖励",
        id = 296,
    },
    vip_Close = {
        chs = "贵族已结束，感谢您的参与",
        id = 303,
    },
    vip_Full = {
        chs = "贵族已满，请稍后再试",
        id = 307,
    },
    vip_MailContent = {
        chs = "恭喜您在贵族中获得奖励，请查收附件",
        id = 301,
    },
    vip_MailTitle = {
        chs = "贵族奖励",
        id = 300,
    },
    vip_Notice = {
        chs = "贵族即将开始",
        id = 306,
    },
    vip_Open = {
        chs = "贵族已开启，快去参加吧",
        id = 302,
    },
    vip_RankContent = {
        chs = "您在贵族中获得第{0}名，排名奖励请查收附件",
        id = 305,
    },
    vip_RankTitle = {
        chs = "贵族排名奖励",
        id = 304,
    },
    wedding_Close = {
        chs = "婚礼已结束，感谢您的参与",
        id = 311,
    },
    wedding_Full = {
        chs = "婚礼已满，请稍后再试",
        id = 318,
    },
    wedding_MailContent = {
        chs = "恭喜您在婚礼中获得奖励，请查收附件",
        id = 309,
    },
    wedding_MailTitle = {
        chs = "婚礼奖励",
        id = 308,
    },
    wedding_Notice = {
        chs = "婚礼即将开始",
        id = 317,
    },
    wedding_Open = {
        chs = "婚礼已开启，快去参加吧",
        id = 310,
    },
    wedding_RankContent = {
        chs = "您在婚礼中获得第{0}名，排名奖励请查收附件",
        id = 316,
    },
    wedding_RankTitle = {
        chs = "婚礼排名奖励",
        id = 315,
    },
    worldLevel_Close = {
        chs = "世界等级已结束，感谢您的参与",
        id = 325,
    },
    worldLevel_Full = {
        chs = "世界等级已满，请稍后再试",
        id = 329,
    },
    worldLevel_MailContent = {
        chs = "恭喜您在世界等级中获得奖励，请查收附件",
        id = 320,
    },
    worldLevel_MailTitle = {
        chs = "世界等级奖励",
        id = 319,
    },
    worldLevel_Notice = {
        chs = "世界等级即将开始",
        id = 328,
    },
    worldLevel_Open = {
        chs = "世界等级已开启，快去参加吧",
        id = 324,
    },
    worldLevel_RankContent = {
        chs = "您在世界等级中获得第{0}名，排名奖励请查收附件",
        id = 327,
    },
    worldLevel_RankTitle = {
        chs = "世界等级排名奖励",
        id = 326,
    },
}
return serverstrings
