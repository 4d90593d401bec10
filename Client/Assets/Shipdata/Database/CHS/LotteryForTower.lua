local LotteryForTower = 
{
    [1] =
    {
    Pool_id = 1,
    Pool_times_perday = -1,
    Item_id = 614,
    Item_number = 1,
    Item_weight = 1500,
    Need_brodcast = 0,
    Is_binded = 1,
    Is_record = 0,
    Is_win = -1,
    for_1 = 10,
    for_10 = 90,
    for_50 = 450
    },
    [2] =
    {
    Pool_id = 1,
    Pool_times_perday = -1,
    Item_id = 815,
    Item_number = 1,
    Item_weight = 1500,
    Is_binded = 1,
    Is_win = -1,
    for_1 = 10,
    for_10 = 90,
    for_50 = 450
    },
    [3] =
    {
    Pool_id = 1,
    Pool_times_perday = -1,
    Item_id = 225,
    Item_number = 1,
    Item_weight = 1500,
    Is_binded = 1,
    Is_win = -1,
    for_1 = 10,
    for_10 = 90,
    for_50 = 450
    },
    [4] =
    {
    Pool_id = 1,
    Pool_times_perday = -1,
    Item_id = 201,
    Item_number = 1,
    Item_weight = 1500,
    Is_binded = 1,
    Is_win = -1,
    for_1 = 10,
    for_10 = 90,
    for_50 = 450
    },
    [5] =
    {
    Pool_id = 1,
    Pool_times_perday = -1,
    Item_id = 810,
    Item_number = 1,
    Item_weight = 1500,
    Is_binded = 1,
    Is_win = -1,
    for_1 = 10,
    for_10 = 90,
    for_50 = 450
    },
    [6] =
    {
    Pool_id = 1,
    Pool_times_perday = -1,
    Item_id = 902,
    Item_number = 1,
    Item_weight = 2500,
    Is_binded = 1,
    Is_win = 1,
    for_1 = 10,
    for_10 = 90,
    for_50 = 450
    },
    [7] =
    {
    Pool_id = 2,
    Pool_times_perday = -1,
    Item_id = 222,
    Item_number = 3,
    Item_weight = 1500,
    Is_binded = 1,
    Is_win = -1,
    for_1 = 10,
    for_10 = 90,
    for_50 = 450
    },
    [8] =
    {
    Pool_id = 2,
    Pool_times_perday = -1,
    Item_id = 818,
    Item_number = 1,
    Item_weight = 2500,
    Is_binded = 1,
    Is_win = -1,
    for_1 = 10,
    for_10 = 90,
    for_50 = 450
    },
    [9] =
    {
    Pool_id = 2,
    Pool_times_perday = -1,
    Item_id = 2160,
    Item_number = 3,
    Item_weight = 2000,
    Is_binded = 1,
    Is_win = -1,
    for_1 = 10,
    for_10 = 90,
    for_50 = 450
    },
    [10] =
    {
    Pool_id = 2,
    Pool_times_perday = -1,
    Item_id = 813,
    Item_number = 1,
    Item_weight = 2500,
    Is_binded = 1,
    Is_win = -1,
    for_1 = 10,
    for_10 = 90,
    for_50 = 450
    },
    [11] =
    {
    Pool_id = 2,
    Pool_times_perday = -1,
    Item_id = 903,
    Item_number = 1,
    Item_weight = 1500,
    Is_binded = 1,
    Is_win = 1,
    for_1 = 10,
    for_10 = 90,
    for_50 = 450
    },
    [12] =
    {
    Pool_id = 3,
    Pool_times_perday = -1,
    Item_id = 4303,
    Item_number = 3,
    Item_weight = 3000,
    Is_binded = 1,
    Is_win = -1,
    for_1 = 10,
    for_10 = 90,
    for_50 = 450
    },
    [13] =
    {
    Pool_id = 3,
    Pool_times_perday = -1,
    Item_id = 224,
    Item_number = 3,
    Item_weight = 2500,
    Is_binded = 1,
    Is_win = -1,
    for_1 = 10,
    for_10 = 90,
    for_50 = 450
    },
    [14] =
    {
    Pool_id = 3,
    Pool_times_perday = -1,
    Item_id = 2161,
    Item_number = 3,
    Item_weight = 3000,
    Is_binded = 1,
    Is_win = -1,
    for_1 = 10,
    for_10 = 90,
    for_50 = 450
    },
    [15] =
    {
    Pool_id = 3,
    Pool_times_perday = -1,
    Item_id = 904,
    Item_number = 1,
    Item_weight = 1500,
    Is_binded = 1,
    Is_record = 1,
    Is_win = 1,
    for_1 = 10,
    for_10 = 90,
    for_50 = 450
    },
    [16] =
    {
    Pool_id = 4,
    Pool_times_perday = -1,
    Item_id = 4305,
    Item_number = 3,
    Item_weight = 6000,
    Is_binded = 1,
    Is_record = 1,
    Is_win = -1,
    for_1 = 10,
    for_10 = 90,
    for_50 = 450
    },
    [17] =
    {
    Pool_id = 4,
    Pool_times_perday = 100,
    Item_id = 4444,
    Item_number = 1,
    Item_weight = 3000,
    Is_record = 1,
    Is_win = -1,
    for_1 = 10,
    for_10 = 90,
    for_50 = 450
    },
    [18] =
    {
    Pool_id = 4,
    Pool_times_perday = 100,
    Item_id = 904,
    Item_number = 3,
    Item_weight = 1000,
    Need_brodcast = 1,
    Is_binded = 1,
    Is_record = 1,
    Is_win = 1,
    for_1 = 10,
    for_10 = 90,
    for_50 = 450
    },
    [19] =
    {
    Pool_id = 5,
    Pool_times_perday = -1,
    Item_id = 4443,
    Item_number = 1,
    Item_weight = 7000,
    Need_brodcast = 1,
    Is_record = 1,
    Is_win = -1,
    for_1 = 10,
    for_10 = 90,
    for_50 = 450
    },
    [20] =
    {
    Pool_id = 5,
    Pool_times_perday = 20,
    Item_id = 905,
    Item_number = 2,
    Item_weight = 3000,
    Need_brodcast = 1,
    Is_binded = 1,
    Is_record = 1,
    Is_win = 1,
    for_1 = 10,
    for_10 = 90,
    for_50 = 450
    },
    [21] =
    {
    Pool_id = 6,
    Pool_times_perday = -1,
    Item_id = 279,
    Item_number = 1,
    Item_weight = 10000,
    Need_brodcast = 1,
    Is_binded = 1,
    Is_record = 1,
    Is_win = -1,
    for_1 = 10,
    for_10 = 90,
    for_50 = 450
    }
}
return LotteryForTower
