local mall = 
{
    [72] =
    {
        [2] =
        {
        sort = 9,
        type1 = 0,
        gold = 10,
        bind_gold = 10,
        use_integral = 0,
        get_integral = 10,
        limit_buy = 0,
        limit_type = 0,
        limit_day = 0,
        buy_reset = 0,
        level = 1,
        recharge = 0,
        ishide = 1,
        showtype = 0
        },
        [4] =
        {
        sort = 2,
        use_integral = 100,
        level = 1,
        ishide = 1
        }
    },
    [201] =
    {
        [2] =
        {
        sort = 8,
        gold = 20,
        bind_gold = 20,
        get_integral = 20,
        level = 1,
        ishide = 1
        }
    },
    [222] =
    {
        [2] =
        {
        sort = 1,
        gold = 10,
        bind_gold = 10,
        get_integral = 10,
        level = 1,
        ishide = 1
        }
    },
    [224] =
    {
        [2] =
        {
        sort = 2,
        gold = 28,
        bind_gold = 28,
        get_integral = 28,
        level = 1,
        ishide = 1
        }
    },
    [225] =
    {
        [2] =
        {
        sort = 4,
        gold = 10,
        bind_gold = 10,
        get_integral = 10,
        level = 1,
        ishide = 1
        }
    },
    [229] =
    {
        [2] =
        {
        sort = 3,
        gold = 60,
        bind_gold = 60,
        get_integral = 60,
        level = 1,
        ishide = 1
        }
    },
    [230] =
    {
        [1] =
        {
        sort = 1,
        gold = 898,
        get_integral = 898,
        limit_type = 3,
        limit_day = 10,
        level = 1,
        ishide = 1
        }
    },
    [234] =
    {
        [1] =
        {
        sort = 2,
        gold = 898,
        get_integral = 898,
        limit_type = 3,
        limit_day = 10,
        level = 1,
        ishide = 1
        }
    },
    [235] =
    {
        [1] =
        {
        sort = 3,
        gold = 48,
        get_integral = 48,
        limit_buy = 1,
        limit_type = 1,
        level = 1,
        ishide = 1
        }
    },
    [236] =
    {
        [1] =
        {
        sort = 5,
        gold = 498,
        get_integral = 498,
        limit_buy = 1,
        limit_type = 1,
        level = 1,
        ishide = 1
        }
    },
    [237] =
    {
        [1] =
        {
        sort = 6,
        gold = 1888,
        get_integral = 1888,
        limit_buy = 1,
        limit_type = 1,
        level = 1,
        ishide = 1
        }
    },
    [238] =
    {
        [1] =
        {
        sort = 8,
        gold = 4088,
        get_integral = 4088,
        limit_buy = 1,
        limit_type = 1,
        level = 1,
        ishide = 1
        }
    },
    [359] =
    {
        [1] =
        {
        sort = 9,
        gold = 248,
        get_integral = 248,
        limit_buy = 1,
        limit_type = 1,
        level = 1,
        ishide = 1
        }
    },
    [360] =
    {
        [1] =
        {
        sort = 10,
        gold = 698,
        get_integral = 698,
        limit_buy = 1,
        limit_type = 1,
        level = 1,
        ishide = 1
        }
    },
    [361] =
    {
        [1] =
        {
        sort = 11,
        gold = 2498,
        get_integral = 2498,
        limit_buy = 1,
        limit_type = 1,
        level = 1,
        ishide = 1
        }
    },
    [2160] =
    {
        [2] =
        {
        sort = 5,
        gold = 10,
        bind_gold = 10,
        get_integral = 10,
        level = 1,
        ishide = 1
        }
    },
    [2161] =
    {
        [2] =
        {
        sort = 6,
        gold = 28,
        bind_gold = 28,
        get_integral = 28,
        level = 1,
        ishide = 1
        }
    },
    [2162] =
    {
        [2] =
        {
        sort = 7,
        gold = 98,
        bind_gold = 98,
        get_integral = 98,
        level = 1,
        ishide = 1
        }
    },
    [4590] =
    {
        [2] =
        {
        sort = 10,
        gold = 100,
        get_integral = 100,
        level = 65,
        ishide = 1
        }
    },
    [6008] =
    {
        [4] =
        {
        sort = 3,
        use_integral = 9998,
        level = 1,
        ishide = 1
        }
    },
    [6009] =
    {
        [4] =
        {
        sort = 4,
        use_integral = 9998,
        level = 1,
        ishide = 1
        }
    },
    [6100] =
    {
        [4] =
        {
        sort = 5,
        use_integral = 198,
        level = 1,
        ishide = 1
        }
    },
    [6101] =
    {
        [4] =
        {
        sort = 6,
        use_integral = 198,
        level = 1,
        ishide = 1
        }
    },
    [6102] =
    {
        [4] =
        {
        sort = 7,
        use_integral = 198,
        level = 1,
        ishide = 1
        }
    },
    [6103] =
    {
        [4] =
        {
        sort = 8,
        use_integral = 198,
        level = 1,
        ishide = 1
        }
    },
    [6104] =
    {
        [4] =
        {
        sort = 9,
        use_integral = 198,
        level = 1,
        ishide = 1
        }
    },
    [6105] =
    {
        [4] =
        {
        sort = 10,
        use_integral = 198,
        level = 1,
        ishide = 1
        }
    },
    [6106] =
    {
        [4] =
        {
        sort = 11,
        use_integral = 198,
        level = 1,
        ishide = 1
        }
    },
    [6107] =
    {
        [4] =
        {
        sort = 12,
        use_integral = 198,
        level = 1,
        ishide = 1
        }
    },
    [6108] =
    {
        [4] =
        {
        sort = 13,
        use_integral = 498,
        level = 1,
        ishide = 1
        }
    },
    [6109] =
    {
        [4] =
        {
        sort = 14,
        use_integral = 498,
        level = 1,
        ishide = 1
        }
    },
    [6110] =
    {
        [4] =
        {
        sort = 15,
        use_integral = 498,
        level = 1,
        ishide = 1
        }
    },
    [6111] =
    {
        [4] =
        {
        sort = 16,
        use_integral = 498,
        level = 1,
        ishide = 1
        }
    },
    [6112] =
    {
        [4] =
        {
        sort = 17,
        use_integral = 998,
        level = 1,
        ishide = 1
        }
    }
}
return mall
