local Dailytask = 
{
    [20] =
    {
    group = 100,
    reward_exp = 23000,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 5000,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [21] =
    {
    group = 100,
    reward_exp = 23000,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 5500,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [22] =
    {
    group = 100,
    reward_exp = 23000,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 6000,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [23] =
    {
    group = 100,
    reward_exp = 23000,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 6500,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [24] =
    {
    group = 100,
    reward_exp = 23000,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 7000,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [25] =
    {
    group = 100,
    reward_exp = 23000,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 7500,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [26] =
    {
    group = 100,
    reward_exp = 23000,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 8000,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [27] =
    {
    group = 100,
    reward_exp = 23000,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 8500,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [28] =
    {
    group = 100,
    reward_exp = 23000,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 9000,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [29] =
    {
    group = 100,
    reward_exp = 28000,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 9500,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [30] =
    {
    group = 100,
    reward_exp = 33100,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 9900,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [31] =
    {
    group = 101,
    reward_exp = 38100,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 10400,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [32] =
    {
    group = 101,
    reward_exp = 43200,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 10800,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [33] =
    {
    group = 101,
    reward_exp = 48200,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 11300,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [34] =
    {
    group = 101,
    reward_exp = 53300,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 11700,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [35] =
    {
    group = 101,
    reward_exp = 58300,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 12200,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [36] =
    {
    group = 101,
    reward_exp = 63300,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 12700,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [37] =
    {
    group = 101,
    reward_exp = 68400,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 13100,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [38] =
    {
    group = 101,
    reward_exp = 73400,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 13600,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [39] =
    {
    group = 101,
    reward_exp = 78500,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 14000,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [40] =
    {
    group = 101,
    reward_exp = 83500,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 14500,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [41] =
    {
    group = 101,
    reward_exp = 88600,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 14900,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [42] =
    {
    group = 102,
    reward_exp = 93600,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 15400,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [43] =
    {
    group = 102,
    reward_exp = 98600,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 15900,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [44] =
    {
    group = 102,
    reward_exp = 103700,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 16300,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [45] =
    {
    group = 102,
    reward_exp = 108700,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 16800,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [46] =
    {
    group = 102,
    reward_exp = 113800,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 17200,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [47] =
    {
    group = 102,
    reward_exp = 118800,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 17700,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [48] =
    {
    group = 102,
    reward_exp = 123900,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 18100,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [49] =
    {
    group = 102,
    reward_exp = 128900,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 18600,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [50] =
    {
    group = 102,
    reward_exp = 133900,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 19100,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [51] =
    {
    group = 102,
    reward_exp = 139000,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 19500,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [52] =
    {
    group = 102,
    reward_exp = 144000,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 20000,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [53] =
    {
    group = 103,
    reward_exp = 149100,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 20400,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [54] =
    {
    group = 103,
    reward_exp = 154100,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 20900,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [55] =
    {
    group = 103,
    reward_exp = 159100,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 21400,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [56] =
    {
    group = 103,
    reward_exp = 164200,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 21800,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [57] =
    {
    group = 103,
    reward_exp = 169200,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 22300,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [58] =
    {
    group = 103,
    reward_exp = 174300,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 22700,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [59] =
    {
    group = 103,
    reward_exp = 179300,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 23200,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [60] =
    {
    group = 103,
    reward_exp = 184400,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 23600,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [61] =
    {
    group = 103,
    reward_exp = 189400,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 24100,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [62] =
    {
    group = 103,
    reward_exp = 194400,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 24600,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [63] =
    {
    group = 103,
    reward_exp = 199500,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 25000,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [64] =
    {
    group = 104,
    reward_exp = 204500,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 25500,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [65] =
    {
    group = 104,
    reward_exp = 209600,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 25900,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [66] =
    {
    group = 104,
    reward_exp = 214600,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 26400,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [67] =
    {
    group = 104,
    reward_exp = 219700,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 26800,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [68] =
    {
    group = 104,
    reward_exp = 224700,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 27300,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [69] =
    {
    group = 104,
    reward_exp = 229700,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 27800,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [70] =
    {
    group = 104,
    reward_exp = 234800,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 28200,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [71] =
    {
    group = 104,
    reward_exp = 239800,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 28700,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [72] =
    {
    group = 104,
    reward_exp = 244900,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 29100,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [73] =
    {
    group = 104,
    reward_exp = 249900,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 29600,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [74] =
    {
    group = 104,
    reward_exp = 255000,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 30000,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    },
    [75] =
    {
    group = 105,
    reward_exp = 260000,
    reward_item1 = "{4201,1}",
    reward_item2 = "{4200,1}",
    reward_money = 30500,
    show_item1 = 54,
    show_item2 = 82,
    show_item3 = 4201,
    show_item4 = 4200
    }
}
return Dailytask
