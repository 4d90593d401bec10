local Interservice_maze = 
{
    [1] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 87.48,
    coordinate_z = 89.36
    },
    [2] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 86.87,
    coordinate_z = 78.19
    },
    [3] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 76.07,
    coordinate_z = 41.68
    },
    [4] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 98.5,
    coordinate_z = 102.51
    },
    [5] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 80.12,
    coordinate_z = 55.34
    },
    [6] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 91.35,
    coordinate_z = 63.9
    },
    [7] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 84.66,
    coordinate_z = 71.25
    },
    [8] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 95.2,
    coordinate_z = 48.77
    },
    [9] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 78.41,
    coordinate_z = 96.13
    },
    [10] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 88.93,
    coordinate_z = 59.42
    },
    [11] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 93.07,
    coordinate_z = 84.06
    },
    [12] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 82.58,
    coordinate_z = 67.81
    },
    [13] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 97.14,
    coordinate_z = 92.7
    },
    [14] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 79.86,
    coordinate_z = 52.19
    },
    [15] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 90.27,
    coordinate_z = 75.63
    },
    [16] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 25.92,
    coordinate_z = 23.59
    },
    [17] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 26.29,
    coordinate_z = 24.12
    },
    [18] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 26.66,
    coordinate_z = 24.65
    },
    [19] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 27.03,
    coordinate_z = 25.18
    },
    [20] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 27.4,
    coordinate_z = 25.71
    },
    [21] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 27.77,
    coordinate_z = 26.24
    },
    [22] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 28.14,
    coordinate_z = 26.77
    },
    [23] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 28.51,
    coordinate_z = 27.3
    },
    [24] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 28.88,
    coordinate_z = 27.83
    },
    [25] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 29.25,
    coordinate_z = 28.36
    },
    [26] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 29.62,
    coordinate_z = 28.89
    },
    [27] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 29.99,
    coordinate_z = 29.42
    },
    [28] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 30.36,
    coordinate_z = 29.95
    },
    [29] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 30.73,
    coordinate_z = 30.48
    },
    [30] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 31.1,
    coordinate_z = 31.01
    },
    [31] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 31.47,
    coordinate_z = 31.54
    },
    [32] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 31.84,
    coordinate_z = 32.07
    },
    [33] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 32.21,
    coordinate_z = 32.6
    },
    [34] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 32.58,
    coordinate_z = 33.13
    },
    [35] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 32.95,
    coordinate_z = 33.66
    },
    [36] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 33.32,
    coordinate_z = 34.19
    },
    [37] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 33.69,
    coordinate_z = 34.72
    },
    [38] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 34.06,
    coordinate_z = 35.25
    },
    [39] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 34.43,
    coordinate_z = 35.78
    },
    [40] =
    {
    map = 1,
    type = 15,
    collection_id = 853,
    coordinate_x = 34.8,
    coordinate_z = 36.31
    },
    [41] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 35.17,
    coordinate_z = 36.84
    },
    [42] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 35.54,
    coordinate_z = 37.37
    },
    [43] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 35.91,
    coordinate_z = 37.9
    },
    [44] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 36.28,
    coordinate_z = 38.43
    },
    [45] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 36.65,
    coordinate_z = 38.96
    },
    [46] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 37.02,
    coordinate_z = 39.49
    },
    [47] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 37.39,
    coordinate_z = 40.02
    },
    [48] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 37.76,
    coordinate_z = 40.55
    },
    [49] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 38.13,
    coordinate_z = 41.08
    },
    [50] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 38.5,
    coordinate_z = 41.61
    },
    [51] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 38.87,
    coordinate_z = 42.14
    },
    [52] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 39.24,
    coordinate_z = 42.67
    },
    [53] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 39.61,
    coordinate_z = 43.2
    },
    [54] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 39.98,
    coordinate_z = 43.73
    },
    [55] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 40.35,
    coordinate_z = 44.26
    },
    [56] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 40.72,
    coordinate_z = 44.79
    },
    [57] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 41.09,
    coordinate_z = 45.32
    },
    [58] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 41.46,
    coordinate_z = 45.85
    },
    [59] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 41.83,
    coordinate_z = 46.38
    },
    [60] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 42.2,
    coordinate_z = 46.91
    },
    [61] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 42.57,
    coordinate_z = 47.44
    },
    [62] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 42.94,
    coordinate_z = 47.97
    },
    [63] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 43.31,
    coordinate_z = 48.5
    },
    [64] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 43.68,
    coordinate_z = 49.03
    },
    [65] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 44.05,
    coordinate_z = 49.56
    },
    [66] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 44.42,
    coordinate_z = 50.09
    },
    [67] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 44.79,
    coordinate_z = 50.62
    },
    [68] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 45.16,
    coordinate_z = 51.15
    },
    [69] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 45.53,
    coordinate_z = 51.68
    },
    [70] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 45.9,
    coordinate_z = 52.21
    },
    [71] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 46.27,
    coordinate_z = 52.74
    },
    [72] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 46.64,
    coordinate_z = 53.27
    },
    [73] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 47.01,
    coordinate_z = 53.8
    },
    [74] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 47.38,
    coordinate_z = 54.33
    },
    [75] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 47.75,
    coordinate_z = 54.86
    },
    [76] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 48.12,
    coordinate_z = 55.39
    },
    [77] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 48.49,
    coordinate_z = 55.92
    },
    [78] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 48.86,
    coordinate_z = 56.45
    },
    [79] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 49.23,
    coordinate_z = 56.98
    },
    [80] =
    {
    map = 2,
    type = 15,
    collection_id = 854,
    coordinate_x = 49.6,
    coordinate_z = 57.51
    },
    [81] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 49.97,
    coordinate_z = 58.04
    },
    [82] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 50.34,
    coordinate_z = 58.57
    },
    [83] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 50.71,
    coordinate_z = 59.1
    },
    [84] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 51.08,
    coordinate_z = 59.63
    },
    [85] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 51.45,
    coordinate_z = 60.16
    },
    [86] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 51.82,
    coordinate_z = 60.69
    },
    [87] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 52.19,
    coordinate_z = 61.22
    },
    [88] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 52.56,
    coordinate_z = 61.75
    },
    [89] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 52.93,
    coordinate_z = 62.28
    },
    [90] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 53.3,
    coordinate_z = 62.81
    },
    [91] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 53.67,
    coordinate_z = 63.34
    },
    [92] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 54.04,
    coordinate_z = 63.87
    },
    [93] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 54.41,
    coordinate_z = 64.4
    },
    [94] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 54.78,
    coordinate_z = 64.93
    },
    [95] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 55.15,
    coordinate_z = 65.46
    },
    [96] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 55.52,
    coordinate_z = 65.99
    },
    [97] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 55.89,
    coordinate_z = 66.52
    },
    [98] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 56.26,
    coordinate_z = 67.05
    },
    [99] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 56.63,
    coordinate_z = 67.58
    },
    [100] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 57.0,
    coordinate_z = 68.11
    },
    [101] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 57.37,
    coordinate_z = 68.64
    },
    [102] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 57.74,
    coordinate_z = 69.17
    },
    [103] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 58.11,
    coordinate_z = 69.7
    },
    [104] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 58.48,
    coordinate_z = 70.23
    },
    [105] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 58.85,
    coordinate_z = 70.76
    },
    [106] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 59.22,
    coordinate_z = 71.29
    },
    [107] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 59.59,
    coordinate_z = 71.82
    },
    [108] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 59.96,
    coordinate_z = 72.35
    },
    [109] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 60.33,
    coordinate_z = 72.88
    },
    [110] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 60.7,
    coordinate_z = 73.41
    },
    [111] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 61.07,
    coordinate_z = 73.94
    },
    [112] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 61.44,
    coordinate_z = 74.47
    },
    [113] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 61.81,
    coordinate_z = 75.0
    },
    [114] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 62.18,
    coordinate_z = 75.53
    },
    [115] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 62.55,
    coordinate_z = 76.06
    },
    [116] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 62.92,
    coordinate_z = 76.59
    },
    [117] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 63.29,
    coordinate_z = 77.12
    },
    [118] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 63.66,
    coordinate_z = 77.65
    },
    [119] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 64.03,
    coordinate_z = 78.18
    },
    [120] =
    {
    map = 3,
    type = 15,
    collection_id = 855,
    coordinate_x = 64.4,
    coordinate_z = 78.71
    },
    [121] =
    {
    map = 4,
    type = 15,
    collection_id = 856,
    coordinate_x = 64.77,
    coordinate_z = 79.24
    },
    [122] =
    {
    map = 4,
    type = 15,
    collection_id = 856,
    coordinate_x = 65.14,
    coordinate_z = 79.77
    },
    [123] =
    {
    map = 4,
    type = 15,
    collection_id = 856,
    coordinate_x = 65.51,
    coordinate_z = 80.3
    },
    [124] =
    {
    map = 4,
    type = 15,
    collection_id = 856,
    coordinate_x = 65.88,
    coordinate_z = 80.83
    },
    [125] =
    {
    map = 4,
    type = 15,
    collection_id = 856,
    coordinate_x = 66.25,
    coordinate_z = 81.36
    },
    [126] =
    {
    map = 4,
    type = 15,
    collection_id = 856,
    coordinate_x = 66.62,
    coordinate_z = 81.89
    },
    [127] =
    {
    map = 4,
    type = 15,
    collection_id = 856,
    coordinate_x = 66.99,
    coordinate_z = 82.42
    },
    [128] =
    {
    map = 4,
    type = 15,
    collection_id = 856,
    coordinate_x = 67.36,
    coordinate_z = 82.95
    },
    [129] =
    {
    map = 4,
    type = 15,
    collection_id = 856,
    coordinate_x = 67.73,
    coordinate_z = 83.48
    },
    [130] =
    {
    map = 4,
    type = 15,
    collection_id = 856,
    coordinate_x = 68.1,
    coordinate_z = 84.01
    },
    [131] =
    {
    map = 4,
    type = 15,
    collection_id = 856,
    coordinate_x = 68.47,
    coordinate_z = 84.54
    },
    [132] =
    {
    map = 4,
    type = 15,
    collection_id = 856,
    coordinate_x = 68.84,
    coordinate_z = 85.07
    },
    [133] =
    {
    map = 4,
    type = 15,
    collection_id = 856,
    coordinate_x = 69.21,
    coordinate_z = 85.6
    },
    [134] =
    {
    map = 4,
    type = 15,
    collection_id = 856,
    coordinate_x = 69.58,
    coordinate_z = 86.13
    },
    [135] =
    {
    map = 4,
    type = 15,
    collection_id = 856,
    coordinate_x = 69.95,
    coordinate_z = 86.66
    },
    [136] =
    {
    map = 4,
    type = 15,
    collection_id = 856,
    coordinate_x = 70.32,
    coordinate_z = 87.19
    },
    [137] =
    {
    map = 4,
    type = 15,
    collection_id = 856,
    coordinate_x = 70.69,
    coordinate_z = 87.72
    },
    [138] =
    {
    map = 4,
    type = 15,
    collection_id = 856,
    coordinate_x = 71.06,
    coordinate_z = 88.25
    },
    [139] =
    {
    map = 4,
    type = 15,
    collection_id = 856,
    coordinate_x = 71.43,
    coordinate_z = 88.78
    },
    [140] =
    {
    map = 4,
    type = 15,
    collection_id = 856,
    coordinate_x = 71.8,
    coordinate_z = 89.31
    },
    [141] =
    {
    map = 4,
    type = 15,
    collection_id = 856,
    coordinate_x = 72.17,
    coordinate_z = 89.84
    },
    [142] =
    {
    map = 4,
    type = 15,
    collection_id = 856,
    coordinate_x = 72.54,
    coordinate_z = 90.37
    },
    [143] =
    {
    map = 4,
    type = 15,
    collection_id = 856,
    coordinate_x = 72.91,
    coordinate_z = 90.9
    },
    [144] =
    {
    map = 4,
    type = 15,
    collection_id = 856,
    coordinate_x = 73.28,
    coordinate_z = 91.43
    },
    [145] =
    {
    map = 4,
    type = 15,
    collection_id = 856,
    coordinate_x = 73.65,
    coordinate_z = 91.96
    },
    [146] =
    {
    map = 4,
    type = 15,
    collection_id = 856,
    coordinate_x = 74.02,
    coordinate_z = 92.49
    },
    [147] =
    {
    map = 4,
    type = 15,
    collection_id = 856,
    coordinate_x = 74.39,
    coordinate_z = 93.02
    },
    [148] =
    {
    map = 4,
    type = 15,
    collection_id = 856,
    coordinate_x = 74.76,
    coordinate_z = 93.55
    },
    [149] =
    {
    map = 4,
    type = 15,
    collection_id = 856,
    coordinate_x = 75.13,
    coordinate_z = 94.08
    },
    [150] =
    {
    map = 4,
    type = 15,
    collection_id = 856,
    coordinate_x = 75.5,
    coordinate_z = 94.61
    },
    [151] =
    {
    map = 4,
    type = 15,
    collection_id = 856,
    coordinate_x = 75.87,
    coordinate_z = 95.14
    },
    [152] =
    {
    map = 4,
    type = 15,
    collection_id = 856,
    coordinate_x = 76.24,
    coordinate_z = 95.67
    },
    [153] =
    {
    map = 4,
    type = 15,
    collection_id = 856,
    coordinate_x = 76.61,
    coordinate_z = 96.2
    },
    [154] =
    {
    map = 4,
    type = 15,
    collection_id = 856,
    coordinate_x = 76.98,
    coordinate_z = 96.73
    },
    [155] =
    {
    map = 4,
    type = 15,
    collection_id = 856,
    coordinate_x = 97.47,
    coordinate_z = 81.22
    },
}
return Interservice_maze
