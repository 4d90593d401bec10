local ItemTinker = 
{
    [20000] = {
        Occupation = 1,
        Quality = 5,
        Sub_Groupid = 0,
        groupid = 6,
        groupname = "神兵锻造",
        itemid = 35384,
        level = 1,
        material_ui = 0,
        maxchange = -1,
        maxchange_day = 9999,
        name = "",
        openlv = 1,
        ordernum = 1,
        payItem = {
            {
                7006,
                600,
            },
            {
                7008,
                600,
            },
            {
                32038,
                1,
            },
            {
                35244,
                1,
            },
            {
                35340,
                1,
            },
            {
                2003,
                500,
            },
            {
                -2,
                5000000,
            },
        },
        sourceType = 1,
        type = 1,
    },
    [20001] = {
        Occupation = 1,
        Quality = 5,
        Sub_Groupid = 0,
        groupid = 6,
        groupname = "神兵锻造",
        itemid = 35385,
        level = 1,
        material_ui = 0,
        maxchange = -1,
        maxchange_day = 9999,
        name = "",
        openlv = 1,
        ordernum = 2,
        payItem = {
            {
                7005,
                300,
            },
            {
                7007,
                300,
            },
            {
                32039,
                1,
            },
            {
                35245,
                1,
            },
            {
                35341,
                1,
            },
            {
                2003,
                500,
            },
            {
                -2,
                5000000,
            },
        },
        sourceType = 1,
        type = 1,
    },
    [20002] = {
        Occupation = 1,
        Quality = 5,
        Sub_Groupid = 0,
        groupid = 6,
        groupname = "神兵锻造",
        itemid = 35386,
        level = 1,
        material_ui = 0,
        maxchange = -1,
        maxchange_day = 9999,
        name = "",
        openlv = 1,
        ordernum = 3,
        payItem = {
            {
                7005,
                300,
            },
            {
                7007,
                300,
            },
            {
                32040,
                1,
            },
            {
                35246,
                1,
            },
            {
                35342,
                1,
            },
            {
                2003,
                500,
            },
            {
                -2,
                5000000,
            },
        },
        sourceType = 1,
        type = 1,
    },
}
return ItemTinker
