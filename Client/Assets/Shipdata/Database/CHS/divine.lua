local divine = 
{
    [1] =
    {
        [1] =
        {
        Pool_weight = 10000,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 10000,
        Need_brodcast = 0,
        Need_onboard = 0,
        Is_binded = 1,
        Is_flash = 0,
        Is_record = 0,
        gold_open = {{1,0},{2,0}},
        own_counts_open = 0,
        sever_counts_open = 0
        },
        [2] =
        {
        Pool_weight = 10000,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [3] =
        {
        Pool_weight = 10000,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [4] =
        {
        Pool_weight = 10000,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [5] =
        {
        Pool_weight = 10000,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [6] =
        {
        Pool_weight = 10000,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [7] =
        {
        Pool_weight = 10000,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [8] =
        {
        Pool_weight = 10000,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [9] =
        {
        Pool_weight = 10000,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [10] =
        {
        Pool_weight = 10000,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [11] =
        {
        Pool_weight = 10000,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [12] =
        {
        Pool_weight = 10000,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [13] =
        {
        Pool_weight = 10000,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [14] =
        {
        Pool_weight = 10000,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [15] =
        {
        Pool_weight = 10000,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [16] =
        {
        Pool_weight = 10000,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        }
    },
    [2] =
    {
        [17] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [18] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [19] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [20] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [21] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [22] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [23] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [24] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [25] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [26] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [27] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [28] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [29] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [30] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [31] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [32] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [33] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [34] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [35] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [36] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [37] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [38] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [39] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [40] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [41] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [42] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [43] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [44] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [45] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [46] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [47] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [48] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [49] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [50] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [51] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [52] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [53] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [54] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [55] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [56] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [57] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [58] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [59] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [60] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [61] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [62] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [63] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [64] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [65] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [66] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [67] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [68] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [69] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [70] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [71] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [72] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [73] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [74] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [75] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [76] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [77] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [78] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [79] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [80] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [81] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [82] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [83] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [84] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [85] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [86] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [87] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [88] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [89] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [90] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [91] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [92] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [93] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [94] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [95] =
        {
        Pool_weight = 1000,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        }
    },
    [3] =
    {
        [96] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [97] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [98] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [99] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [100] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [101] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [102] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [103] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [104] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [105] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [106] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [107] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [108] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [109] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [110] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [111] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [112] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [113] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [114] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [115] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [116] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [117] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [118] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [119] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [120] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [121] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [122] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [123] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [124] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [125] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [126] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [127] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [128] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [129] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [130] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [131] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [132] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [133] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [134] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [135] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [136] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [137] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [138] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [139] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [140] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [141] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [142] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [143] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [144] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [145] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [146] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [147] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [148] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [149] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [150] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [151] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [152] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [153] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [154] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [155] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [156] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [157] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [158] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [159] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [160] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [161] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [162] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [163] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [164] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [165] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [166] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [167] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [168] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [169] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [170] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [171] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [172] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [173] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [174] =
        {
        Pool_weight = 100,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        }
    },
    [4] =
    {
        [175] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [176] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [177] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [178] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [179] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [180] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [181] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [182] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [183] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [184] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [185] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [186] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [187] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [188] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [189] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [190] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [191] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [192] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [193] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [194] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [195] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [196] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [197] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [198] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [199] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [200] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [201] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [202] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [203] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [204] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [205] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [206] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [207] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [208] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [209] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [210] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [211] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [212] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [213] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [214] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [215] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [216] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [217] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [218] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [219] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [220] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [221] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [222] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [223] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [224] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [225] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [226] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [227] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [228] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [229] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [230] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [231] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [232] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [233] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [234] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [235] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [236] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [237] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [238] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [239] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [240] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [241] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [242] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [243] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [244] =
        {
        Pool_weight = 50,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 10000,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        }
    },
    [5] =
    {
        [245] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 5000,
        Need_brodcast = 1,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [246] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [247] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [248] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [249] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [250] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [251] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [252] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [253] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [254] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [255] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [256] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [257] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [258] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [259] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [260] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [261] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [262] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [263] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [264] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [265] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [266] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [267] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [268] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [269] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [270] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [271] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [272] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [273] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [274] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [275] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [276] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [277] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [278] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [279] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [280] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [281] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [282] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [283] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [284] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [285] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [286] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [287] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [288] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [289] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [290] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [291] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [292] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [293] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [294] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [295] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [296] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [297] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [298] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [299] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [300] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [301] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [302] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [303] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [304] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [305] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [306] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [307] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [308] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [309] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [310] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [311] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [312] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [313] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [314] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [315] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [316] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [317] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [318] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [319] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [320] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [321] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [322] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [323] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [324] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [325] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [326] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [327] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [328] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [329] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [330] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [331] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [332] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [333] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [334] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [335] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [336] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [337] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [338] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [339] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [340] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [341] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [342] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [343] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [344] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [345] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [346] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [347] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [348] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [349] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [350] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [351] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [352] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [353] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [354] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [355] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [356] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [357] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [358] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [359] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [360] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [361] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [362] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [363] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [364] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [365] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [366] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [367] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [368] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [369] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [370] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [371] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [372] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [373] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [374] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [375] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [376] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [377] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [378] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [379] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [380] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [381] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [382] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [383] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [384] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [385] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [386] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [387] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [388] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [389] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [390] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [391] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [392] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [393] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [394] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [395] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [396] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [397] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [398] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [399] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [400] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [401] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [402] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [403] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [404] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [405] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [406] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [407] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [408] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [409] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [410] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [411] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [412] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [413] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [414] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [415] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [416] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [417] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [418] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [419] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [420] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [421] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [422] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [423] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [424] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [425] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [426] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [427] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [428] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [429] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [430] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [431] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [432] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [433] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [434] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [435] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [436] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [437] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [438] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [439] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [440] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [441] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [442] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [443] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [444] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [445] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [446] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [447] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [448] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [449] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [450] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [451] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [452] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [453] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [454] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [455] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [456] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [457] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [458] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [459] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [460] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [461] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [462] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [463] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [464] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [465] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [466] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [467] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [468] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [469] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [470] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [471] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [472] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [473] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [474] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [475] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [476] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [477] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [478] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [479] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [480] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [481] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [482] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [483] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [484] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [485] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [486] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [487] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [488] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [489] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [490] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [491] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [492] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [493] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [494] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [495] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [496] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [497] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [498] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [499] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [500] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [501] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [502] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [503] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [504] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [505] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [506] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [507] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [508] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [509] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [510] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [511] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [512] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [513] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [514] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [515] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [516] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [517] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [518] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [519] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [520] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [521] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [522] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [523] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [524] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [525] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [526] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [527] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [528] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [529] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [530] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [531] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [532] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [533] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [534] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [535] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [536] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [537] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [538] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [539] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [540] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [541] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [542] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [543] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [544] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [545] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [546] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [547] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [548] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [549] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [550] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [551] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [552] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [553] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [554] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [555] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [556] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [557] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [558] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [559] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [560] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [561] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [562] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [563] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [564] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [565] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [566] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [567] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [568] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [569] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [570] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [571] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [572] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [573] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [574] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 222,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [575] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 223,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [576] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 224,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [577] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 225,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [578] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 270,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [579] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 1807,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [580] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [581] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 72,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [582] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 129,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [583] =
        {
        Pool_weight = 10,
        Pool_times_perday = -1,
        Item_id = 201,
        Item_number = 1,
        Item_weight = 100,
        Is_binded = 1,
        gold_open = {{1,0},{2,0}}
        },
        [584] =
        {
        Pool_weight = 10,
        Pool_times_perday = 2,
        Item_id = 9354,
        Item_number = 1,
        Item_weight = 10,
        Need_brodcast = 1,
        Need_onboard = 1,
        gold_open = {{1,0},{2,0}}
        }
    }
}
return divine
