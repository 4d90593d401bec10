local Accessresources = 
{
    {
        Description_1 = "充值可获得钻石",
        Description_2 = "前往充值",
        Number_display = 1,
        Relation_UI = {
            20,
            2999,
        },
        Type = 1,
        Type_id = 2,
        name = "钻石",
        new_rule = 0,
    },
    {
        Description_1 = "参加每日活动可获得大量金币",
        Description_2 = "前往活动",
        Number_display = 1,
        Relation_UI = {
            22,
            17,
        },
        Type = 1,
        Type_id = 1,
        name = "金币",
    },
    {
        Description_1 = "购买体力恢复行动力",
        Description_2 = "前往购买",
        Number_display = 1,
        Relation_UI = {
            29,
            0,
        },
        Type = 1,
        Type_id = 6,
        name = "体力",
    },
    {
        Description_1 = "完成任务可获得经验",
        Description_2 = "前往任务",
        Number_display = 1,
        Relation_UI = {
            30,
            0,
        },
        Type = 1,
        Type_id = 3,
        name = "经验",
    },
    {
        Description_1 = "宠物远征可获得宠物经验",
        Description_2 = "前往远征",
        Number_display = 1,
        Relation_UI = {
            22,
            8,
        },
        Type = 1,
        Type_id = 5,
        name = "宠物经验",
    },
    {
        Description_1 = "参加战场可获得荣誉",
        Description_2 = "前往战场",
        Number_display = 1,
        Relation_UI = {
            15,
            0,
        },
        Type = 1,
        Type_id = 4,
        name = "荣誉",
    },
    {
        Description_1 = "参加竞技场获得竞技积分",
        Description_2 = "前往竞技场",
        Number_display = 1,
        Relation_UI = {
            22,
            16,
        },
        Type = 1,
        Type_id = 9,
        name = "竞技积分",
    },
    {
        Description_1 = "充值活动赠送绑定钻石",
        Description_2 = "前往充值",
        Number_display = 1,
        Relation_UI = {
            20,
            2999,
        },
        Type = 1,
        Type_id = 7,
        name = "绑定钻石",
    },
}
return Accessresources
