local RechargeActivitie = 
{
    [2] = {
        delete = 1,
        name = "首充豪礼",
        sort = 3,
    },
    [3] = {
        delete = 1,
        name = "每日充值",
        sort = 1,
    },
    [4] = {
        name = "累计充值",
        sort = 5,
    },
    [5] = {
        name = "月卡福利",
        sort = 6,
    },
    [6] = {
        name = "成长投资",
        sort = 2,
    },
}
return RechargeActivitie
