local equipstar = 
{
    {
        allbonus = {
            {
                1,
                2,
                0,
            },
            {
                2,
                2,
                0,
            },
            {
                3,
                2,
                0,
            },
        },
        bless = 2,
        bless_max = 10,
        cost_coin = 2000,
        cost_item = 225,
        cost_num = 1,
        desc = "一星强化：装备初次闪耀星光",
        limit_level = 42,
        odd = 0.9,
        progress = 4,
        ratio = 0.05,
    },
    {
        allbonus = {
            {
                1,
                4,
                0,
            },
            {
                2,
                4,
                0,
            },
            {
                3,
                4,
                0,
            },
        },
        bless = 2,
        bless_max = 15,
        cost_coin = 3000,
        cost_item = 225,
        cost_num = 1,
        desc = "二星强化：星光凝聚于装备之上",
        limit_level = 43,
        odd = 0.85,
        progress = 4,
        ratio = 0.07,
    },
    {
        allbonus = {
            {
                1,
                6,
                0,
            },
            {
                2,
                6,
                0,
            },
            {
                3,
                6,
                0,
            },
        },
        bless = 3,
        bless_max = 15,
        cost_coin = 4000,
        cost_item = 225,
        cost_num = 1,
        desc = "三星强化：星辉流转，力量渐增",
        limit_level = 44,
        odd = 0.8,
        progress = 4,
        ratio = 0.09,
    },
    {
        allbonus = {
            {
                1,
                8,
                0,
            },
            {
                2,
                8,
                0,
            },
            {
                3,
                8,
                0,
            },
        },
        bless = 5,
        bless_max = 20,
        cost_coin = 5000,
        cost_item = 225,
        cost_num = 1,
        desc = "四星强化：群星环绕，锋芒毕露",
        limit_level = 45,
        odd = 0.7,
        progress = 4,
        ratio = 0.11,
    },
}
return equipstar
