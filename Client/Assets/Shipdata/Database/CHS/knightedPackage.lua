local knightedPackage = 
{
    {
        Angle = {
            15,
            -170,
            0,
        },
        Diamonds = 30,
        Explain = "开启后可获得大量金币与强化材料",
        Integral = 30,
        Model_name = "金币宝箱",
        Model_path = "duang/item_mod_2",
        Model_type = 1,
        PosOffset = {
        },
        Size = 1.4,
        item = {
            {
                614,
                100,
            },
            {
                2600,
                3,
            },
        },
        level = -1,
        name = "新手特惠礼包",
    },
    {
        Diamonds = 100,
        Explain = "贵族1级专属礼包，内含珍稀坐骑",
        Integral = 100,
        Model_name = "灵狐坐骑",
        Model_path = "monster/m_427",
        Model_type = 2,
        item = {
            {
                617,
                3,
            },
            {
                2600,
                4,
            },
            {
                1806,
                1,
            },
        },
        level = 1,
        name = "贵族1级礼包",
    },
    {
        Diamonds = 200,
        Explain = "贵族2级专属礼包，内含强化宝石",
        Integral = 200,
        Model_name = "宝石匣",
        Model_path = "duang/item_mod_4",
        Model_type = 1,
        item = {
            {
                617,
                4,
            },
            {
                2600,
                5,
            },
            {
                21103,
                4,
            },
        },
        level = 2,
        name = "贵族2级礼包",
    },
    {
        Diamonds = 600,
        Explain = "贵族3级专属礼包，内含稀有宝石",
        Integral = 600,
        Model_name = "珍宝箱",
        Model_path = "duang/item_mod_3",
        Model_type = 1,
        item = {
            {
                617,
                5,
            },
            {
                2600,
                10,
            },
            {
                21054,
                2,
            },
        },
        level = 3,
        name = "贵族3级礼包",
    },
}
return knightedPackage
