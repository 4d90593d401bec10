local DailyInterface = 
{
    {
        button = "@419701",
        coordinate = {
            0,
        },
        is_showvip = 0,
        ispvp = 0,
        item_1 = 54,
        item_2 = 71,
        item_3 = 2022,
        item_4 = 0,
        item_5 = 0,
        item_6 = 0,
        level = 30,
        lookup_mapid = 0,
        mapid = {
            {
                -1,
                181,
            },
        },
        name = "@424872",
        npcid = 376,
        num = 1,
        openconditions = 1,
        parameter = 1,
        picture = "baoweixiaoyang",
        sort = 1,
        stars = 0,
        team = {
            {
                30,
                181,
            },
            {
                40,
                182,
            },
            {
                50,
                183,
            },
            {
                60,
                185,
            },
        },
        time = "@3285",
        txt = "@419039",
    },
    {
        button = "@143049",
        item_1 = 69,
        item_2 = 71,
        item_3 = 2150,
        item_4 = 2004,
        level = 30,
        mapid = {
            {
                -1,
                0,
            },
        },
        name = "@301638",
        openconditions = 1,
        parameter = 1,
        picture = "boss",
        sort = 17,
        stars = 1,
        time = "19:40~20:00",
        txt = "@368254",
    },
    {
        item_1 = 54,
        item_2 = 69,
        level = 30,
        mapid = {
            {
                -1,
                0,
            },
        },
        name = "@67181",
        num = 3,
        openconditions = 1,
        parameter = 1,
        picture = "time",
        sort = 5,
        team = {
            {
                30,
                1280,
            },
            {
                40,
                1281,
            },
            {
                50,
                1282,
            },
        },
        time = "@3285",
        txt = "@14575",
    },
}
return DailyInterface
