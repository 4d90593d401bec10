local petLevelProperty = 
{
    [1] =
    {
    MaxHP = 473,
    PhyDef = 16,
    HolyDef = 16,
    ShadDef = 16,
    EleDef = 16,
    PhycDam = 15,
    HolyDam = 15,
    ShadDam = 15,
    EleDam = 15
    },
    [2] =
    {
    MaxHP = 498,
    PhyDef = 17,
    HolyDef = 17,
    ShadDef = 17,
    EleDef = 17,
    PhycDam = 16,
    HolyDam = 16,
    ShadDam = 16,
    EleDam = 16
    },
    [3] =
    {
    MaxHP = 524,
    PhyDef = 18,
    HolyDef = 18,
    ShadDef = 18,
    EleDef = 18,
    PhycDam = 17,
    HolyDam = 17,
    ShadDam = 17,
    EleDam = 17
    },
    [4] =
    {
    MaxHP = 552,
    PhyDef = 19,
    HolyDef = 19,
    ShadDef = 19,
    EleDef = 19,
    PhycDam = 18,
    HolyDam = 18,
    ShadDam = 18,
    EleDam = 18
    },
    [5] =
    {
    MaxHP = 581,
    PhyDef = 20,
    HolyDef = 20,
    ShadDef = 20,
    EleDef = 20,
    PhycDam = 19,
    HolyDam = 19,
    ShadDam = 19,
    EleDam = 19
    },
    [6] =
    {
    MaxHP = 612,
    PhyDef = 21,
    HolyDef = 21,
    ShadDef = 21,
    EleDef = 21,
    PhycDam = 20,
    HolyDam = 20,
    ShadDam = 20,
    EleDam = 20
    },
    [7] =
    {
    MaxHP = 644,
    PhyDef = 22,
    HolyDef = 22,
    ShadDef = 22,
    EleDef = 22,
    PhycDam = 21,
    HolyDam = 21,
    ShadDam = 21,
    EleDam = 21
    },
    [8] =
    {
    MaxHP = 678,
    PhyDef = 24,
    HolyDef = 24,
    ShadDef = 24,
    EleDef = 24,
    PhycDam = 22,
    HolyDam = 22,
    ShadDam = 22,
    EleDam = 22
    },
    [9] =
    {
    MaxHP = 714,
    PhyDef = 25,
    HolyDef = 25,
    ShadDef = 25,
    EleDef = 25,
    PhycDam = 23,
    HolyDam = 23,
    ShadDam = 23,
    EleDam = 23
    },
    [10] =
    {
    MaxHP = 751,
    PhyDef = 26,
    HolyDef = 26,
    ShadDef = 26,
    EleDef = 26,
    PhycDam = 25,
    HolyDam = 25,
    ShadDam = 25,
    EleDam = 25
    },
    [11] =
    {
    MaxHP = 791,
    PhyDef = 28,
    HolyDef = 28,
    ShadDef = 28,
    EleDef = 28,
    PhycDam = 26,
    HolyDam = 26,
    ShadDam = 26,
    EleDam = 26
    },
    [12] =
    {
    MaxHP = 833,
    PhyDef = 29,
    HolyDef = 29,
    ShadDef = 29,
    EleDef = 29,
    PhycDam = 27,
    HolyDam = 27,
    ShadDam = 27,
    EleDam = 27
    },
    [13] =
    {
    MaxHP = 876,
    PhyDef = 31,
    HolyDef = 31,
    ShadDef = 31,
    EleDef = 31,
    PhycDam = 29,
    HolyDam = 29,
    ShadDam = 29,
    EleDam = 29
    },
    [14] =
    {
    MaxHP = 923,
    PhyDef = 33,
    HolyDef = 33,
    ShadDef = 33,
    EleDef = 33,
    PhycDam = 30,
    HolyDam = 30,
    ShadDam = 30,
    EleDam = 30
    },
    [15] =
    {
    MaxHP = 971,
    PhyDef = 34,
    HolyDef = 34,
    ShadDef = 34,
    EleDef = 34,
    PhycDam = 32,
    HolyDam = 32,
    ShadDam = 32,
    EleDam = 32
    },
    [16] =
    {
    MaxHP = 1022,
    PhyDef = 36,
    HolyDef = 36,
    ShadDef = 36,
    EleDef = 36,
    PhycDam = 34,
    HolyDam = 34,
    ShadDam = 34,
    EleDam = 34
    },
    [17] =
    {
    MaxHP = 1076,
    PhyDef = 38,
    HolyDef = 38,
    ShadDef = 38,
    EleDef = 38,
    PhycDam = 35,
    HolyDam = 35,
    ShadDam = 35,
    EleDam = 35
    },
    [18] =
    {
    MaxHP = 1133,
    PhyDef = 40,
    HolyDef = 40,
    ShadDef = 40,
    EleDef = 40,
    PhycDam = 37,
    HolyDam = 37,
    ShadDam = 37,
    EleDam = 37
    },
    [19] =
    {
    MaxHP = 1192,
    PhyDef = 42,
    HolyDef = 42,
    ShadDef = 42,
    EleDef = 42,
    PhycDam = 39,
    HolyDam = 39,
    ShadDam = 39,
    EleDam = 39
    },
    [20] =
    {
    MaxHP = 1255,
    PhyDef = 44,
    HolyDef = 44,
    ShadDef = 44,
    EleDef = 44,
    PhycDam = 41,
    HolyDam = 41,
    ShadDam = 41,
    EleDam = 41
    },
    [21] =
    {
    MaxHP = 1321,
    PhyDef = 47,
    HolyDef = 47,
    ShadDef = 47,
    EleDef = 47,
    PhycDam = 43,
    HolyDam = 43,
    ShadDam = 43,
    EleDam = 43
    },
    [22] =
    {
    MaxHP = 1391,
    PhyDef = 49,
    HolyDef = 49,
    ShadDef = 49,
    EleDef = 49,
    PhycDam = 46,
    HolyDam = 46,
    ShadDam = 46,
    EleDam = 46
    },
    [23] =
    {
    MaxHP = 1464,
    PhyDef = 52,
    HolyDef = 52,
    ShadDef = 52,
    EleDef = 52,
    PhycDam = 48,
    HolyDam = 48,
    ShadDam = 48,
    EleDam = 48
    },
    [24] =
    {
    MaxHP = 1541,
    PhyDef = 55,
    HolyDef = 55,
    ShadDef = 55,
    EleDef = 55,
    PhycDam = 51,
    HolyDam = 51,
    ShadDam = 51,
    EleDam = 51
    },
    [25] =
    {
    MaxHP = 1622,
    PhyDef = 57,
    HolyDef = 57,
    ShadDef = 57,
    EleDef = 57,
    PhycDam = 53,
    HolyDam = 53,
    ShadDam = 53,
    EleDam = 53
    },
    [26] =
    {
    MaxHP = 1707,
    PhyDef = 60,
    HolyDef = 60,
    ShadDef = 60,
    EleDef = 60,
    PhycDam = 56,
    HolyDam = 56,
    ShadDam = 56,
    EleDam = 56
    },
    [27] =
    {
    MaxHP = 1797,
    PhyDef = 64,
    HolyDef = 64,
    ShadDef = 64,
    EleDef = 64,
    PhycDam = 59,
    HolyDam = 59,
    ShadDam = 59,
    EleDam = 59
    },
    [28] =
    {
    MaxHP = 1892,
    PhyDef = 67,
    HolyDef = 67,
    ShadDef = 67,
    EleDef = 67,
    PhycDam = 62,
    HolyDam = 62,
    ShadDam = 62,
    EleDam = 62
    },
    [29] =
    {
    MaxHP = 1991,
    PhyDef = 71,
    HolyDef = 71,
    ShadDef = 71,
    EleDef = 71,
    PhycDam = 66,
    HolyDam = 66,
    ShadDam = 66,
    EleDam = 66
    },
    [30] =
    {
    MaxHP = 2096,
    PhyDef = 74,
    HolyDef = 74,
    ShadDef = 74,
    EleDef = 74,
    PhycDam = 69,
    HolyDam = 69,
    ShadDam = 69,
    EleDam = 69
    },
    [31] =
    {
    MaxHP = 2207,
    PhyDef = 78,
    HolyDef = 78,
    ShadDef = 78,
    EleDef = 78,
    PhycDam = 73,
    HolyDam = 73,
    ShadDam = 73,
    EleDam = 73
    },
    [32] =
    {
    MaxHP = 2323,
    PhyDef = 82,
    HolyDef = 82,
    ShadDef = 82,
    EleDef = 82,
    PhycDam = 77,
    HolyDam = 77,
    ShadDam = 77,
    EleDam = 77
    },
    [33] =
    {
    MaxHP = 2445,
    PhyDef = 87,
    HolyDef = 87,
    ShadDef = 87,
    EleDef = 87,
    PhycDam = 81,
    HolyDam = 81,
    ShadDam = 81,
    EleDam = 81
    },
    [34] =
    {
    MaxHP = 2574,
    PhyDef = 91,
    HolyDef = 91,
    ShadDef = 91,
    EleDef = 91,
    PhycDam = 85,
    HolyDam = 85,
    ShadDam = 85,
    EleDam = 85
    },
    [35] =
    {
    MaxHP = 2709,
    PhyDef = 96,
    HolyDef = 96,
    ShadDef = 96,
    EleDef = 96,
    PhycDam = 89,
    HolyDam = 89,
    ShadDam = 89,
    EleDam = 89
    },
    [36] =
    {
    MaxHP = 2852,
    PhyDef = 101,
    HolyDef = 101,
    ShadDef = 101,
    EleDef = 101,
    PhycDam = 94,
    HolyDam = 94,
    ShadDam = 94,
    EleDam = 94
    },
    [37] =
    {
    MaxHP = 3002,
    PhyDef = 106,
    HolyDef = 106,
    ShadDef = 106,
    EleDef = 106,
    PhycDam = 99,
    HolyDam = 99,
    ShadDam = 99,
    EleDam = 99
    },
    [38] =
    {
    MaxHP = 3160,
    PhyDef = 112,
    HolyDef = 112,
    ShadDef = 112,
    EleDef = 112,
    PhycDam = 104,
    HolyDam = 104,
    ShadDam = 104,
    EleDam = 104
    },
    [39] =
    {
    MaxHP = 3326,
    PhyDef = 118,
    HolyDef = 118,
    ShadDef = 118,
    EleDef = 118,
    PhycDam = 110,
    HolyDam = 110,
    ShadDam = 110,
    EleDam = 110
    },
    [40] =
    {
    MaxHP = 3501,
    PhyDef = 124,
    HolyDef = 124,
    ShadDef = 124,
    EleDef = 124,
    PhycDam = 116,
    HolyDam = 116,
    ShadDam = 116,
    EleDam = 116
    },
    [41] =
    {
    MaxHP = 3685,
    PhyDef = 131,
    HolyDef = 131,
    ShadDef = 131,
    EleDef = 131,
    PhycDam = 122,
    HolyDam = 122,
    ShadDam = 122,
    EleDam = 122
    },
    [42] =
    {
    MaxHP = 3879,
    PhyDef = 138,
    HolyDef = 138,
    ShadDef = 138,
    EleDef = 138,
    PhycDam = 128,
    HolyDam = 128,
    ShadDam = 128,
    EleDam = 128
    },
    [43] =
    {
    MaxHP = 4084,
    PhyDef = 145,
    HolyDef = 145,
    ShadDef = 145,
    EleDef = 145,
    PhycDam = 135,
    HolyDam = 135,
    ShadDam = 135,
    EleDam = 135
    },
    [44] =
    {
    MaxHP = 4299,
    PhyDef = 152,
    HolyDef = 152,
    ShadDef = 152,
    EleDef = 152,
    PhycDam = 142,
    HolyDam = 142,
    ShadDam = 142,
    EleDam = 142
    },
    [45] =
    {
    MaxHP = 4525,
    PhyDef = 160,
    HolyDef = 160,
    ShadDef = 160,
    EleDef = 160,
    PhycDam = 150,
    HolyDam = 150,
    ShadDam = 150,
    EleDam = 150
    },
    [46] =
    {
    MaxHP = 4763,
    PhyDef = 169,
    HolyDef = 169,
    ShadDef = 169,
    EleDef = 169,
    PhycDam = 157,
    HolyDam = 157,
    ShadDam = 157,
    EleDam = 157
    },
    [47] =
    {
    MaxHP = 5014,
    PhyDef = 178,
    HolyDef = 178,
    ShadDef = 178,
    EleDef = 178,
    PhycDam = 166,
    HolyDam = 166,
    ShadDam = 166,
    EleDam = 166
    },
    [48] =
    {
    MaxHP = 5278,
    PhyDef = 187,
    HolyDef = 187,
    ShadDef = 187,
    EleDef = 187,
    PhycDam = 174,
    HolyDam = 174,
    ShadDam = 174,
    EleDam = 174
    },
    [49] =
    {
    MaxHP = 5555,
    PhyDef = 197,
    HolyDef = 197,
    ShadDef = 197,
    EleDef = 197,
    PhycDam = 184,
    HolyDam = 184,
    ShadDam = 184,
    EleDam = 184
    },
    [50] =
    {
    MaxHP = 5848,
    PhyDef = 207,
    HolyDef = 207,
    ShadDef = 207,
    EleDef = 207,
    PhycDam = 193,
    HolyDam = 193,
    ShadDam = 193,
    EleDam = 193
    },
    [51] =
    {
    MaxHP = 6156,
    PhyDef = 218,
    HolyDef = 218,
    ShadDef = 218,
    EleDef = 218,
    PhycDam = 204,
    HolyDam = 204,
    ShadDam = 204,
    EleDam = 204
    },
    [52] =
    {
    MaxHP = 6480,
    PhyDef = 230,
    HolyDef = 230,
    ShadDef = 230,
    EleDef = 230,
    PhycDam = 214,
    HolyDam = 214,
    ShadDam = 214,
    EleDam = 214
    },
    [53] =
    {
    MaxHP = 6821,
    PhyDef = 242,
    HolyDef = 242,
    ShadDef = 242,
    EleDef = 242,
    PhycDam = 226,
    HolyDam = 226,
    ShadDam = 226,
    EleDam = 226
    },
    [54] =
    {
    MaxHP = 7180,
    PhyDef = 255,
    HolyDef = 255,
    ShadDef = 255,
    EleDef = 255,
    PhycDam = 238,
    HolyDam = 238,
    ShadDam = 238,
    EleDam = 238
    },
    [55] =
    {
    MaxHP = 7557,
    PhyDef = 268,
    HolyDef = 268,
    ShadDef = 268,
    EleDef = 268,
    PhycDam = 250,
    HolyDam = 250,
    ShadDam = 250,
    EleDam = 250
    },
    [56] =
    {
    MaxHP = 7955,
    PhyDef = 282,
    HolyDef = 282,
    ShadDef = 282,
    EleDef = 282,
    PhycDam = 263,
    HolyDam = 263,
    ShadDam = 263,
    EleDam = 263
    },
    [57] =
    {
    MaxHP = 8374,
    PhyDef = 297,
    HolyDef = 297,
    ShadDef = 297,
    EleDef = 297,
    PhycDam = 277,
    HolyDam = 277,
    ShadDam = 277,
    EleDam = 277
    },
    [58] =
    {
    MaxHP = 8815,
    PhyDef = 313,
    HolyDef = 313,
    ShadDef = 313,
    EleDef = 313,
    PhycDam = 292,
    HolyDam = 292,
    ShadDam = 292,
    EleDam = 292
    },
    [59] =
    {
    MaxHP = 9279,
    PhyDef = 329,
    HolyDef = 329,
    ShadDef = 329,
    EleDef = 329,
    PhycDam = 307,
    HolyDam = 307,
    ShadDam = 307,
    EleDam = 307
    },
    [60] =
    {
    MaxHP = 9767,
    PhyDef = 347,
    HolyDef = 347,
    ShadDef = 347,
    EleDef = 347,
    PhycDam = 323,
    HolyDam = 323,
    ShadDam = 323,
    EleDam = 323
    },
    [61] =
    {
    MaxHP = 10281,
    PhyDef = 365,
    HolyDef = 365,
    ShadDef = 365,
    EleDef = 365,
    PhycDam = 341,
    HolyDam = 341,
    ShadDam = 341,
    EleDam = 341
    },
    [62] =
    {
    MaxHP = 10822,
    PhyDef = 384,
    HolyDef = 384,
    ShadDef = 384,
    EleDef = 384,
    PhycDam = 359,
    HolyDam = 359,
    ShadDam = 359,
    EleDam = 359
    },
    [63] =
    {
    MaxHP = 11392,
    PhyDef = 404,
    HolyDef = 404,
    ShadDef = 404,
    EleDef = 404,
    PhycDam = 377,
    HolyDam = 377,
    ShadDam = 377,
    EleDam = 377
    },
    [64] =
    {
    MaxHP = 11991,
    PhyDef = 426,
    HolyDef = 426,
    ShadDef = 426,
    EleDef = 426,
    PhycDam = 397,
    HolyDam = 397,
    ShadDam = 397,
    EleDam = 397
    },
    [65] =
    {
    MaxHP = 12623,
    PhyDef = 448,
    HolyDef = 448,
    ShadDef = 448,
    EleDef = 448,
    PhycDam = 418,
    HolyDam = 418,
    ShadDam = 418,
    EleDam = 418
    },
    [66] =
    {
    MaxHP = 13287,
    PhyDef = 472,
    HolyDef = 472,
    ShadDef = 472,
    EleDef = 472,
    PhycDam = 440,
    HolyDam = 440,
    ShadDam = 440,
    EleDam = 440
    },
    [67] =
    {
    MaxHP = 13986,
    PhyDef = 496,
    HolyDef = 496,
    ShadDef = 496,
    EleDef = 496,
    PhycDam = 464,
    HolyDam = 464,
    ShadDam = 464,
    EleDam = 464
    },
    [68] =
    {
    MaxHP = 14722,
    PhyDef = 523,
    HolyDef = 523,
    ShadDef = 523,
    EleDef = 523,
    PhycDam = 488,
    HolyDam = 488,
    ShadDam = 488,
    EleDam = 488
    },
    [69] =
    {
    MaxHP = 15497,
    PhyDef = 550,
    HolyDef = 550,
    ShadDef = 550,
    EleDef = 550,
    PhycDam = 514,
    HolyDam = 514,
    ShadDam = 514,
    EleDam = 514
    },
    [70] =
    {
    MaxHP = 16313,
    PhyDef = 579,
    HolyDef = 579,
    ShadDef = 579,
    EleDef = 579,
    PhycDam = 541,
    HolyDam = 541,
    ShadDam = 541,
    EleDam = 541
    },
    [71] =
    {
    MaxHP = 17172,
    PhyDef = 610,
    HolyDef = 610,
    ShadDef = 610,
    EleDef = 610,
    PhycDam = 570,
    HolyDam = 570,
    ShadDam = 570,
    EleDam = 570
    },
    [72] =
    {
    MaxHP = 18075,
    PhyDef = 642,
    HolyDef = 642,
    ShadDef = 642,
    EleDef = 642,
    PhycDam = 600,
    HolyDam = 600,
    ShadDam = 600,
    EleDam = 600
    },
    [73] =
    {
    MaxHP = 19027,
    PhyDef = 676,
    HolyDef = 676,
    ShadDef = 676,
    EleDef = 676,
    PhycDam = 631,
    HolyDam = 631,
    ShadDam = 631,
    EleDam = 631
    },
    [74] =
    {
    MaxHP = 20028,
    PhyDef = 711,
    HolyDef = 711,
    ShadDef = 711,
    EleDef = 711,
    PhycDam = 665,
    HolyDam = 665,
    ShadDam = 665,
    EleDam = 665
    },
    [75] =
    {
    MaxHP = 21082,
    PhyDef = 749,
    HolyDef = 749,
    ShadDef = 749,
    EleDef = 749,
    PhycDam = 700,
    HolyDam = 700,
    ShadDam = 700,
    EleDam = 700
    },
    [76] =
    {
    MaxHP = 22192,
    PhyDef = 788,
    HolyDef = 788,
    ShadDef = 788,
    EleDef = 788,
    PhycDam = 737,
    HolyDam = 737,
    ShadDam = 737,
    EleDam = 737
    },
    [77] =
    {
    MaxHP = 23360,
    PhyDef = 830,
    HolyDef = 830,
    ShadDef = 830,
    EleDef = 830,
    PhycDam = 776,
    HolyDam = 776,
    ShadDam = 776,
    EleDam = 776
    },
    [78] =
    {
    MaxHP = 24589,
    PhyDef = 873,
    HolyDef = 873,
    ShadDef = 873,
    EleDef = 873,
    PhycDam = 817,
    HolyDam = 817,
    ShadDam = 817,
    EleDam = 817
    },
    [79] =
    {
    MaxHP = 25884,
    PhyDef = 919,
    HolyDef = 919,
    ShadDef = 919,
    EleDef = 919,
    PhycDam = 860,
    HolyDam = 860,
    ShadDam = 860,
    EleDam = 860
    },
    [80] =
    {
    MaxHP = 27246,
    PhyDef = 968,
    HolyDef = 968,
    ShadDef = 968,
    EleDef = 968,
    PhycDam = 905,
    HolyDam = 905,
    ShadDam = 905,
    EleDam = 905
    },
    [81] =
    {
    MaxHP = 28680,
    PhyDef = 1019,
    HolyDef = 1019,
    ShadDef = 1019,
    EleDef = 1019,
    PhycDam = 953,
    HolyDam = 953,
    ShadDam = 953,
    EleDam = 953
    },
    [82] =
    {
    MaxHP = 30190,
    PhyDef = 1072,
    HolyDef = 1072,
    ShadDef = 1072,
    EleDef = 1072,
    PhycDam = 1003,
    HolyDam = 1003,
    ShadDam = 1003,
    EleDam = 1003
    },
    [83] =
    {
    MaxHP = 31779,
    PhyDef = 1129,
    HolyDef = 1129,
    ShadDef = 1129,
    EleDef = 1129,
    PhycDam = 1056,
    HolyDam = 1056,
    ShadDam = 1056,
    EleDam = 1056
    },
    [84] =
    {
    MaxHP = 33451,
    PhyDef = 1188,
    HolyDef = 1188,
    ShadDef = 1188,
    EleDef = 1188,
    PhycDam = 1112,
    HolyDam = 1112,
    ShadDam = 1112,
    EleDam = 1112
    },
    [85] =
    {
    MaxHP = 35212,
    PhyDef = 1251,
    HolyDef = 1251,
    ShadDef = 1251,
    EleDef = 1251,
    PhycDam = 1171,
    HolyDam = 1171,
    ShadDam = 1171,
    EleDam = 1171
    },
    [86] =
    {
    MaxHP = 37065,
    PhyDef = 1317,
    HolyDef = 1317,
    ShadDef = 1317,
    EleDef = 1317,
    PhycDam = 1233,
    HolyDam = 1233,
    ShadDam = 1233,
    EleDam = 1233
    },
    [87] =
    {
    MaxHP = 39016,
    PhyDef = 1386,
    HolyDef = 1386,
    ShadDef = 1386,
    EleDef = 1386,
    PhycDam = 1298,
    HolyDam = 1298,
    ShadDam = 1298,
    EleDam = 1298
    },
    [88] =
    {
    MaxHP = 41070,
    PhyDef = 1459,
    HolyDef = 1459,
    ShadDef = 1459,
    EleDef = 1459,
    PhycDam = 1366,
    HolyDam = 1366,
    ShadDam = 1366,
    EleDam = 1366
    },
    [89] =
    {
    MaxHP = 43231,
    PhyDef = 1536,
    HolyDef = 1536,
    ShadDef = 1536,
    EleDef = 1536,
    PhycDam = 1438,
    HolyDam = 1438,
    ShadDam = 1438,
    EleDam = 1438
    },
    [90] =
    {
    MaxHP = 45507,
    PhyDef = 1617,
    HolyDef = 1617,
    ShadDef = 1617,
    EleDef = 1617,
    PhycDam = 1514,
    HolyDam = 1514,
    ShadDam = 1514,
    EleDam = 1514
    },
    [91] =
    {
    MaxHP = 47902,
    PhyDef = 1702,
    HolyDef = 1702,
    ShadDef = 1702,
    EleDef = 1702,
    PhycDam = 1594,
    HolyDam = 1594,
    ShadDam = 1594,
    EleDam = 1594
    },
    [92] =
    {
    MaxHP = 50423,
    PhyDef = 1792,
    HolyDef = 1792,
    ShadDef = 1792,
    EleDef = 1792,
    PhycDam = 1678,
    HolyDam = 1678,
    ShadDam = 1678,
    EleDam = 1678
    },
    [93] =
    {
    MaxHP = 53077,
    PhyDef = 1886,
    HolyDef = 1886,
    ShadDef = 1886,
    EleDef = 1886,
    PhycDam = 1767,
    HolyDam = 1767,
    ShadDam = 1767,
    EleDam = 1767
    },
    [94] =
    {
    MaxHP = 55871,
    PhyDef = 1986,
    HolyDef = 1986,
    ShadDef = 1986,
    EleDef = 1986,
    PhycDam = 1860,
    HolyDam = 1860,
    ShadDam = 1860,
    EleDam = 1860
    },
    [95] =
    {
    MaxHP = 58811,
    PhyDef = 2090,
    HolyDef = 2090,
    ShadDef = 2090,
    EleDef = 2090,
    PhycDam = 1958,
    HolyDam = 1958,
    ShadDam = 1958,
    EleDam = 1958
    },
    [96] =
    {
    MaxHP = 61907,
    PhyDef = 2200,
    HolyDef = 2200,
    ShadDef = 2200,
    EleDef = 2200,
    PhycDam = 2062,
    HolyDam = 2062,
    ShadDam = 2062,
    EleDam = 2062
    },
    [97] =
    {
    MaxHP = 65165,
    PhyDef = 2316,
    HolyDef = 2316,
    ShadDef = 2316,
    EleDef = 2316,
    PhycDam = 2171,
    HolyDam = 2171,
    ShadDam = 2171,
    EleDam = 2171
    },
    [98] =
    {
    MaxHP = 68595,
    PhyDef = 2438,
    HolyDef = 2438,
    ShadDef = 2438,
    EleDef = 2438,
    PhycDam = 2285,
    HolyDam = 2285,
    ShadDam = 2285,
    EleDam = 2285
    },
    [99] =
    {
    MaxHP = 72206,
    PhyDef = 2567,
    HolyDef = 2567,
    ShadDef = 2567,
    EleDef = 2567,
    PhycDam = 2406,
    HolyDam = 2406,
    ShadDam = 2406,
    EleDam = 2406
    },
    [100] =
    {
    MaxHP = 76006,
    PhyDef = 2702,
    HolyDef = 2702,
    ShadDef = 2702,
    EleDef = 2702,
    PhycDam = 2533,
    HolyDam = 2533,
    ShadDam = 2533,
    EleDam = 2533
    }
}
return petLevelProperty
