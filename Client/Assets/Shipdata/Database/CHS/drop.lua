local drop = 
{
    [1] =
    {
    dropId = 1,
    dropType = 0,
    dataId = 11,
    probability = 5000,
    min = 1,
    max = 5,
    isbind = 0,
    dropcontrol = 0,
    dropclass = 0
    },
    [2] =
    {
    dropId = 2,
    dropType = 1,
    dataId = 1,
    probability = 5000
    },
    [3] =
    {
    dropId = 2,
    dropType = 1,
    dataId = 2,
    probability = 5000
    },
    [4] =
    {
    dropId = 51,
    dropType = 1,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1,
    isbind = 1
    },
    [5] =
    {
    dropId = 52,
    dropType = 1,
    dataId = 12,
    probability = 10000,
    min = 1,
    max = 1,
    isbind = 1
    },
    [6] =
    {
    dropId = 53,
    dropType = 1,
    dataId = 13,
    probability = 10000,
    min = 1,
    max = 1,
    isbind = 1
    },
    [7] =
    {
    dropId = 54,
    dropType = 1,
    dataId = 14,
    probability = 10000,
    min = 1,
    max = 1,
    isbind = 1
    },
    [8] =
    {
    dropId = 55,
    dropType = 1,
    dataId = 15,
    probability = 10000,
    min = 1,
    max = 1,
    isbind = 1
    },
    [9] =
    {
    dropId = 56,
    dropType = 1,
    dataId = 16,
    probability = 10000,
    min = 1,
    max = 1,
    isbind = 1
    },
    [10] =
    {
    dropId = 57,
    dropType = 1,
    dataId = 17,
    probability = 10000,
    min = 1,
    max = 1,
    isbind = 1
    },
    [11] =
    {
    dropId = 58,
    dropType = 1,
    dataId = 18,
    probability = 10000,
    min = 1,
    max = 1,
    isbind = 1
    },
    [12] =
    {
    dropId = 59,
    dropType = 1,
    dataId = 19,
    probability = 10000,
    min = 1,
    max = 1,
    isbind = 1
    },
    [13] =
    {
    dropId = 60,
    dropType = 1,
    dataId = 20,
    probability = 10000,
    min = 1,
    max = 1,
    isbind = 1
    },
    [14] =
    {
    dropId = 71,
    dropType = 1,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1,
    isbind = 1
    },
    [15] =
    {
    dropId = 300,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [16] =
    {
    dropId = 401,
    dropType = 1,
    dataId = 11,
    probability = 2000,
    min = 1,
    max = 1
    },
    [17] =
    {
    dropId = 401,
    dataId = 11,
    probability = 5000,
    min = 1,
    max = 2
    },
    [18] =
    {
    dropId = 6301,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [19] =
    {
    dropId = 6302,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [20] =
    {
    dropId = 6303,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [21] =
    {
    dropId = 6304,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [22] =
    {
    dropId = 6305,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [23] =
    {
    dropId = 6306,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [24] =
    {
    dropId = 6307,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [25] =
    {
    dropId = 6311,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [26] =
    {
    dropId = 6312,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [27] =
    {
    dropId = 6313,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [28] =
    {
    dropId = 6314,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [29] =
    {
    dropId = 6315,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [30] =
    {
    dropId = 6316,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [31] =
    {
    dropId = 6317,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [32] =
    {
    dropId = 6401,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [33] =
    {
    dropId = 6402,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [34] =
    {
    dropId = 6403,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [35] =
    {
    dropId = 6404,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [36] =
    {
    dropId = 6405,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [37] =
    {
    dropId = 6406,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [38] =
    {
    dropId = 6407,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [39] =
    {
    dropId = 6411,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [40] =
    {
    dropId = 6412,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [41] =
    {
    dropId = 6413,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [42] =
    {
    dropId = 6414,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [43] =
    {
    dropId = 6415,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [44] =
    {
    dropId = 6416,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [45] =
    {
    dropId = 6417,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [46] =
    {
    dropId = 6501,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [47] =
    {
    dropId = 6502,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [48] =
    {
    dropId = 6503,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [49] =
    {
    dropId = 6504,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [50] =
    {
    dropId = 6505,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [51] =
    {
    dropId = 6506,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [52] =
    {
    dropId = 6507,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [53] =
    {
    dropId = 6511,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [54] =
    {
    dropId = 6512,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [55] =
    {
    dropId = 6513,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [56] =
    {
    dropId = 6514,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [57] =
    {
    dropId = 6515,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [58] =
    {
    dropId = 6516,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [59] =
    {
    dropId = 6517,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [60] =
    {
    dropId = 10001,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [61] =
    {
    dropId = 10002,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [62] =
    {
    dropId = 10003,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [63] =
    {
    dropId = 10004,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [64] =
    {
    dropId = 10005,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [65] =
    {
    dropId = 50000,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [66] =
    {
    dropId = 50001,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1
    },
    [3690] =
    {
    dropId = 110022,
    dataId = 225,
    probability = 10000,
    min = 300,
    max = 300,
    isbind = 1
    }
}
return drop
