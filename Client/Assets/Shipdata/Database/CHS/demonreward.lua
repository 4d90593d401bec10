local demonreward = 
{
    [1] =
    {
    expreward = 1890,
    waverate = 1
    },
    [2] =
    {
    expreward = 1890,
    waverate = 1.1
    },
    [3] =
    {
    expreward = 1890,
    waverate = 1.2
    },
    [4] =
    {
    expreward = 1890,
    waverate = 1.3
    },
    [5] =
    {
    expreward = 1890,
    waverate = 1.4
    },
    [6] =
    {
    expreward = 1890,
    waverate = 1.5
    },
    [7] =
    {
    expreward = 1890,
    waverate = 1.6
    },
    [8] =
    {
    expreward = 1890,
    waverate = 1.7
    },
    [9] =
    {
    expreward = 1890,
    waverate = 1.8
    },
    [10] =
    {
    expreward = 1890,
    waverate = 1.9
    },
    [11] =
    {
    expreward = 1890,
    waverate = 2
    },
    [12] =
    {
    expreward = 1890,
    waverate = 2.1
    },
    [13] =
    {
    expreward = 1890,
    waverate = 2.2
    },
    [14] =
    {
    expreward = 1890,
    waverate = 2.3
    },
    [15] =
    {
    expreward = 1890,
    waverate = 2.4
    },
    [16] =
    {
    expreward = 1890,
    waverate = 2.5
    },
    [17] =
    {
    expreward = 1890,
    waverate = 2.6
    },
    [18] =
    {
    expreward = 1890,
    waverate = 2.7
    },
    [19] =
    {
    expreward = 1890,
    waverate = 2.8
    },
    [20] =
    {
    expreward = 1890,
    waverate = 2.9
    },
    [21] =
    {
    expreward = 1890,
    waverate = 3
    },
    [22] =
    {
    expreward = 1890,
    waverate = 3.1
    },
    [23] =
    {
    expreward = 1890,
    waverate = 3.2
    },
    [24] =
    {
    expreward = 1890,
    waverate = 3.3
    },
    [25] =
    {
    expreward = 1890,
    waverate = 3.4
    },
    [26] =
    {
    expreward = 1890,
    waverate = 3.5
    },
    [27] =
    {
    expreward = 1890,
    waverate = 3.6
    },
    [28] =
    {
    expreward = 1890,
    waverate = 3.7
    },
    [29] =
    {
    expreward = 1890,
    waverate = 3.8
    },
    [30] =
    {
    expreward = 1890,
    waverate = 3.9
    },
    [31] =
    {
    expreward = 1890,
    waverate = 4
    },
    [32] =
    {
    expreward = 1890,
    waverate = 4.1
    },
    [33] =
    {
    expreward = 2966,
    waverate = 4.2
    },
    [34] =
    {
    expreward = 2966,
    waverate = 4.3
    },
    [35] =
    {
    expreward = 2966,
    waverate = 4.4
    },
    [36] =
    {
    expreward = 2966,
    waverate = 4.5
    },
    [37] =
    {
    expreward = 4590,
    waverate = 4.6
    },
    [38] =
    {
    expreward = 4590,
    waverate = 4.7
    },
    [39] =
    {
    expreward = 4590,
    waverate = 4.8
    },
    [40] =
    {
    expreward = 4590,
    waverate = 4.9
    },
    [41] =
    {
    expreward = 6891,
    waverate = 5
    },
    [42] =
    {
    expreward = 6891,
    waverate = 5.1
    },
    [43] =
    {
    expreward = 6891,
    waverate = 5.2
    },
    [44] =
    {
    expreward = 6891,
    waverate = 5.3
    },
    [45] =
    {
    expreward = 10103,
    waverate = 5.4
    },
    [46] =
    {
    expreward = 10103,
    waverate = 5.5
    },
    [47] =
    {
    expreward = 10103,
    waverate = 5.6
    },
    [48] =
    {
    expreward = 10103,
    waverate = 5.7
    },
    [49] =
    {
    expreward = 14572,
    waverate = 5.8
    },
    [50] =
    {
    expreward = 18606,
    waverate = 5.9
    },
    [51] =
    {
    expreward = 24704,
    waverate = 6
    },
    [52] =
    {
    expreward = 33078,
    waverate = 6.1
    },
    [53] =
    {
    expreward = 38489,
    waverate = 6.19999999999999
    },
    [54] =
    {
    expreward = 39970,
    waverate = 6.29999999999999
    },
    [55] =
    {
    expreward = 39970,
    waverate = 6.39999999999999
    },
    [56] =
    {
    expreward = 41450,
    waverate = 6.49999999999999
    },
    [57] =
    {
    expreward = 41450,
    waverate = 6.59999999999999
    },
    [58] =
    {
    expreward = 42930,
    waverate = 6.69999999999999
    },
    [59] =
    {
    expreward = 42930,
    waverate = 6.79999999999999
    },
    [60] =
    {
    expreward = 44411,
    waverate = 6.89999999999999
    },
    [61] =
    {
    expreward = 45892,
    waverate = 6.99999999999999
    },
    [62] =
    {
    expreward = 47373,
    waverate = 7.09999999999999
    },
    [63] =
    {
    expreward = 48854,
    waverate = 7.19999999999999
    },
    [64] =
    {
    expreward = 50335,
    waverate = 7.29999999999999
    },
    [65] =
    {
    expreward = 51816,
    waverate = 7.39999999999999
    },
    [66] =
    {
    expreward = 53297,
    waverate = 7.49999999999999
    },
    [67] =
    {
    expreward = 54778,
    waverate = 7.59999999999999
    },
    [68] =
    {
    expreward = 56259,
    waverate = 7.69999999999999
    },
    [69] =
    {
    expreward = 57740,
    waverate = 7.79999999999999
    },
    [70] =
    {
    expreward = 59221,
    waverate = 7.89999999999999
    },
    [71] =
    {
    expreward = 60702,
    waverate = 7.99999999999999
    },
    [72] =
    {
    expreward = 62183,
    waverate = 8.09999999999999
    },
    [73] =
    {
    expreward = 63664,
    waverate = 8.19999999999999
    },
    [74] =
    {
    expreward = 65145,
    waverate = 8.29999999999999
    },
    [75] =
    {
    expreward = 66626,
    waverate = 8.39999999999999
    }
}
return demonreward
