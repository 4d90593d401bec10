local petreborn = 
{
    [0] =
    {
    reborn = 1,
    star = 1,
    quanlity = 0.6
    },
    [1] =
    {
    reborn = 1.2,
    star = 1.11,
    quanlity = 1.17
    },
    [2] =
    {
    reborn = 1.4,
    star = 1.23,
    quanlity = 1.59
    },
    [3] =
    {
    reborn = 1.6,
    star = 1.36,
    quanlity = 2.16
    },
    [4] =
    {
    reborn = 1.8,
    star = 1.51,
    quanlity = 2.94
    },
    [5] =
    {
    reborn = 2,
    star = 1.67,
    quanlity = 2.94
    },
    [6] =
    {
    reborn = 2.2,
    star = 1.85,
    quanlity = 2.94
    },
    [7] =
    {
    reborn = 2.4,
    star = 2.05,
    quanlity = 2.94
    },
    [8] =
    {
    reborn = 2.6,
    star = 2.27,
    quanlity = 2.94
    },
    [9] =
    {
    reborn = 2.8,
    star = 2.52,
    quanlity = 2.94
    },
    [10] =
    {
    reborn = 3,
    star = 2.79,
    quanlity = 2.94
    },
    [11] =
    {
    reborn = 3.03,
    star = 2.82,
    quanlity = 2.94
    },
    [12] =
    {
    reborn = 3.06,
    star = 2.85,
    quanlity = 2.94
    },
    [13] =
    {
    reborn = 3.09,
    star = 2.88,
    quanlity = 2.94
    },
    [14] =
    {
    reborn = 3.12,
    star = 2.91,
    quanlity = 2.94
    },
    [15] =
    {
    reborn = 3.15,
    star = 2.94,
    quanlity = 2.94
    },
    [16] =
    {
    reborn = 3.18,
    star = 2.97,
    quanlity = 2.94
    },
    [17] =
    {
    reborn = 3.21,
    star = 3,
    quanlity = 2.94
    },
    [18] =
    {
    reborn = 3.24,
    star = 3.03,
    quanlity = 2.94
    },
    [19] =
    {
    reborn = 3.27,
    star = 3.06,
    quanlity = 2.94
    },
    [20] =
    {
    reborn = 3.3,
    star = 3.09,
    quanlity = 2.94
    },
    [21] =
    {
    reborn = 3.33,
    star = 3.12,
    quanlity = 2.94
    },
    [22] =
    {
    reborn = 3.36,
    star = 3.15,
    quanlity = 2.94
    },
    [23] =
    {
    reborn = 3.39,
    star = 3.18,
    quanlity = 2.94
    },
    [24] =
    {
    reborn = 3.42,
    star = 3.21,
    quanlity = 2.94
    },
    [25] =
    {
    reborn = 3.45,
    star = 3.24,
    quanlity = 2.94
    },
    [26] =
    {
    reborn = 3.48,
    star = 3.27,
    quanlity = 2.94
    },
    [27] =
    {
    reborn = 3.51,
    star = 3.3,
    quanlity = 2.94
    },
    [28] =
    {
    reborn = 3.54,
    star = 3.33,
    quanlity = 2.94
    },
    [29] =
    {
    reborn = 3.57,
    star = 3.36,
    quanlity = 2.94
    },
    [30] =
    {
    reborn = 3.6,
    star = 3.39,
    quanlity = 2.94
    },
    [31] =
    {
    reborn = 3.63,
    star = 3.42,
    quanlity = 2.94
    },
    [32] =
    {
    reborn = 3.66,
    star = 3.45,
    quanlity = 2.94
    },
    [33] =
    {
    reborn = 3.69,
    star = 3.48,
    quanlity = 2.94
    },
    [34] =
    {
    reborn = 3.72,
    star = 3.51,
    quanlity = 2.94
    },
    [35] =
    {
    reborn = 3.75,
    star = 3.54,
    quanlity = 2.94
    },
    [36] =
    {
    reborn = 3.78,
    star = 3.57,
    quanlity = 2.94
    },
    [37] =
    {
    reborn = 3.81,
    star = 3.6,
    quanlity = 2.94
    },
    [38] =
    {
    reborn = 3.84,
    star = 3.63,
    quanlity = 2.94
    },
    [39] =
    {
    reborn = 3.87,
    star = 3.66,
    quanlity = 2.94
    },
    [40] =
    {
    reborn = 3.9,
    star = 3.69,
    quanlity = 2.94
    },
    [41] =
    {
    reborn = 3.93,
    star = 3.72,
    quanlity = 2.94
    },
    [42] =
    {
    reborn = 3.96,
    star = 3.75,
    quanlity = 2.94
    },
    [43] =
    {
    reborn = 3.99,
    star = 3.78,
    quanlity = 2.94
    },
    [44] =
    {
    reborn = 4.02,
    star = 3.81,
    quanlity = 2.94
    },
    [45] =
    {
    reborn = 4.05,
    star = 3.84,
    quanlity = 2.94
    },
    [46] =
    {
    reborn = 4.08,
    star = 3.87,
    quanlity = 2.94
    },
    [47] =
    {
    reborn = 4.11,
    star = 3.9,
    quanlity = 2.94
    },
    [48] =
    {
    reborn = 4.14,
    star = 3.93,
    quanlity = 2.94
    },
    [49] =
    {
    reborn = 4.17,
    star = 3.96,
    quanlity = 2.94
    },
    [50] =
    {
    reborn = 4.2,
    star = 3.99,
    quanlity = 2.94
    },
    [51] =
    {
    reborn = 4.23,
    star = 4.02,
    quanlity = 2.94
    },
    [52] =
    {
    reborn = 4.26,
    star = 4.05,
    quanlity = 2.94
    },
    [53] =
    {
    reborn = 4.29,
    star = 4.08,
    quanlity = 2.94
    },
    [54] =
    {
    reborn = 4.32,
    star = 4.11,
    quanlity = 2.94
    },
    [55] =
    {
    reborn = 4.35,
    star = 4.14,
    quanlity = 2.94
    }
}
return petreborn
