local pet_pvp = 
{
    {
        drop_item = 0,
        drop_money = {
            {
                1,
                10000,
            },
        },
        drop_show = {
            {
                50,
                10000,
            },
            {
                49,
                5,
            },
        },
        integral = 5,
        level = 1,
        name = "宠物矿场",
        petmapx = -776,
        petmapy = 367,
        res = "Mine",
        time = 1,
        type = 1,
    },
    {
        drop_money = {
            {
                1,
                20000,
            },
        },
        drop_show = {
            {
                50,
                20000,
            },
            {
                49,
                8,
            },
        },
        integral = 8,
        level = 2,
        name = "宠物矿场",
        petmapx = -608,
        petmapy = 403,
        res = "Mine",
        time = 1,
        type = 1,
    },
    {
        drop_money = {
            {
                1,
                30000,
            },
        },
        drop_show = {
            {
                50,
                30000,
            },
            {
                49,
                11,
            },
        },
        integral = 11,
        level = 3,
        name = "宠物矿场",
        petmapx = -449,
        petmapy = 384,
        res = "Mine",
        time = 1,
        type = 1,
    },
    {
        drop_money = {
            {
                1,
                40000,
            },
        },
        drop_show = {
            {
                50,
                40000,
            },
            {
                49,
                14,
            },
        },
        integral = 14,
        level = 4,
        name = "宠物矿场",
        petmapx = -287,
        petmapy = 416,
        res = "Mine",
        time = 1,
        type = 1,
    },
    {
        drop_money = {
            {
                1,
                50000,
            },
        },
        drop_show = {
            {
                50,
                50000,
            },
            {
                49,
                17,
            },
        },
        integral = 17,
        level = 5,
        name = "宠物矿场",
        petmapx = -367,
        petmapy = 222,
        res = "Mine",
        time = 1,
        type = 1,
    },
}
return pet_pvp
