local bussyItemTree = 
{
    {
        isFirst = 1,
        mainType = 1,
        order = 1,
        subType = -1,
        text = "全部装备",
        type = {
            0,
            1,
            2,
            3,
            4,
            5,
            6,
            7,
        },
    },
    {
        mainType = 1,
        order = 2,
        subType = -1,
        text = "主手",
        type = {
            0,
        },
    },
    {
        mainType = 1,
        order = 3,
        subType = -1,
        text = "副手",
        type = {
            1,
        },
    },
    {
        mainType = 1,
        order = 4,
        subType = -1,
        text = "胸甲",
        type = {
            2,
        },
    },
    {
        mainType = 1,
        order = 5,
        subType = -1,
        text = "鞋子",
        type = {
            3,
        },
    },
    {
        mainType = 1,
        order = 6,
        subType = -1,
        text = "戒指",
        type = {
            4,
        },
    },
    {
        mainType = 1,
        order = 7,
        subType = -1,
        text = "项链",
        type = {
            5,
        },
    },
    {
        mainType = 1,
        order = 8,
        subType = -1,
        text = "头盔",
        type = {
            6,
        },
    },
    {
        mainType = 1,
        order = 9,
        subType = -1,
        text = "护腿",
        type = {
            7,
        },
    },
    {
        isFirst = 1,
        mainType = 2,
        order = 10,
        subType = -1,
        text = "材料",
        type = {
            4,
        },
    },
    {
        mainType = 2,
        order = 11,
        subType = 1,
        text = "强化材料",
        type = {
            4,
        },
    },
    {
        mainType = 2,
        order = 12,
        subType = 2,
        text = "升星材料",
        type = {
            4,
        },
    },
    {
        mainType = 2,
        order = 13,
        subType = 4,
        text = "锻造材料",
        type = {
            4,
        },
    },
    {
        isFirst = 1,
        mainType = 2,
        order = 14,
        subType = -1,
        text = "消耗品",
        type = {
            9,
        },
    },
    {
        mainType = 2,
        order = 15,
        text = "药剂",
        type = {
            9,
        },
    },
    {
        mainType = 2,
        order = 16,
        subType = 1,
        text = "卷轴",
        type = {
            9,
        },
    },
    {
        mainType = 2,
        order = 17,
        subType = 2,
        text = "道具卡",
        type = {
            9,
        },
    },
    {
        isFirst = 1,
        mainType = 2,
        order = 18,
        subType = -1,
        text = "宝箱",
        type = {
            8,
        },
    },
    {
        isFirst = 1,
        mainType = 2,
        order = 19,
        subType = -1,
        text = "功能道具",
        type = {
            12,
        },
    },
    {
        isFirst = 1,
        mainType = 2,
        order = 20,
        subType = -1,
        text = "坐骑道具",
        type = {
            14,
        },
    },
    {
        isFirst = 1,
        mainType = 2,
        order = 21,
        subType = -1,
        text = "锻造道具",
        type = {
            2,
        },
    },
    {
        isFirst = 1,
        mainType = 2,
        order = 22,
        subType = -1,
        text = "神器道具",
        type = {
            13,
        },
    },
    {
        isFirst = 1,
        mainType = 2,
        order = 23,
        subType = -1,
        text = "时装道具",
        type = {
            15,
        },
    },
    {
        isFirst = 1,
        mainType = 2,
        order = 24,
        subType = -1,
        text = "其他物品",
        type = {
            1,
            5,
            6,
            7,
            10,
            11,
            16,
        },
    },
    {
        isFirst = 1,
        mainType = 4,
        order = 25,
        subType = -1,
        text = "符文",
        type = {
            24,
            25,
        },
    },
    {
        mainType = 4,
        order = 26,
        text = "符文石",
        type = {
            24,
        },
    },
    {
        mainType = 4,
        order = 27,
        subType = 1,
        text = "符文残片",
        type = {
            25,
        },
    },
}
return bussyItemTree
