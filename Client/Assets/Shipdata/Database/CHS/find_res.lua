local find_res = 
{
    {
        Diamonds_find = 2,
        ac_id = 2,
        ext_item = 0,
        lvl_e = 30,
        lvl_s = 30,
        max_times = 2,
        name = "@336052",
        open_level = 30,
        reward_exp = 38000,
        type_number = {
            {
                2,
                10000,
            },
        },
        use_diamond = 50,
    },
    {
        Diamonds_find = 2,
        ac_id = 2,
        lvl_e = 31,
        lvl_s = 31,
        max_times = 2,
        name = "@336052",
        open_level = 30,
        reward_exp = 38000,
        type_number = {
            {
                2,
                10500,
            },
        },
        use_diamond = 50,
    },
    {
        Diamonds_find = 2,
        ac_id = 2,
        lvl_e = 32,
        lvl_s = 32,
        max_times = 2,
        name = "@336052",
        open_level = 30,
        reward_exp = 38000,
        type_number = {
            {
                2,
                11000,
            },
        },
        use_diamond = 50,
    },
    {
        Diamonds_find = 2,
        ac_id = 2,
        lvl_e = 33,
        lvl_s = 33,
        max_times = 2,
        name = "@336052",
        open_level = 30,
        reward_exp = 38000,
        type_number = {
            {
                2,
                11500,
            },
        },
        use_diamond = 50,
    },
    {
        Diamonds_find = 2,
        ac_id = 2,
        lvl_e = 34,
        lvl_s = 34,
        max_times = 2,
        name = "@336052",
        open_level = 30,
        reward_exp = 38000,
        type_number = {
            {
                2,
                12000,
            },
        },
        use_diamond = 50,
    },
    {
        Diamonds_find = 2,
        ac_id = 2,
        lvl_e = 35,
        lvl_s = 35,
        max_times = 2,
        name = "@336052",
        open_level = 30,
        reward_exp = 38000,
        type_number = {
            {
                2,
                12500,
            },
        },
        use_diamond = 50,
    },
}
return find_res
