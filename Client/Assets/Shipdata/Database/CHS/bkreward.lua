local bkreward = 
{
    [1] =
    {
    Item_id = 611,
    Item_weight = 10000,
    Item_numberMin = 1,
    Item_numberMax = 1,
    Is_binded = 0,
    Pool_times_perday = -1,
    Need_broadcast = 0
    },
    [2] =
    {
    Item_id = 612,
    Item_weight = 9000,
    Item_numberMin = 1,
    Item_numberMax = 1,
    Pool_times_perday = -1
    },
    [3] =
    {
    Item_id = 613,
    Item_weight = 8000,
    Item_numberMin = 1,
    Item_numberMax = 1,
    Pool_times_perday = -1
    },
    [4] =
    {
    Item_id = 614,
    Item_weight = 7000,
    Item_numberMin = 1,
    Item_numberMax = 1,
    Pool_times_perday = -1
    },
    [5] =
    {
    Item_id = 615,
    Item_weight = 6000,
    Item_numberMin = 1,
    Item_numberMax = 1,
    Pool_times_perday = 20,
    Need_broadcast = 1
    },
    [6] =
    {
    Item_id = 616,
    Item_weight = 5000,
    Item_numberMin = 1,
    Item_numberMax = 1,
    Pool_times_perday = 10,
    Need_broadcast = 1
    },
    [7] =
    {
    Item_id = 270,
    Item_weight = 10000,
    Item_numberMin = 1,
    Item_numberMax = 1,
    Pool_times_perday = -1
    },
    [8] =
    {
    Item_id = 270,
    Item_weight = 10000,
    Item_numberMin = 1,
    Item_numberMax = 1,
    Pool_times_perday = -1
    },
    [9] =
    {
    Item_id = 2005,
    Item_weight = 10000,
    Item_numberMin = 1,
    Item_numberMax = 1,
    Pool_times_perday = -1
    },
    [10] =
    {
    Item_id = 2006,
    Item_weight = 5000,
    Item_numberMin = 1,
    Item_numberMax = 1,
    Pool_times_perday = -1
    },
    [11] =
    {
    Item_id = 2007,
    Item_weight = 2000,
    Item_numberMin = 1,
    Item_numberMax = 1,
    Pool_times_perday = 10,
    Need_broadcast = 1
    },
    [12] =
    {
    Item_id = 300,
    Item_weight = 10000,
    Item_numberMin = 1,
    Item_numberMax = 1,
    Pool_times_perday = -1
    },
    [13] =
    {
    Item_id = 301,
    Item_weight = 8000,
    Item_numberMin = 1,
    Item_numberMax = 1,
    Pool_times_perday = -1
    },
    [14] =
    {
    Item_id = 1111,
    Item_weight = 10000,
    Item_numberMin = 1,
    Item_numberMax = 1,
    Pool_times_perday = 20
    },
    [15] =
    {
    Item_id = 1113,
    Item_weight = 5000,
    Item_numberMin = 1,
    Item_numberMax = 1,
    Pool_times_perday = 10
    },
    [16] =
    {
    Item_id = 1115,
    Item_weight = 1000,
    Item_numberMin = 1,
    Item_numberMax = 1,
    Pool_times_perday = 5,
    Need_broadcast = 1
    },
    [17] =
    {
    Item_id = 900,
    Item_weight = 10000,
    Item_numberMin = 1,
    Item_numberMax = 1,
    Pool_times_perday = 99
    },
    [18] =
    {
    Item_id = 901,
    Item_weight = 5000,
    Item_numberMin = 1,
    Item_numberMax = 1,
    Pool_times_perday = 50
    },
    [19] =
    {
    Item_id = 902,
    Item_weight = 3000,
    Item_numberMin = 1,
    Item_numberMax = 1,
    Pool_times_perday = 20
    },
    [20] =
    {
    Item_id = 903,
    Item_weight = 500,
    Item_numberMin = 1,
    Item_numberMax = 1,
    Pool_times_perday = 10,
    Need_broadcast = 1
    },
    [21] =
    {
    Item_id = 904,
    Item_weight = 200,
    Item_numberMin = 1,
    Item_numberMax = 1,
    Pool_times_perday = 5,
    Need_broadcast = 1
    },
    [22] =
    {
    Item_id = 16000,
    Item_weight = 500,
    Item_numberMin = 1,
    Item_numberMax = 1,
    Pool_times_perday = 1,
    Need_broadcast = 1
    },
    [23] =
    {
    Item_id = 2214,
    Item_weight = 20000,
    Item_numberMin = 1,
    Item_numberMax = 1,
    Pool_times_perday = 5,
    Need_broadcast = 1
    }
}
return bkreward
