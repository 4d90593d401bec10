local guildsupplies = 
{
    [1] =
    {
    sourcematerial = 2,
    param = 50001,
    quantity = 10
    },
    [2] =
    {
    sourcematerial = 2,
    param = 50002,
    quantity = 10
    },
    [3] =
    {
    sourcematerial = 2,
    param = 50003,
    quantity = 10
    },
    [4] =
    {
    sourcematerial = 2,
    param = 50004,
    quantity = 10
    },
    [5] =
    {
    sourcematerial = 2,
    param = 50005,
    quantity = 10
    },
    [6] =
    {
    sourcematerial = 2,
    param = 50006,
    quantity = 10
    },
    [7] =
    {
    sourcematerial = 2,
    param = 50007,
    quantity = 10
    },
    [8] =
    {
    sourcematerial = 2,
    param = 50008,
    quantity = 10
    },
    [9] =
    {
    sourcematerial = 2,
    param = 50009,
    quantity = 10
    },
    [10] =
    {
    sourcematerial = 2,
    param = 50010,
    quantity = 10
    },
    [11] =
    {
    sourcematerial = 2,
    param = 50011,
    quantity = 10
    },
    [12] =
    {
    sourcematerial = 2,
    param = 50012,
    quantity = 10
    },
    [13] =
    {
    sourcematerial = 2,
    param = 50013,
    quantity = 10
    },
    [14] =
    {
    sourcematerial = 2,
    param = 50014,
    quantity = 10
    },
    [15] =
    {
    sourcematerial = 2,
    param = 50015,
    quantity = 10
    },
    [16] =
    {
    sourcematerial = 2,
    param = 50016,
    quantity = 10
    },
    [17] =
    {
    sourcematerial = 2,
    param = 50017,
    quantity = 10
    },
    [18] =
    {
    sourcematerial = 2,
    param = 50018,
    quantity = 10
    },
    [19] =
    {
    sourcematerial = 2,
    param = 50019,
    quantity = 10
    },
    [20] =
    {
    sourcematerial = 2,
    param = 50020,
    quantity = 10
    },
    [21] =
    {
    sourcematerial = 2,
    param = 50021,
    quantity = 10
    },
    [22] =
    {
    sourcematerial = 2,
    param = 50022,
    quantity = 10
    },
    [23] =
    {
    sourcematerial = 2,
    param = 50023,
    quantity = 10
    },
    [24] =
    {
    sourcematerial = 2,
    param = 50024,
    quantity = 10
    },
    [25] =
    {
    sourcematerial = 2,
    param = 50024,
    quantity = 10
    },
    [26] =
    {
    sourcematerial = 2,
    param = 50025,
    quantity = 10
    },
    [27] =
    {
    sourcematerial = 2,
    param = 50025,
    quantity = 10
    },
    [28] =
    {
    sourcematerial = 2,
    param = 50026,
    quantity = 10
    },
    [29] =
    {
    sourcematerial = 2,
    param = 50027,
    quantity = 10
    },
    [30] =
    {
    sourcematerial = 2,
    param = 50027,
    quantity = 10
    },
    [31] =
    {
    sourcematerial = 2,
    param = 50028,
    quantity = 10
    },
    [32] =
    {
    sourcematerial = 2,
    param = 50028,
    quantity = 10
    },
    [33] =
    {
    sourcematerial = 2,
    param = 50029,
    quantity = 10
    },
    [34] =
    {
    sourcematerial = 2,
    param = 50030,
    quantity = 10
    },
    [35] =
    {
    sourcematerial = 2,
    param = 50030,
    quantity = 10
    },
    [36] =
    {
    sourcematerial = 2,
    param = 50031,
    quantity = 10
    },
    [37] =
    {
    sourcematerial = 2,
    param = 50032,
    quantity = 10
    },
    [38] =
    {
    sourcematerial = 2,
    param = 50032,
    quantity = 10
    },
    [39] =
    {
    sourcematerial = 2,
    param = 50033,
    quantity = 10
    },
    [40] =
    {
    sourcematerial = 2,
    param = 50033,
    quantity = 10
    },
    [41] =
    {
    sourcematerial = 2,
    param = 50034,
    quantity = 10
    },
    [42] =
    {
    sourcematerial = 2,
    param = 50035,
    quantity = 10
    },
    [43] =
    {
    sourcematerial = 2,
    param = 50035,
    quantity = 10
    },
    [44] =
    {
    sourcematerial = 2,
    param = 50036,
    quantity = 10
    },
    [45] =
    {
    sourcematerial = 2,
    param = 50036,
    quantity = 10
    },
    [46] =
    {
    sourcematerial = 2,
    param = 50037,
    quantity = 10
    },
    [47] =
    {
    sourcematerial = 2,
    param = 50038,
    quantity = 10
    },
    [48] =
    {
    sourcematerial = 2,
    param = 50038,
    quantity = 10
    },
    [49] =
    {
    sourcematerial = 2,
    param = 50039,
    quantity = 10
    },
    [50] =
    {
    sourcematerial = 2,
    param = 50040,
    quantity = 10
    },
    [51] =
    {
    sourcematerial = 2,
    param = 50040,
    quantity = 10
    },
    [52] =
    {
    sourcematerial = 2,
    param = 50041,
    quantity = 10
    },
    [53] =
    {
    sourcematerial = 2,
    param = 50041,
    quantity = 10
    },
    [54] =
    {
    sourcematerial = 2,
    param = 50042,
    quantity = 10
    },
    [55] =
    {
    sourcematerial = 2,
    param = 50043,
    quantity = 10
    },
    [56] =
    {
    sourcematerial = 2,
    param = 50043,
    quantity = 10
    },
    [57] =
    {
    sourcematerial = 2,
    param = 50044,
    quantity = 10
    },
    [58] =
    {
    sourcematerial = 2,
    param = 50044,
    quantity = 10
    },
    [59] =
    {
    sourcematerial = 2,
    param = 50045,
    quantity = 10
    },
    [60] =
    {
    sourcematerial = 2,
    param = 50046,
    quantity = 10
    },
    [61] =
    {
    sourcematerial = 2,
    param = 50046,
    quantity = 10
    },
    [62] =
    {
    sourcematerial = 2,
    param = 50047,
    quantity = 10
    },
    [63] =
    {
    sourcematerial = 2,
    param = 50048,
    quantity = 10
    },
    [64] =
    {
    sourcematerial = 2,
    param = 50048,
    quantity = 10
    },
    [65] =
    {
    sourcematerial = 2,
    param = 50049,
    quantity = 10
    },
    [66] =
    {
    sourcematerial = 2,
    param = 50049,
    quantity = 10
    },
    [67] =
    {
    sourcematerial = 2,
    param = 50050,
    quantity = 10
    },
    [68] =
    {
    sourcematerial = 2,
    param = 50051,
    quantity = 10
    },
    [69] =
    {
    sourcematerial = 2,
    param = 50051,
    quantity = 10
    },
    [70] =
    {
    sourcematerial = 2,
    param = 50052,
    quantity = 10
    },
    [71] =
    {
    sourcematerial = 2,
    param = 50053,
    quantity = 10
    },
    [72] =
    {
    sourcematerial = 2,
    param = 50053,
    quantity = 10
    },
    [73] =
    {
    sourcematerial = 2,
    param = 50054,
    quantity = 10
    },
    [74] =
    {
    sourcematerial = 2,
    param = 50054,
    quantity = 10
    },
    [75] =
    {
    sourcematerial = 2,
    param = 50055,
    quantity = 10
    },
    [76] =
    {
    sourcematerial = 2,
    param = 50056,
    quantity = 10
    },
    [77] =
    {
    sourcematerial = 2,
    param = 50056,
    quantity = 10
    },
    [78] =
    {
    sourcematerial = 2,
    param = 50057,
    quantity = 10
    },
    [79] =
    {
    sourcematerial = 2,
    param = 50057,
    quantity = 10
    },
    [80] =
    {
    sourcematerial = 2,
    param = 50058,
    quantity = 10
    },
    [81] =
    {
    sourcematerial = 2,
    param = 50059,
    quantity = 10
    },
    [82] =
    {
    sourcematerial = 2,
    param = 50059,
    quantity = 10
    },
    [83] =
    {
    sourcematerial = 2,
    param = 50060,
    quantity = 10
    },
    [84] =
    {
    sourcematerial = 2,
    param = 50061,
    quantity = 10
    },
    [85] =
    {
    sourcematerial = 2,
    param = 50061,
    quantity = 10
    },
    [86] =
    {
    sourcematerial = 2,
    param = 50062,
    quantity = 10
    },
    [87] =
    {
    sourcematerial = 2,
    param = 50062,
    quantity = 10
    },
    [88] =
    {
    sourcematerial = 2,
    param = 50063,
    quantity = 10
    },
    [89] =
    {
    sourcematerial = 2,
    param = 50064,
    quantity = 10
    },
    [90] =
    {
    sourcematerial = 2,
    param = 50064,
    quantity = 10
    },
    [91] =
    {
    sourcematerial = 2,
    param = 50065,
    quantity = 10
    },
    [92] =
    {
    sourcematerial = 2,
    param = 50065,
    quantity = 10
    },
    [93] =
    {
    sourcematerial = 2,
    param = 50066,
    quantity = 10
    },
    [94] =
    {
    sourcematerial = 2,
    param = 50067,
    quantity = 10
    },
    [95] =
    {
    sourcematerial = 2,
    param = 50067,
    quantity = 10
    },
    [96] =
    {
    sourcematerial = 2,
    param = 50068,
    quantity = 10
    },
    [97] =
    {
    sourcematerial = 2,
    param = 50069,
    quantity = 10
    },
    [98] =
    {
    sourcematerial = 2,
    param = 50069,
    quantity = 10
    },
    [99] =
    {
    sourcematerial = 2,
    param = 50070,
    quantity = 10
    },
    [100] =
    {
    sourcematerial = 2,
    param = 50070,
    quantity = 10
    },
    [101] =
    {
    sourcematerial = 2,
    param = 50071,
    quantity = 10
    },
    [102] =
    {
    sourcematerial = 2,
    param = 50072,
    quantity = 10
    },
    [103] =
    {
    sourcematerial = 2,
    param = 50072,
    quantity = 10
    },
    [104] =
    {
    sourcematerial = 2,
    param = 50073,
    quantity = 10
    },
    [105] =
    {
    sourcematerial = 2,
    param = 50074,
    quantity = 10
    },
    [106] =
    {
    sourcematerial = 2,
    param = 50075,
    quantity = 10
    }
}
return guildsupplies
