local battlepower = 
{
    [1] =
    {
    playerlvpower = 5,
    godpower = 714,
    gempower = 49,
    gemskillpower = 735,
    equipintpower = 198,
    sqpower = 264,
    sqskillpower = 190,
    equipbasepower = 184,
    equipaddpower = 74,
    petlvpower = 353,
    petequippower = 349,
    talentpower1 = 79,
    talentpower2 = 79,
    LegionSkills = 63,
    wingpower = 396,
    fashion = 600
    },
    [2] =
    {
    playerlvpower = 10,
    godpower = 754,
    gempower = 79,
    gemskillpower = 775,
    equipintpower = 210,
    sqpower = 279,
    sqskillpower = 200,
    equipbasepower = 194,
    equipaddpower = 78,
    petlvpower = 373,
    petequippower = 369,
    talentpower1 = 158,
    talentpower2 = 158,
    LegionSkills = 412,
    wingpower = 1365,
    fashion = 600
    },
    [3] =
    {
    playerlvpower = 15,
    godpower = 794,
    gempower = 109,
    gemskillpower = 815,
    equipintpower = 222,
    sqpower = 294,
    sqskillpower = 210,
    equipbasepower = 204,
    equipaddpower = 82,
    petlvpower = 393,
    petequippower = 389,
    talentpower1 = 237,
    talentpower2 = 237,
    LegionSkills = 761,
    wingpower = 2334,
    fashion = 600
    },
    [4] =
    {
    playerlvpower = 20,
    godpower = 834,
    gempower = 139,
    gemskillpower = 855,
    equipintpower = 234,
    sqpower = 309,
    sqskillpower = 220,
    equipbasepower = 214,
    equipaddpower = 86,
    petlvpower = 413,
    petequippower = 409,
    talentpower1 = 316,
    talentpower2 = 316,
    LegionSkills = 1111,
    wingpower = 3303,
    fashion = 600
    },
    [5] =
    {
    playerlvpower = 25,
    godpower = 874,
    gempower = 169,
    gemskillpower = 895,
    equipintpower = 246,
    sqpower = 324,
    sqskillpower = 230,
    equipbasepower = 224,
    equipaddpower = 90,
    petlvpower = 433,
    petequippower = 429,
    talentpower1 = 395,
    talentpower2 = 395,
    LegionSkills = 1460,
    wingpower = 4273,
    fashion = 600
    },
    [6] =
    {
    playerlvpower = 30,
    godpower = 914,
    gempower = 199,
    gemskillpower = 935,
    equipintpower = 258,
    sqpower = 339,
    sqskillpower = 240,
    equipbasepower = 234,
    equipaddpower = 94,
    petlvpower = 453,
    petequippower = 449,
    talentpower1 = 474,
    talentpower2 = 474,
    LegionSkills = 1809,
    wingpower = 5242,
    fashion = 600
    },
    [7] =
    {
    playerlvpower = 35,
    godpower = 954,
    gempower = 229,
    gemskillpower = 975,
    equipintpower = 270,
    sqpower = 354,
    sqskillpower = 250,
    equipbasepower = 244,
    equipaddpower = 98,
    petlvpower = 473,
    petequippower = 469,
    talentpower1 = 553,
    talentpower2 = 553,
    LegionSkills = 2158,
    wingpower = 6211,
    fashion = 600
    },
    [8] =
    {
    playerlvpower = 40,
    godpower = 994,
    gempower = 259,
    gemskillpower = 1015,
    equipintpower = 282,
    sqpower = 369,
    sqskillpower = 260,
    equipbasepower = 254,
    equipaddpower = 102,
    petlvpower = 493,
    petequippower = 489,
    talentpower1 = 632,
    talentpower2 = 632,
    LegionSkills = 2507,
    wingpower = 7180,
    fashion = 600
    },
    [9] =
    {
    playerlvpower = 45,
    godpower = 1034,
    gempower = 289,
    gemskillpower = 1055,
    equipintpower = 294,
    sqpower = 384,
    sqskillpower = 270,
    equipbasepower = 264,
    equipaddpower = 106,
    petlvpower = 513,
    petequippower = 509,
    talentpower1 = 711,
    talentpower2 = 711,
    LegionSkills = 2857,
    wingpower = 8149,
    fashion = 600
    },
    [10] =
    {
    playerlvpower = 50,
    godpower = 1074,
    gempower = 319,
    gemskillpower = 1095,
    equipintpower = 306,
    sqpower = 399,
    sqskillpower = 280,
    equipbasepower = 274,
    equipaddpower = 110,
    petlvpower = 533,
    petequippower = 529,
    talentpower1 = 790,
    talentpower2 = 790,
    LegionSkills = 3206,
    wingpower = 9118,
    fashion = 600
    },
    [11] =
    {
    playerlvpower = 55,
    godpower = 1114,
    gempower = 349,
    gemskillpower = 1135,
    equipintpower = 318,
    sqpower = 414,
    sqskillpower = 290,
    equipbasepower = 284,
    equipaddpower = 114,
    petlvpower = 553,
    petequippower = 549,
    talentpower1 = 869,
    talentpower2 = 869,
    LegionSkills = 3555,
    wingpower = 10087,
    fashion = 600
    },
    [12] =
    {
    playerlvpower = 60,
    godpower = 1154,
    gempower = 379,
    gemskillpower = 1175,
    equipintpower = 330,
    sqpower = 429,
    sqskillpower = 300,
    equipbasepower = 294,
    equipaddpower = 118,
    petlvpower = 573,
    petequippower = 569,
    talentpower1 = 948,
    talentpower2 = 948,
    LegionSkills = 3904,
    wingpower = 11056,
    fashion = 600
    },
    [13] =
    {
    playerlvpower = 65,
    godpower = 1194,
    gempower = 409,
    gemskillpower = 1215,
    equipintpower = 342,
    sqpower = 444,
    sqskillpower = 310,
    equipbasepower = 304,
    equipaddpower = 122,
    petlvpower = 593,
    petequippower = 589,
    talentpower1 = 1027,
    talentpower2 = 1027,
    LegionSkills = 4254,
    wingpower = 12026,
    fashion = 600
    },
    [14] =
    {
    playerlvpower = 70,
    godpower = 1234,
    gempower = 439,
    gemskillpower = 1255,
    equipintpower = 354,
    sqpower = 459,
    sqskillpower = 320,
    equipbasepower = 314,
    equipaddpower = 126,
    petlvpower = 613,
    petequippower = 609,
    talentpower1 = 1106,
    talentpower2 = 1106,
    LegionSkills = 4603,
    wingpower = 12995,
    fashion = 600
    },
    [15] =
    {
    playerlvpower = 75,
    godpower = 1274,
    gempower = 469,
    gemskillpower = 1295,
    equipintpower = 366,
    sqpower = 474,
    sqskillpower = 330,
    equipbasepower = 324,
    equipaddpower = 130,
    petlvpower = 633,
    petequippower = 629,
    talentpower1 = 1185,
    talentpower2 = 1185,
    LegionSkills = 4952,
    wingpower = 13964,
    fashion = 600
    },
    [16] =
    {
    playerlvpower = 80,
    godpower = 1314,
    gempower = 499,
    gemskillpower = 1335,
    equipintpower = 378,
    sqpower = 489,
    sqskillpower = 340,
    equipbasepower = 334,
    equipaddpower = 134,
    petlvpower = 653,
    petequippower = 649,
    talentpower1 = 1264,
    talentpower2 = 1264,
    LegionSkills = 5301,
    wingpower = 14933,
    fashion = 600
    },
    [17] =
    {
    playerlvpower = 85,
    godpower = 1354,
    gempower = 529,
    gemskillpower = 1375,
    equipintpower = 390,
    sqpower = 504,
    sqskillpower = 350,
    equipbasepower = 344,
    equipaddpower = 138,
    petlvpower = 673,
    petequippower = 669,
    talentpower1 = 1343,
    talentpower2 = 1343,
    LegionSkills = 5650,
    wingpower = 15902,
    fashion = 600
    },
    [18] =
    {
    playerlvpower = 90,
    godpower = 1394,
    gempower = 559,
    gemskillpower = 1415,
    equipintpower = 402,
    sqpower = 519,
    sqskillpower = 360,
    equipbasepower = 354,
    equipaddpower = 142,
    petlvpower = 693,
    petequippower = 689,
    talentpower1 = 1422,
    talentpower2 = 1422,
    LegionSkills = 6000,
    wingpower = 16871,
    fashion = 600
    },
    [19] =
    {
    playerlvpower = 95,
    godpower = 1434,
    gempower = 589,
    gemskillpower = 1455,
    equipintpower = 414,
    sqpower = 534,
    sqskillpower = 370,
    equipbasepower = 364,
    equipaddpower = 146,
    petlvpower = 713,
    petequippower = 709,
    talentpower1 = 1501,
    talentpower2 = 1501,
    LegionSkills = 6349,
    wingpower = 17840,
    fashion = 600
    },
    [20] =
    {
    playerlvpower = 100,
    godpower = 1474,
    gempower = 619,
    gemskillpower = 1495,
    equipintpower = 426,
    sqpower = 549,
    sqskillpower = 380,
    equipbasepower = 374,
    equipaddpower = 150,
    petlvpower = 733,
    petequippower = 729,
    talentpower1 = 1580,
    talentpower2 = 1580,
    LegionSkills = 6698,
    wingpower = 18810,
    fashion = 600
    },
    [21] =
    {
    playerlvpower = 105,
    godpower = 1514,
    gempower = 649,
    gemskillpower = 1535,
    equipintpower = 438,
    sqpower = 564,
    sqskillpower = 390,
    equipbasepower = 384,
    equipaddpower = 154,
    petlvpower = 753,
    petequippower = 749,
    talentpower1 = 1659,
    talentpower2 = 1659,
    LegionSkills = 7047,
    wingpower = 19779,
    fashion = 600
    },
    [22] =
    {
    playerlvpower = 110,
    godpower = 1554,
    gempower = 679,
    gemskillpower = 1575,
    equipintpower = 450,
    sqpower = 579,
    sqskillpower = 400,
    equipbasepower = 394,
    equipaddpower = 158,
    petlvpower = 773,
    petequippower = 769,
    talentpower1 = 1738,
    talentpower2 = 1738,
    LegionSkills = 7396,
    wingpower = 20748,
    fashion = 600
    },
    [23] =
    {
    playerlvpower = 115,
    godpower = 1594,
    gempower = 709,
    gemskillpower = 1615,
    equipintpower = 462,
    sqpower = 594,
    sqskillpower = 410,
    equipbasepower = 404,
    equipaddpower = 162,
    petlvpower = 793,
    petequippower = 789,
    talentpower1 = 1817,
    talentpower2 = 1817,
    LegionSkills = 7746,
    wingpower = 21717,
    fashion = 600
    },
    [24] =
    {
    playerlvpower = 120,
    godpower = 1634,
    gempower = 739,
    gemskillpower = 1655,
    equipintpower = 474,
    sqpower = 609,
    sqskillpower = 420,
    equipbasepower = 414,
    equipaddpower = 166,
    petlvpower = 813,
    petequippower = 809,
    talentpower1 = 1896,
    talentpower2 = 1896,
    LegionSkills = 8095,
    wingpower = 22686,
    fashion = 600
    },
    [25] =
    {
    playerlvpower = 125,
    godpower = 1674,
    gempower = 769,
    gemskillpower = 1695,
    equipintpower = 486,
    sqpower = 624,
    sqskillpower = 430,
    equipbasepower = 424,
    equipaddpower = 170,
    petlvpower = 833,
    petequippower = 829,
    talentpower1 = 1975,
    talentpower2 = 1975,
    LegionSkills = 8444,
    wingpower = 23655,
    fashion = 600
    },
    [26] =
    {
    playerlvpower = 130,
    godpower = 1714,
    gempower = 799,
    gemskillpower = 1735,
    equipintpower = 498,
    sqpower = 639,
    sqskillpower = 440,
    equipbasepower = 434,
    equipaddpower = 174,
    petlvpower = 853,
    petequippower = 849,
    talentpower1 = 2054,
    talentpower2 = 2054,
    LegionSkills = 8793,
    wingpower = 24624,
    fashion = 600
    },
    [27] =
    {
    playerlvpower = 135,
    godpower = 1754,
    gempower = 829,
    gemskillpower = 1775,
    equipintpower = 510,
    sqpower = 654,
    sqskillpower = 450,
    equipbasepower = 444,
    equipaddpower = 178,
    petlvpower = 873,
    petequippower = 869,
    talentpower1 = 2133,
    talentpower2 = 2133,
    LegionSkills = 9142,
    wingpower = 25594,
    fashion = 600
    },
    [28] =
    {
    playerlvpower = 140,
    godpower = 1794,
    gempower = 859,
    gemskillpower = 1815,
    equipintpower = 522,
    sqpower = 669,
    sqskillpower = 460,
    equipbasepower = 454,
    equipaddpower = 182,
    petlvpower = 893,
    petequippower = 889,
    talentpower1 = 2212,
    talentpower2 = 2212,
    LegionSkills = 9492,
    wingpower = 26563,
    fashion = 600
    },
    [29] =
    {
    playerlvpower = 145,
    godpower = 1834,
    gempower = 889,
    gemskillpower = 1855,
    equipintpower = 534,
    sqpower = 684,
    sqskillpower = 470,
    equipbasepower = 464,
    equipaddpower = 186,
    petlvpower = 913,
    petequippower = 909,
    talentpower1 = 2291,
    talentpower2 = 2291,
    LegionSkills = 9841,
    wingpower = 27532,
    fashion = 600
    },
    [30] =
    {
    playerlvpower = 150,
    godpower = 1874,
    gempower = 919,
    gemskillpower = 1895,
    equipintpower = 546,
    sqpower = 699,
    sqskillpower = 480,
    equipbasepower = 474,
    equipaddpower = 190,
    petlvpower = 933,
    petequippower = 929,
    talentpower1 = 2370,
    talentpower2 = 2370,
    LegionSkills = 10190,
    wingpower = 28501,
    fashion = 600
    },
    [31] =
    {
    playerlvpower = 155,
    godpower = 1914,
    gempower = 949,
    gemskillpower = 1935,
    equipintpower = 558,
    sqpower = 714,
    sqskillpower = 490,
    equipbasepower = 484,
    equipaddpower = 194,
    petlvpower = 953,
    petequippower = 949,
    talentpower1 = 2449,
    talentpower2 = 2449,
    LegionSkills = 10539,
    wingpower = 29470,
    fashion = 600
    },
    [32] =
    {
    playerlvpower = 160,
    godpower = 1954,
    gempower = 979,
    gemskillpower = 1975,
    equipintpower = 570,
    sqpower = 729,
    sqskillpower = 500,
    equipbasepower = 494,
    equipaddpower = 198,
    petlvpower = 973,
    petequippower = 969,
    talentpower1 = 2528,
    talentpower2 = 2528,
    LegionSkills = 10889,
    wingpower = 30439,
    fashion = 600
    },
    [33] =
    {
    playerlvpower = 165,
    godpower = 1994,
    gempower = 1009,
    gemskillpower = 2015,
    equipintpower = 582,
    sqpower = 744,
    sqskillpower = 510,
    equipbasepower = 504,
    equipaddpower = 202,
    petlvpower = 993,
    petequippower = 989,
    talentpower1 = 2607,
    talentpower2 = 2607,
    LegionSkills = 11238,
    wingpower = 31408,
    fashion = 600
    },
    [34] =
    {
    playerlvpower = 170,
    godpower = 2034,
    gempower = 1039,
    gemskillpower = 2055,
    equipintpower = 594,
    sqpower = 759,
    sqskillpower = 520,
    equipbasepower = 514,
    equipaddpower = 206,
    petlvpower = 1013,
    petequippower = 1009,
    talentpower1 = 2686,
    talentpower2 = 2686,
    LegionSkills = 11587,
    wingpower = 32377,
    fashion = 600
    },
    [35] =
    {
    playerlvpower = 175,
    godpower = 2074,
    gempower = 1069,
    gemskillpower = 2095,
    equipintpower = 606,
    sqpower = 774,
    sqskillpower = 530,
    equipbasepower = 524,
    equipaddpower = 210,
    petlvpower = 1033,
    petequippower = 1029,
    talentpower1 = 2765,
    talentpower2 = 2765,
    LegionSkills = 11936,
    wingpower = 33347,
    fashion = 600
    },
    [36] =
    {
    playerlvpower = 180,
    godpower = 2114,
    gempower = 1099,
    gemskillpower = 2135,
    equipintpower = 618,
    sqpower = 789,
    sqskillpower = 540,
    equipbasepower = 534,
    equipaddpower = 214,
    petlvpower = 1053,
    petequippower = 1049,
    talentpower1 = 2844,
    talentpower2 = 2844,
    LegionSkills = 12285,
    wingpower = 34316,
    fashion = 600
    },
    [37] =
    {
    playerlvpower = 185,
    godpower = 2154,
    gempower = 1129,
    gemskillpower = 2175,
    equipintpower = 630,
    sqpower = 804,
    sqskillpower = 550,
    equipbasepower = 544,
    equipaddpower = 218,
    petlvpower = 1073,
    petequippower = 1069,
    talentpower1 = 2923,
    talentpower2 = 2923,
    LegionSkills = 12635,
    wingpower = 35285,
    fashion = 600
    },
    [38] =
    {
    playerlvpower = 190,
    godpower = 2194,
    gempower = 1159,
    gemskillpower = 2215,
    equipintpower = 642,
    sqpower = 819,
    sqskillpower = 560,
    equipbasepower = 554,
    equipaddpower = 222,
    petlvpower = 1093,
    petequippower = 1089,
    talentpower1 = 3002,
    talentpower2 = 3002,
    LegionSkills = 12984,
    wingpower = 36254,
    fashion = 600
    },
    [39] =
    {
    playerlvpower = 195,
    godpower = 2234,
    gempower = 1189,
    gemskillpower = 2255,
    equipintpower = 654,
    sqpower = 834,
    sqskillpower = 570,
    equipbasepower = 564,
    equipaddpower = 226,
    petlvpower = 1113,
    petequippower = 1109,
    talentpower1 = 3081,
    talentpower2 = 3081,
    LegionSkills = 13333,
    wingpower = 37223,
    fashion = 600
    },
    [40] =
    {
    playerlvpower = 200,
    godpower = 2274,
    gempower = 1219,
    gemskillpower = 2295,
    equipintpower = 666,
    sqpower = 849,
    sqskillpower = 580,
    equipbasepower = 574,
    equipaddpower = 230,
    petlvpower = 1133,
    petequippower = 1129,
    talentpower1 = 3160,
    talentpower2 = 3160,
    LegionSkills = 13682,
    wingpower = 38192,
    fashion = 600
    },
    [41] =
    {
    playerlvpower = 205,
    godpower = 2314,
    gempower = 1249,
    gemskillpower = 2335,
    equipintpower = 678,
    sqpower = 864,
    sqskillpower = 590,
    equipbasepower = 584,
    equipaddpower = 234,
    petlvpower = 1153,
    petequippower = 1149,
    talentpower1 = 3239,
    talentpower2 = 3239,
    LegionSkills = 14031,
    wingpower = 39161,
    fashion = 600
    },
    [42] =
    {
    playerlvpower = 210,
    godpower = 2354,
    gempower = 1279,
    gemskillpower = 2375,
    equipintpower = 690,
    sqpower = 879,
    sqskillpower = 600,
    equipbasepower = 594,
    equipaddpower = 238,
    petlvpower = 1173,
    petequippower = 1169,
    talentpower1 = 3318,
    talentpower2 = 3318,
    LegionSkills = 14381,
    wingpower = 40131,
    fashion = 600
    },
    [43] =
    {
    playerlvpower = 215,
    godpower = 2394,
    gempower = 1309,
    gemskillpower = 2415,
    equipintpower = 702,
    sqpower = 894,
    sqskillpower = 610,
    equipbasepower = 604,
    equipaddpower = 242,
    petlvpower = 1193,
    petequippower = 1189,
    talentpower1 = 3397,
    talentpower2 = 3397,
    LegionSkills = 14730,
    wingpower = 41100,
    fashion = 600
    },
    [44] =
    {
    playerlvpower = 220,
    godpower = 2434,
    gempower = 1339,
    gemskillpower = 2455,
    equipintpower = 714,
    sqpower = 909,
    sqskillpower = 620,
    equipbasepower = 614,
    equipaddpower = 246,
    petlvpower = 1213,
    petequippower = 1209,
    talentpower1 = 3476,
    talentpower2 = 3476,
    LegionSkills = 15079,
    wingpower = 42069,
    fashion = 600
    },
    [45] =
    {
    playerlvpower = 225,
    godpower = 2474,
    gempower = 1369,
    gemskillpower = 2495,
    equipintpower = 726,
    sqpower = 924,
    sqskillpower = 630,
    equipbasepower = 624,
    equipaddpower = 250,
    petlvpower = 1233,
    petequippower = 1229,
    talentpower1 = 3555,
    talentpower2 = 3555,
    LegionSkills = 15428,
    wingpower = 43038,
    fashion = 600
    },
    [46] =
    {
    playerlvpower = 230,
    godpower = 2514,
    gempower = 1399,
    gemskillpower = 2535,
    equipintpower = 738,
    sqpower = 939,
    sqskillpower = 640,
    equipbasepower = 634,
    equipaddpower = 254,
    petlvpower = 1253,
    petequippower = 1249,
    talentpower1 = 3634,
    talentpower2 = 3634,
    LegionSkills = 15777,
    wingpower = 44007,
    fashion = 600
    },
    [47] =
    {
    playerlvpower = 235,
    godpower = 2554,
    gempower = 1429,
    gemskillpower = 2575,
    equipintpower = 750,
    sqpower = 954,
    sqskillpower = 650,
    equipbasepower = 644,
    equipaddpower = 258,
    petlvpower = 1273,
    petequippower = 1269,
    talentpower1 = 3713,
    talentpower2 = 3713,
    LegionSkills = 16127,
    wingpower = 44976,
    fashion = 600
    },
    [48] =
    {
    playerlvpower = 240,
    godpower = 2594,
    gempower = 1459,
    gemskillpower = 2615,
    equipintpower = 762,
    sqpower = 969,
    sqskillpower = 660,
    equipbasepower = 654,
    equipaddpower = 262,
    petlvpower = 1293,
    petequippower = 1289,
    talentpower1 = 3792,
    talentpower2 = 3792,
    LegionSkills = 16476,
    wingpower = 45945,
    fashion = 600
    },
    [49] =
    {
    playerlvpower = 245,
    godpower = 2634,
    gempower = 1489,
    gemskillpower = 2655,
    equipintpower = 774,
    sqpower = 984,
    sqskillpower = 670,
    equipbasepower = 664,
    equipaddpower = 266,
    petlvpower = 1313,
    petequippower = 1309,
    talentpower1 = 3871,
    talentpower2 = 3871,
    LegionSkills = 16825,
    wingpower = 46915,
    fashion = 600
    },
    [50] =
    {
    playerlvpower = 250,
    godpower = 2674,
    gempower = 1519,
    gemskillpower = 2695,
    equipintpower = 786,
    sqpower = 999,
    sqskillpower = 680,
    equipbasepower = 674,
    equipaddpower = 270,
    petlvpower = 1333,
    petequippower = 1329,
    talentpower1 = 3950,
    talentpower2 = 3950,
    LegionSkills = 17174,
    wingpower = 47884,
    fashion = 600
    },
    [51] =
    {
    playerlvpower = 255,
    godpower = 2714,
    gempower = 1549,
    gemskillpower = 2735,
    equipintpower = 798,
    sqpower = 1014,
    sqskillpower = 690,
    equipbasepower = 684,
    equipaddpower = 274,
    petlvpower = 1353,
    petequippower = 1349,
    talentpower1 = 4029,
    talentpower2 = 4029,
    LegionSkills = 17524,
    wingpower = 48853,
    fashion = 600
    },
    [52] =
    {
    playerlvpower = 260,
    godpower = 2754,
    gempower = 1579,
    gemskillpower = 2775,
    equipintpower = 810,
    sqpower = 1029,
    sqskillpower = 700,
    equipbasepower = 694,
    equipaddpower = 278,
    petlvpower = 1373,
    petequippower = 1369,
    talentpower1 = 4108,
    talentpower2 = 4108,
    LegionSkills = 17873,
    wingpower = 49822,
    fashion = 600
    },
    [53] =
    {
    playerlvpower = 265,
    godpower = 2794,
    gempower = 1609,
    gemskillpower = 2815,
    equipintpower = 822,
    sqpower = 1044,
    sqskillpower = 710,
    equipbasepower = 704,
    equipaddpower = 282,
    petlvpower = 1393,
    petequippower = 1389,
    talentpower1 = 4187,
    talentpower2 = 4187,
    LegionSkills = 18222,
    wingpower = 50791,
    fashion = 600
    },
    [54] =
    {
    playerlvpower = 270,
    godpower = 2834,
    gempower = 1639,
    gemskillpower = 2855,
    equipintpower = 834,
    sqpower = 1059,
    sqskillpower = 720,
    equipbasepower = 714,
    equipaddpower = 286,
    petlvpower = 1413,
    petequippower = 1409,
    talentpower1 = 4266,
    talentpower2 = 4266,
    LegionSkills = 18571,
    wingpower = 51760,
    fashion = 600
    },
    [55] =
    {
    playerlvpower = 275,
    godpower = 2874,
    gempower = 1669,
    gemskillpower = 2895,
    equipintpower = 846,
    sqpower = 1074,
    sqskillpower = 730,
    equipbasepower = 724,
    equipaddpower = 290,
    petlvpower = 1433,
    petequippower = 1429,
    talentpower1 = 4345,
    talentpower2 = 4345,
    LegionSkills = 18920,
    wingpower = 52729,
    fashion = 600
    },
    [56] =
    {
    playerlvpower = 280,
    godpower = 2914,
    gempower = 1699,
    gemskillpower = 2935,
    equipintpower = 858,
    sqpower = 1089,
    sqskillpower = 740,
    equipbasepower = 734,
    equipaddpower = 294,
    petlvpower = 1453,
    petequippower = 1449,
    talentpower1 = 4424,
    talentpower2 = 4424,
    LegionSkills = 19270,
    wingpower = 53698,
    fashion = 600
    },
    [57] =
    {
    playerlvpower = 285,
    godpower = 2954,
    gempower = 1729,
    gemskillpower = 2975,
    equipintpower = 870,
    sqpower = 1104,
    sqskillpower = 750,
    equipbasepower = 744,
    equipaddpower = 298,
    petlvpower = 1473,
    petequippower = 1469,
    talentpower1 = 4503,
    talentpower2 = 4503,
    LegionSkills = 19619,
    wingpower = 54668,
    fashion = 600
    },
    [58] =
    {
    playerlvpower = 290,
    godpower = 2994,
    gempower = 1759,
    gemskillpower = 3015,
    equipintpower = 882,
    sqpower = 1119,
    sqskillpower = 760,
    equipbasepower = 754,
    equipaddpower = 302,
    petlvpower = 1493,
    petequippower = 1489,
    talentpower1 = 4582,
    talentpower2 = 4582,
    LegionSkills = 19968,
    wingpower = 55637,
    fashion = 600
    },
    [59] =
    {
    playerlvpower = 295,
    godpower = 3034,
    gempower = 1789,
    gemskillpower = 3055,
    equipintpower = 894,
    sqpower = 1134,
    sqskillpower = 770,
    equipbasepower = 764,
    equipaddpower = 306,
    petlvpower = 1513,
    petequippower = 1509,
    talentpower1 = 4661,
    talentpower2 = 4661,
    LegionSkills = 20317,
    wingpower = 56606,
    fashion = 600
    },
    [60] =
    {
    playerlvpower = 300,
    godpower = 3074,
    gempower = 1819,
    gemskillpower = 3095,
    equipintpower = 906,
    sqpower = 1149,
    sqskillpower = 780,
    equipbasepower = 774,
    equipaddpower = 310,
    petlvpower = 1533,
    petequippower = 1529,
    talentpower1 = 4740,
    talentpower2 = 4740,
    LegionSkills = 20666,
    wingpower = 57575,
    fashion = 600
    },
    [61] =
    {
    playerlvpower = 305,
    godpower = 3114,
    gempower = 1849,
    gemskillpower = 3135,
    equipintpower = 918,
    sqpower = 1164,
    sqskillpower = 790,
    equipbasepower = 784,
    equipaddpower = 314,
    petlvpower = 1553,
    petequippower = 1549,
    talentpower1 = 4819,
    talentpower2 = 4819,
    LegionSkills = 21016,
    wingpower = 58544,
    fashion = 600
    },
    [62] =
    {
    playerlvpower = 310,
    godpower = 3154,
    gempower = 1879,
    gemskillpower = 3175,
    equipintpower = 930,
    sqpower = 1179,
    sqskillpower = 800,
    equipbasepower = 794,
    equipaddpower = 318,
    petlvpower = 1573,
    petequippower = 1569,
    talentpower1 = 4898,
    talentpower2 = 4898,
    LegionSkills = 21365,
    wingpower = 59513,
    fashion = 600
    },
    [63] =
    {
    playerlvpower = 315,
    godpower = 3194,
    gempower = 1909,
    gemskillpower = 3215,
    equipintpower = 942,
    sqpower = 1194,
    sqskillpower = 810,
    equipbasepower = 804,
    equipaddpower = 322,
    petlvpower = 1593,
    petequippower = 1589,
    talentpower1 = 4977,
    talentpower2 = 4977,
    LegionSkills = 21714,
    wingpower = 60482,
    fashion = 600
    },
    [64] =
    {
    playerlvpower = 320,
    godpower = 3234,
    gempower = 1939,
    gemskillpower = 3255,
    equipintpower = 954,
    sqpower = 1209,
    sqskillpower = 820,
    equipbasepower = 814,
    equipaddpower = 326,
    petlvpower = 1613,
    petequippower = 1609,
    talentpower1 = 5056,
    talentpower2 = 5056,
    LegionSkills = 22063,
    wingpower = 61452,
    fashion = 600
    },
    [65] =
    {
    playerlvpower = 325,
    godpower = 3274,
    gempower = 1969,
    gemskillpower = 3295,
    equipintpower = 966,
    sqpower = 1224,
    sqskillpower = 830,
    equipbasepower = 824,
    equipaddpower = 330,
    petlvpower = 1633,
    petequippower = 1629,
    talentpower1 = 5135,
    talentpower2 = 5135,
    LegionSkills = 22413,
    wingpower = 62421,
    fashion = 600
    },
    [66] =
    {
    playerlvpower = 330,
    godpower = 3314,
    gempower = 1999,
    gemskillpower = 3335,
    equipintpower = 978,
    sqpower = 1239,
    sqskillpower = 840,
    equipbasepower = 834,
    equipaddpower = 334,
    petlvpower = 1653,
    petequippower = 1649,
    talentpower1 = 5214,
    talentpower2 = 5214,
    LegionSkills = 22762,
    wingpower = 63390,
    fashion = 600
    },
    [67] =
    {
    playerlvpower = 335,
    godpower = 3354,
    gempower = 2029,
    gemskillpower = 3375,
    equipintpower = 990,
    sqpower = 1254,
    sqskillpower = 850,
    equipbasepower = 844,
    equipaddpower = 338,
    petlvpower = 1673,
    petequippower = 1669,
    talentpower1 = 5293,
    talentpower2 = 5293,
    LegionSkills = 23111,
    wingpower = 64359,
    fashion = 600
    },
    [68] =
    {
    playerlvpower = 340,
    godpower = 3394,
    gempower = 2059,
    gemskillpower = 3415,
    equipintpower = 1002,
    sqpower = 1269,
    sqskillpower = 860,
    equipbasepower = 854,
    equipaddpower = 342,
    petlvpower = 1693,
    petequippower = 1689,
    talentpower1 = 5372,
    talentpower2 = 5372,
    LegionSkills = 23460,
    wingpower = 65328,
    fashion = 600
    },
    [69] =
    {
    playerlvpower = 345,
    godpower = 3434,
    gempower = 2089,
    gemskillpower = 3455,
    equipintpower = 1014,
    sqpower = 1284,
    sqskillpower = 870,
    equipbasepower = 864,
    equipaddpower = 346,
    petlvpower = 1713,
    petequippower = 1709,
    talentpower1 = 5451,
    talentpower2 = 5451,
    LegionSkills = 23809,
    wingpower = 66297,
    fashion = 600
    },
    [70] =
    {
    playerlvpower = 350,
    godpower = 3474,
    gempower = 2119,
    gemskillpower = 3495,
    equipintpower = 1026,
    sqpower = 1299,
    sqskillpower = 880,
    equipbasepower = 874,
    equipaddpower = 350,
    petlvpower = 1733,
    petequippower = 1729,
    talentpower1 = 5530,
    talentpower2 = 5530,
    LegionSkills = 24159,
    wingpower = 67266,
    fashion = 600
    },
    [71] =
    {
    playerlvpower = 355,
    godpower = 3514,
    gempower = 2149,
    gemskillpower = 3535,
    equipintpower = 1038,
    sqpower = 1314,
    sqskillpower = 890,
    equipbasepower = 884,
    equipaddpower = 354,
    petlvpower = 1753,
    petequippower = 1749,
    talentpower1 = 5609,
    talentpower2 = 5609,
    LegionSkills = 24508,
    wingpower = 68235,
    fashion = 600
    },
    [72] =
    {
    playerlvpower = 360,
    godpower = 3554,
    gempower = 2179,
    gemskillpower = 3575,
    equipintpower = 1050,
    sqpower = 1329,
    sqskillpower = 900,
    equipbasepower = 894,
    equipaddpower = 358,
    petlvpower = 1773,
    petequippower = 1769,
    talentpower1 = 5688,
    talentpower2 = 5688,
    LegionSkills = 24857,
    wingpower = 69205,
    fashion = 600
    },
    [73] =
    {
    playerlvpower = 365,
    godpower = 3594,
    gempower = 2209,
    gemskillpower = 3615,
    equipintpower = 1062,
    sqpower = 1344,
    sqskillpower = 910,
    equipbasepower = 904,
    equipaddpower = 362,
    petlvpower = 1793,
    petequippower = 1789,
    talentpower1 = 5767,
    talentpower2 = 5767,
    LegionSkills = 25206,
    wingpower = 70174,
    fashion = 600
    },
    [74] =
    {
    playerlvpower = 370,
    godpower = 3634,
    gempower = 2239,
    gemskillpower = 3655,
    equipintpower = 1074,
    sqpower = 1359,
    sqskillpower = 920,
    equipbasepower = 914,
    equipaddpower = 366,
    petlvpower = 1813,
    petequippower = 1809,
    talentpower1 = 5846,
    talentpower2 = 5846,
    LegionSkills = 25555,
    wingpower = 71143,
    fashion = 600
    },
    [75] =
    {
    playerlvpower = 375,
    godpower = 3674,
    gempower = 2269,
    gemskillpower = 3695,
    equipintpower = 1086,
    sqpower = 1374,
    sqskillpower = 930,
    equipbasepower = 924,
    equipaddpower = 370,
    petlvpower = 1833,
    petequippower = 1829,
    talentpower1 = 5925,
    talentpower2 = 5925,
    LegionSkills = 25905,
    wingpower = 72112,
    fashion = 600
    },
    [76] =
    {
    playerlvpower = 380,
    godpower = 3714,
    gempower = 2299,
    gemskillpower = 3735,
    equipintpower = 1098,
    sqpower = 1389,
    sqskillpower = 940,
    equipbasepower = 934,
    equipaddpower = 374,
    petlvpower = 1853,
    talentpower1 = 6004,
    talentpower2 = 6004,
    LegionSkills = 26254,
    wingpower = 73081,
    fashion = 600
    },
    [77] =
    {
    playerlvpower = 385,
    godpower = 3754,
    gempower = 2329,
    gemskillpower = 3775,
    equipintpower = 1110,
    sqpower = 1404,
    sqskillpower = 950,
    equipbasepower = 944,
    equipaddpower = 378,
    petlvpower = 1873,
    talentpower1 = 6083,
    talentpower2 = 6083,
    LegionSkills = 26603,
    wingpower = 74050,
    fashion = 600
    },
    [78] =
    {
    playerlvpower = 390,
    godpower = 3794,
    gempower = 2359,
    gemskillpower = 3815,
    equipintpower = 1122,
    sqpower = 1419,
    sqskillpower = 960,
    equipbasepower = 954,
    equipaddpower = 382,
    petlvpower = 1893,
    talentpower1 = 6162,
    talentpower2 = 6162,
    LegionSkills = 26952,
    wingpower = 75019,
    fashion = 600
    },
    [79] =
    {
    playerlvpower = 395,
    godpower = 3834,
    gempower = 2389,
    gemskillpower = 3855,
    equipintpower = 1134,
    sqpower = 1434,
    sqskillpower = 970,
    equipbasepower = 964,
    equipaddpower = 386,
    petlvpower = 1913,
    talentpower1 = 6241,
    talentpower2 = 6241,
    LegionSkills = 27301,
    wingpower = 75989,
    fashion = 600
    },
    [80] =
    {
    playerlvpower = 400,
    godpower = 3874,
    gempower = 2419,
    gemskillpower = 3895,
    equipintpower = 1146,
    sqpower = 1449,
    sqskillpower = 980,
    equipbasepower = 974,
    equipaddpower = 390,
    petlvpower = 1933,
    talentpower1 = 6320,
    talentpower2 = 6320,
    LegionSkills = 27651,
    wingpower = 76958,
    fashion = 600
    },
    [81] =
    {
    playerlvpower = 405,
    godpower = 3914,
    gempower = 2449,
    gemskillpower = 3935,
    equipintpower = 1158,
    sqpower = 1464,
    sqskillpower = 990,
    equipbasepower = 984,
    equipaddpower = 394,
    petlvpower = 1953,
    talentpower1 = 6399,
    talentpower2 = 6399,
    LegionSkills = 28000,
    wingpower = 77927,
    fashion = 600
    },
    [82] =
    {
    playerlvpower = 410,
    godpower = 3954,
    gempower = 2479,
    gemskillpower = 3975,
    equipintpower = 1170,
    sqpower = 1479,
    sqskillpower = 1000,
    equipbasepower = 994,
    equipaddpower = 398,
    petlvpower = 1973,
    talentpower1 = 6478,
    talentpower2 = 6478,
    LegionSkills = 28349,
    wingpower = 78896,
    fashion = 600
    },
    [83] =
    {
    playerlvpower = 415,
    godpower = 3994,
    gempower = 2509,
    gemskillpower = 4015,
    equipintpower = 1182,
    sqpower = 1494,
    sqskillpower = 1010,
    equipbasepower = 1004,
    equipaddpower = 402,
    petlvpower = 1993,
    talentpower1 = 6557,
    talentpower2 = 6557,
    LegionSkills = 28698,
    wingpower = 79865,
    fashion = 600
    },
    [84] =
    {
    playerlvpower = 420,
    godpower = 4034,
    gempower = 2539,
    gemskillpower = 4055,
    equipintpower = 1194,
    sqpower = 1509,
    sqskillpower = 1020,
    equipbasepower = 1014,
    equipaddpower = 406,
    petlvpower = 2013,
    talentpower1 = 6636,
    talentpower2 = 6636,
    LegionSkills = 29048,
    wingpower = 80834,
    fashion = 600
    },
    [85] =
    {
    playerlvpower = 425,
    godpower = 4074,
    gempower = 2569,
    gemskillpower = 4095,
    equipintpower = 1206,
    sqpower = 1524,
    sqskillpower = 1030,
    equipbasepower = 1024,
    equipaddpower = 410,
    petlvpower = 2033,
    talentpower1 = 6715,
    talentpower2 = 6715,
    LegionSkills = 29397,
    wingpower = 81803,
    fashion = 600
    },
    [86] =
    {
    playerlvpower = 430,
    godpower = 4114,
    gempower = 2599,
    gemskillpower = 4135,
    equipintpower = 1218,
    sqpower = 1539,
    sqskillpower = 1040,
    equipbasepower = 1034,
    equipaddpower = 414,
    petlvpower = 2053,
    talentpower1 = 6794,
    talentpower2 = 6794,
    LegionSkills = 29746,
    wingpower = 82773,
    fashion = 600
    },
    [87] =
    {
    playerlvpower = 435,
    godpower = 4154,
    gempower = 2629,
    gemskillpower = 4175,
    equipintpower = 1230,
    sqpower = 1554,
    sqskillpower = 1050,
    equipbasepower = 1044,
    equipaddpower = 418,
    petlvpower = 2073,
    talentpower1 = 6873,
    talentpower2 = 6873,
    LegionSkills = 30095,
    wingpower = 83742,
    fashion = 600
    },
    [88] =
    {
    playerlvpower = 440,
    godpower = 4194,
    gempower = 2659,
    gemskillpower = 4215,
    equipintpower = 1242,
    sqpower = 1569,
    sqskillpower = 1060,
    equipbasepower = 1054,
    equipaddpower = 422,
    petlvpower = 2093,
    talentpower1 = 6952,
    talentpower2 = 6952,
    LegionSkills = 30444,
    wingpower = 84711,
    fashion = 600
    },
    [89] =
    {
    playerlvpower = 445,
    godpower = 4234,
    gempower = 2689,
    gemskillpower = 4255,
    equipintpower = 1254,
    sqpower = 1584,
    sqskillpower = 1070,
    equipbasepower = 1064,
    equipaddpower = 426,
    petlvpower = 2113,
    talentpower1 = 7031,
    talentpower2 = 7031,
    LegionSkills = 30794,
    wingpower = 85680,
    fashion = 600
    },
    [90] =
    {
    playerlvpower = 450,
    godpower = 4274,
    gempower = 2719,
    gemskillpower = 4295,
    equipintpower = 1266,
    sqpower = 1599,
    sqskillpower = 1080,
    equipbasepower = 1074,
    equipaddpower = 430,
    petlvpower = 2133,
    talentpower1 = 7110,
    talentpower2 = 7110,
    LegionSkills = 31143,
    wingpower = 86649,
    fashion = 600
    },
    [91] =
    {
    playerlvpower = 455,
    godpower = 4314,
    gempower = 2749,
    gemskillpower = 4335,
    equipintpower = 1278,
    sqpower = 1614,
    sqskillpower = 1090,
    equipbasepower = 1084,
    equipaddpower = 434,
    petlvpower = 2153,
    talentpower1 = 7189,
    talentpower2 = 7189,
    LegionSkills = 31492,
    wingpower = 87618,
    fashion = 600
    },
    [92] =
    {
    playerlvpower = 460,
    godpower = 4354,
    gempower = 2779,
    gemskillpower = 4375,
    equipintpower = 1290,
    sqpower = 1629,
    sqskillpower = 1100,
    equipbasepower = 1094,
    equipaddpower = 438,
    petlvpower = 2173,
    talentpower1 = 7268,
    talentpower2 = 7268,
    LegionSkills = 31841,
    wingpower = 88587,
    fashion = 600
    },
    [93] =
    {
    playerlvpower = 465,
    godpower = 4394,
    gempower = 2809,
    gemskillpower = 4415,
    equipintpower = 1302,
    sqpower = 1644,
    sqskillpower = 1110,
    equipbasepower = 1104,
    equipaddpower = 442,
    petlvpower = 2193,
    talentpower1 = 7347,
    talentpower2 = 7347,
    LegionSkills = 32190,
    wingpower = 89556,
    fashion = 600
    },
    [94] =
    {
    playerlvpower = 470,
    godpower = 4434,
    gempower = 2839,
    gemskillpower = 4455,
    equipintpower = 1314,
    sqpower = 1659,
    sqskillpower = 1120,
    equipbasepower = 1114,
    equipaddpower = 446,
    petlvpower = 2213,
    talentpower1 = 7426,
    talentpower2 = 7426,
    LegionSkills = 32540,
    wingpower = 90526,
    fashion = 600
    },
    [95] =
    {
    playerlvpower = 475,
    godpower = 4474,
    gempower = 2869,
    gemskillpower = 4495,
    equipintpower = 1326,
    sqpower = 1674,
    sqskillpower = 1130,
    equipbasepower = 1124,
    equipaddpower = 450,
    petlvpower = 2233,
    talentpower1 = 7505,
    talentpower2 = 7505,
    LegionSkills = 32889,
    wingpower = 91495,
    fashion = 600
    },
    [96] =
    {
    playerlvpower = 480,
    godpower = 4514,
    gempower = 2899,
    gemskillpower = 4535,
    equipintpower = 1338,
    sqpower = 1689,
    sqskillpower = 1140,
    equipbasepower = 1134,
    equipaddpower = 454,
    petlvpower = 2253,
    talentpower1 = 7584,
    talentpower2 = 7584,
    LegionSkills = 33238,
    wingpower = 92464,
    fashion = 600
    },
    [97] =
    {
    playerlvpower = 485,
    godpower = 4554,
    gempower = 2929,
    gemskillpower = 4575,
    equipintpower = 1350,
    sqpower = 1704,
    sqskillpower = 1150,
    equipbasepower = 1144,
    equipaddpower = 458,
    petlvpower = 2273,
    talentpower1 = 7663,
    talentpower2 = 7663,
    LegionSkills = 33587,
    wingpower = 93433,
    fashion = 600
    },
    [98] =
    {
    playerlvpower = 490,
    godpower = 4594,
    gempower = 2959,
    gemskillpower = 4615,
    equipintpower = 1362,
    sqpower = 1719,
    sqskillpower = 1160,
    equipbasepower = 1154,
    equipaddpower = 462,
    petlvpower = 2293,
    talentpower1 = 7742,
    talentpower2 = 7742,
    LegionSkills = 33936,
    wingpower = 94402,
    fashion = 600
    },
    [99] =
    {
    playerlvpower = 495,
    godpower = 4634,
    gempower = 2989,
    gemskillpower = 4655,
    equipintpower = 1374,
    sqpower = 1734,
    sqskillpower = 1170,
    equipbasepower = 1164,
    equipaddpower = 466,
    petlvpower = 2313,
    talentpower1 = 7821,
    talentpower2 = 7821,
    LegionSkills = 34286,
    wingpower = 95371,
    fashion = 600
    },
    [100] =
    {
    playerlvpower = 500,
    godpower = 4674,
    gempower = 3019,
    gemskillpower = 4695,
    equipintpower = 1386,
    sqpower = 1749,
    sqskillpower = 1180,
    equipbasepower = 1174,
    equipaddpower = 470,
    petlvpower = 2333,
    talentpower1 = 7900,
    talentpower2 = 7900,
    LegionSkills = 34635,
    wingpower = 96340,
    fashion = 600
    },
    [101] =
    {
    godpower = 4714,
    gempower = 3049,
    gemskillpower = 4735,
    equipintpower = 1398,
    sqpower = 1764,
    sqskillpower = 1190,
    talentpower1 = 7979,
    talentpower2 = 7979,
    LegionSkills = 34984,
    wingpower = 97310,
    fashion = 600
    },
    [102] =
    {
    godpower = 4754,
    gempower = 3079,
    gemskillpower = 4775,
    equipintpower = 1410,
    sqpower = 1779,
    sqskillpower = 1200,
    talentpower1 = 8058,
    talentpower2 = 8058,
    LegionSkills = 35333,
    wingpower = 98279,
    fashion = 600
    },
    [103] =
    {
    godpower = 4794,
    gempower = 3109,
    gemskillpower = 4815,
    equipintpower = 1422,
    sqpower = 1794,
    sqskillpower = 1210,
    talentpower1 = 8137,
    talentpower2 = 8137,
    LegionSkills = 35683,
    wingpower = 99248,
    fashion = 600
    },
    [104] =
    {
    godpower = 4834,
    gempower = 3139,
    gemskillpower = 4855,
    equipintpower = 1434,
    sqpower = 1809,
    sqskillpower = 1220,
    talentpower1 = 8216,
    talentpower2 = 8216,
    LegionSkills = 36032,
    wingpower = 100217,
    fashion = 600
    },
    [105] =
    {
    godpower = 4874,
    gempower = 3169,
    gemskillpower = 4895,
    equipintpower = 1446,
    sqpower = 1824,
    sqskillpower = 1230,
    talentpower1 = 8295,
    talentpower2 = 8295,
    LegionSkills = 36381,
    wingpower = 101186,
    fashion = 600
    },
    [106] =
    {
    godpower = 4914,
    gempower = 3199,
    gemskillpower = 4935,
    equipintpower = 1458,
    sqpower = 1839,
    sqskillpower = 1240,
    talentpower1 = 8374,
    talentpower2 = 8374,
    LegionSkills = 36730,
    wingpower = 102155,
    fashion = 600
    },
    [107] =
    {
    godpower = 4954,
    gempower = 3229,
    gemskillpower = 4975,
    equipintpower = 1470,
    sqpower = 1854,
    sqskillpower = 1250,
    talentpower1 = 8453,
    talentpower2 = 8453,
    LegionSkills = 37079,
    wingpower = 103124,
    fashion = 600
    },
    [108] =
    {
    godpower = 4994,
    gempower = 3259,
    gemskillpower = 5015,
    equipintpower = 1482,
    sqpower = 1869,
    sqskillpower = 1260,
    talentpower1 = 8532,
    talentpower2 = 8532,
    LegionSkills = 37429,
    wingpower = 104094,
    fashion = 600
    },
    [109] =
    {
    godpower = 5034,
    gempower = 3289,
    gemskillpower = 5055,
    equipintpower = 1494,
    sqpower = 1884,
    sqskillpower = 1270,
    talentpower1 = 8611,
    talentpower2 = 8611,
    LegionSkills = 37778,
    wingpower = 105063,
    fashion = 600
    },
    [110] =
    {
    godpower = 5074,
    gempower = 3319,
    gemskillpower = 5095,
    equipintpower = 1506,
    sqpower = 1899,
    sqskillpower = 1280,
    talentpower1 = 8690,
    talentpower2 = 8690,
    LegionSkills = 38127,
    wingpower = 106032,
    fashion = 600
    },
    [111] =
    {
    godpower = 5114,
    gempower = 3349,
    gemskillpower = 5135,
    equipintpower = 1518,
    sqpower = 1914,
    sqskillpower = 1290,
    talentpower1 = 8769,
    talentpower2 = 8769,
    LegionSkills = 38476,
    wingpower = 107001,
    fashion = 600
    },
    [112] =
    {
    godpower = 5154,
    gempower = 3379,
    gemskillpower = 5175,
    equipintpower = 1530,
    sqpower = 1929,
    sqskillpower = 1300,
    talentpower1 = 8848,
    talentpower2 = 8848,
    LegionSkills = 38825,
    wingpower = 107970,
    fashion = 600
    },
    [113] =
    {
    godpower = 5194,
    gempower = 3409,
    gemskillpower = 5215,
    equipintpower = 1542,
    sqpower = 1944,
    sqskillpower = 1310,
    talentpower1 = 8927,
    talentpower2 = 8927,
    LegionSkills = 39175,
    wingpower = 108939,
    fashion = 600
    },
    [114] =
    {
    godpower = 5234,
    gempower = 3439,
    gemskillpower = 5255,
    equipintpower = 1554,
    sqpower = 1959,
    sqskillpower = 1320,
    talentpower1 = 9006,
    talentpower2 = 9006,
    LegionSkills = 39524,
    wingpower = 109908,
    fashion = 600
    },
    [115] =
    {
    godpower = 5274,
    gempower = 3469,
    gemskillpower = 5295,
    equipintpower = 1566,
    sqpower = 1974,
    sqskillpower = 1330,
    talentpower1 = 9085,
    talentpower2 = 9085,
    LegionSkills = 39873,
    wingpower = 110877,
    fashion = 600
    },
    [116] =
    {
    godpower = 5314,
    gempower = 3499,
    gemskillpower = 5335,
    equipintpower = 1578,
    sqpower = 1989,
    sqskillpower = 1340,
    talentpower1 = 9164,
    talentpower2 = 9164,
    LegionSkills = 40222,
    wingpower = 111847,
    fashion = 600
    },
    [117] =
    {
    godpower = 5354,
    gempower = 3529,
    gemskillpower = 5375,
    equipintpower = 1590,
    sqpower = 2004,
    sqskillpower = 1350,
    talentpower1 = 9243,
    talentpower2 = 9243,
    LegionSkills = 40571,
    wingpower = 112816,
    fashion = 600
    },
    [118] =
    {
    godpower = 5394,
    gempower = 3559,
    gemskillpower = 5415,
    equipintpower = 1602,
    sqpower = 2019,
    sqskillpower = 1360,
    talentpower1 = 9322,
    talentpower2 = 9322,
    LegionSkills = 40921,
    wingpower = 113785,
    fashion = 600
    },
    [119] =
    {
    godpower = 5434,
    gempower = 3589,
    gemskillpower = 5455,
    equipintpower = 1614,
    sqpower = 2034,
    sqskillpower = 1370,
    talentpower1 = 9401,
    talentpower2 = 9401,
    LegionSkills = 41270,
    wingpower = 114754,
    fashion = 600
    },
    [120] =
    {
    godpower = 5474,
    gempower = 3619,
    gemskillpower = 5495,
    equipintpower = 1626,
    sqpower = 2049,
    sqskillpower = 1380,
    talentpower1 = 9480,
    talentpower2 = 9480,
    LegionSkills = 41619,
    wingpower = 115723,
    fashion = 600
    },
    [121] =
    {
    godpower = 5514,
    equipintpower = 1638,
    sqpower = 2064,
    sqskillpower = 1390,
    talentpower1 = 9559,
    talentpower2 = 9559,
    LegionSkills = 41968,
    wingpower = 116692,
    fashion = 600
    },
    [122] =
    {
    godpower = 5554,
    equipintpower = 1650,
    sqpower = 2079,
    sqskillpower = 1400,
    talentpower1 = 9638,
    talentpower2 = 9638,
    LegionSkills = 42318,
    wingpower = 117661,
    fashion = 600
    },
    [123] =
    {
    godpower = 5594,
    equipintpower = 1662,
    sqpower = 2094,
    sqskillpower = 1410,
    talentpower1 = 9717,
    talentpower2 = 9717,
    LegionSkills = 42667,
    wingpower = 118631,
    fashion = 600
    },
    [124] =
    {
    godpower = 5634,
    equipintpower = 1674,
    sqpower = 2109,
    sqskillpower = 1420,
    talentpower1 = 9796,
    talentpower2 = 9796,
    LegionSkills = 43016,
    wingpower = 119600,
    fashion = 600
    },
    [125] =
    {
    godpower = 5674,
    equipintpower = 1686,
    sqpower = 2124,
    sqskillpower = 1430,
    talentpower1 = 9875,
    talentpower2 = 9875,
    LegionSkills = 43365,
    wingpower = 120569,
    fashion = 600
    },
    [126] =
    {
    godpower = 5714,
    equipintpower = 1698,
    sqpower = 2139,
    sqskillpower = 1440,
    talentpower1 = 9954,
    talentpower2 = 9954,
    LegionSkills = 43714,
    wingpower = 121538,
    fashion = 600
    },
    [127] =
    {
    godpower = 5754,
    equipintpower = 1710,
    sqpower = 2154,
    sqskillpower = 1450,
    talentpower1 = 10033,
    talentpower2 = 10033,
    LegionSkills = 44064,
    wingpower = 122507,
    fashion = 600
    },
    [128] =
    {
    godpower = 5794,
    equipintpower = 1722,
    sqpower = 2169,
    sqskillpower = 1460,
    talentpower1 = 10112,
    talentpower2 = 10112,
    LegionSkills = 44413,
    wingpower = 123476,
    fashion = 600
    },
    [129] =
    {
    godpower = 5834,
    equipintpower = 1734,
    sqpower = 2184,
    sqskillpower = 1470,
    talentpower1 = 10191,
    talentpower2 = 10191,
    LegionSkills = 44762,
    wingpower = 124445,
    fashion = 600
    },
    [130] =
    {
    godpower = 5874,
    equipintpower = 1746,
    sqpower = 2199,
    sqskillpower = 1480,
    talentpower1 = 10270,
    talentpower2 = 10270,
    LegionSkills = 45111,
    wingpower = 125415,
    fashion = 600
    },
    [131] =
    {
    godpower = 5914,
    equipintpower = 1758,
    sqpower = 2214,
    sqskillpower = 1490,
    talentpower1 = 10349,
    talentpower2 = 10349,
    LegionSkills = 45460,
    wingpower = 126384,
    fashion = 600
    },
    [132] =
    {
    godpower = 5954,
    equipintpower = 1770,
    sqpower = 2229,
    sqskillpower = 1500,
    talentpower1 = 10428,
    talentpower2 = 10428,
    LegionSkills = 45810,
    wingpower = 127353,
    fashion = 600
    },
    [133] =
    {
    godpower = 5994,
    equipintpower = 1782,
    sqpower = 2244,
    sqskillpower = 1510,
    talentpower1 = 10507,
    talentpower2 = 10507,
    LegionSkills = 46159,
    wingpower = 128322,
    fashion = 600
    },
    [134] =
    {
    godpower = 6034,
    equipintpower = 1794,
    sqpower = 2259,
    sqskillpower = 1520,
    talentpower1 = 10586,
    talentpower2 = 10586,
    LegionSkills = 46508,
    wingpower = 129291,
    fashion = 600
    },
    [135] =
    {
    godpower = 6074,
    equipintpower = 1806,
    sqpower = 2274,
    sqskillpower = 1530,
    talentpower1 = 10665,
    talentpower2 = 10665,
    LegionSkills = 46857,
    wingpower = 130260,
    fashion = 600
    },
    [136] =
    {
    godpower = 6114,
    equipintpower = 1818,
    sqpower = 2289,
    sqskillpower = 1540,
    talentpower1 = 10744,
    talentpower2 = 10744,
    LegionSkills = 47206,
    wingpower = 131229,
    fashion = 600
    },
    [137] =
    {
    godpower = 6154,
    equipintpower = 1830,
    sqpower = 2304,
    sqskillpower = 1550,
    talentpower1 = 10823,
    talentpower2 = 10823,
    LegionSkills = 47556,
    wingpower = 132198,
    fashion = 600
    },
    [138] =
    {
    godpower = 6194,
    equipintpower = 1842,
    sqpower = 2319,
    sqskillpower = 1560,
    talentpower1 = 10902,
    talentpower2 = 10902,
    LegionSkills = 47905,
    wingpower = 133168,
    fashion = 600
    },
    [139] =
    {
    godpower = 6234,
    equipintpower = 1854,
    sqpower = 2334,
    sqskillpower = 1570,
    talentpower1 = 10981,
    talentpower2 = 10981,
    LegionSkills = 48254,
    wingpower = 134137,
    fashion = 600
    },
    [140] =
    {
    godpower = 6274,
    equipintpower = 1866,
    sqpower = 2349,
    sqskillpower = 1580,
    talentpower1 = 11060,
    talentpower2 = 11060,
    LegionSkills = 48603,
    wingpower = 135106,
    fashion = 600
    },
    [141] =
    {
    godpower = 6314,
    equipintpower = 1878,
    sqpower = 2364,
    sqskillpower = 1590,
    talentpower1 = 11139,
    talentpower2 = 11139,
    LegionSkills = 48953,
    wingpower = 136075,
    fashion = 600
    },
    [142] =
    {
    godpower = 6354,
    equipintpower = 1890,
    sqpower = 2379,
    sqskillpower = 1600,
    talentpower1 = 11218,
    talentpower2 = 11218,
    LegionSkills = 49302,
    wingpower = 137044,
    fashion = 600
    },
    [143] =
    {
    godpower = 6394,
    equipintpower = 1902,
    sqpower = 2394,
    sqskillpower = 1610,
    talentpower1 = 11297,
    talentpower2 = 11297,
    LegionSkills = 49651,
    wingpower = 138013,
    fashion = 600
    },
    [144] =
    {
    godpower = 6434,
    equipintpower = 1914,
    sqpower = 2409,
    sqskillpower = 1620,
    talentpower1 = 11376,
    talentpower2 = 11376,
    LegionSkills = 50000,
    wingpower = 138982,
    fashion = 600
    },
    [145] =
    {
    godpower = 6474,
    equipintpower = 1926,
    sqpower = 2424,
    sqskillpower = 1630,
    talentpower1 = 11455,
    talentpower2 = 11455,
    LegionSkills = 50349,
    wingpower = 139952,
    fashion = 600
    },
    [146] =
    {
    godpower = 6514,
    equipintpower = 1938,
    sqpower = 2439,
    sqskillpower = 1640,
    talentpower1 = 11534,
    talentpower2 = 11534,
    LegionSkills = 50699,
    wingpower = 140921,
    fashion = 600
    },
    [147] =
    {
    godpower = 6554,
    equipintpower = 1950,
    sqpower = 2454,
    sqskillpower = 1650,
    talentpower1 = 11613,
    talentpower2 = 11613,
    LegionSkills = 51048,
    wingpower = 141890,
    fashion = 600
    },
    [148] =
    {
    godpower = 6594,
    equipintpower = 1962,
    sqpower = 2469,
    sqskillpower = 1660,
    talentpower1 = 11692,
    talentpower2 = 11692,
    LegionSkills = 51397,
    wingpower = 142859,
    fashion = 600
    },
    [149] =
    {
    godpower = 6634,
    equipintpower = 1974,
    sqpower = 2484,
    sqskillpower = 1670,
    talentpower1 = 11771,
    talentpower2 = 11771,
    LegionSkills = 51746,
    wingpower = 143828,
    fashion = 600
    },
    [150] =
    {
    godpower = 6674,
    equipintpower = 1986,
    sqpower = 2499,
    sqskillpower = 1680,
    talentpower1 = 11850,
    talentpower2 = 11850,
    LegionSkills = 52095,
    wingpower = 144797,
    fashion = 600
    },
    [151] =
    {
    sqpower = 2514,
    sqskillpower = 1690,
    talentpower1 = 11929,
    talentpower2 = 11929,
    LegionSkills = 52445,
    wingpower = 145766,
    fashion = 600
    },
    [152] =
    {
    sqpower = 2529,
    sqskillpower = 1700,
    talentpower1 = 12008,
    talentpower2 = 12008,
    LegionSkills = 52794,
    wingpower = 146735,
    fashion = 600
    },
    [153] =
    {
    sqpower = 2544,
    sqskillpower = 1710,
    talentpower1 = 12087,
    talentpower2 = 12087,
    LegionSkills = 53143,
    wingpower = 147705,
    fashion = 600
    },
    [154] =
    {
    sqpower = 2559,
    sqskillpower = 1720,
    talentpower1 = 12166,
    talentpower2 = 12166,
    LegionSkills = 53492,
    wingpower = 148674,
    fashion = 600
    },
    [155] =
    {
    sqpower = 2574,
    sqskillpower = 1730,
    talentpower1 = 12245,
    talentpower2 = 12245,
    LegionSkills = 53842,
    wingpower = 149643,
    fashion = 600
    },
    [156] =
    {
    sqpower = 2589,
    sqskillpower = 1740,
    talentpower1 = 12324,
    talentpower2 = 12324,
    LegionSkills = 54191,
    wingpower = 150612,
    fashion = 600
    },
    [157] =
    {
    sqpower = 2604,
    sqskillpower = 1750,
    talentpower1 = 12403,
    talentpower2 = 12403,
    LegionSkills = 54540,
    wingpower = 151581,
    fashion = 600
    },
    [158] =
    {
    sqpower = 2619,
    sqskillpower = 1760,
    talentpower1 = 12482,
    talentpower2 = 12482,
    LegionSkills = 54889,
    wingpower = 152550,
    fashion = 600
    },
    [159] =
    {
    sqpower = 2634,
    sqskillpower = 1770,
    talentpower1 = 12561,
    talentpower2 = 12561,
    LegionSkills = 55238,
    wingpower = 153519,
    fashion = 600
    },
    [160] =
    {
    sqpower = 2649,
    sqskillpower = 1780,
    talentpower1 = 12640,
    talentpower2 = 12640,
    LegionSkills = 55588,
    wingpower = 154489,
    fashion = 600
    },
    [161] =
    {
    talentpower1 = 12719,
    talentpower2 = 12719,
    LegionSkills = 55937,
    wingpower = 155458,
    fashion = 600
    },
    [162] =
    {
    talentpower1 = 12798,
    talentpower2 = 12798,
    LegionSkills = 56286,
    wingpower = 156427,
    fashion = 600
    },
    [163] =
    {
    talentpower1 = 12877,
    talentpower2 = 12877,
    LegionSkills = 56635,
    wingpower = 157396,
    fashion = 600
    },
    [164] =
    {
    talentpower1 = 12956,
    talentpower2 = 12956,
    LegionSkills = 56984,
    wingpower = 158365,
    fashion = 600
    },
    [165] =
    {
    talentpower1 = 13035,
    talentpower2 = 13035,
    LegionSkills = 57334,
    wingpower = 159334,
    fashion = 600
    },
    [166] =
    {
    talentpower1 = 13114,
    talentpower2 = 13114,
    LegionSkills = 57683,
    wingpower = 160303,
    fashion = 600
    },
    [167] =
    {
    talentpower1 = 13193,
    talentpower2 = 13193,
    LegionSkills = 58032,
    wingpower = 161273,
    fashion = 600
    },
    [168] =
    {
    talentpower1 = 13272,
    talentpower2 = 13272,
    LegionSkills = 58381,
    wingpower = 162242,
    fashion = 600
    },
    [169] =
    {
    talentpower1 = 13351,
    talentpower2 = 13351,
    LegionSkills = 58730,
    wingpower = 163211,
    fashion = 600
    },
    [170] =
    {
    talentpower1 = 13430,
    talentpower2 = 13430,
    LegionSkills = 59080,
    wingpower = 164180,
    fashion = 600
    },
    [171] =
    {
    talentpower1 = 13509,
    talentpower2 = 13509,
    LegionSkills = 59429,
    wingpower = 165149,
    fashion = 600
    },
    [172] =
    {
    talentpower1 = 13588,
    talentpower2 = 13588,
    LegionSkills = 59778,
    wingpower = 166118,
    fashion = 600
    },
    [173] =
    {
    talentpower1 = 13667,
    talentpower2 = 13667,
    LegionSkills = 60127,
    wingpower = 167087,
    fashion = 600
    },
    [174] =
    {
    talentpower1 = 13746,
    talentpower2 = 13746,
    LegionSkills = 60477,
    wingpower = 168056,
    fashion = 600
    },
    [175] =
    {
    talentpower1 = 13825,
    talentpower2 = 13825,
    LegionSkills = 60826,
    wingpower = 169026,
    fashion = 600
    },
    [176] =
    {
    talentpower1 = 13904,
    talentpower2 = 13904,
    LegionSkills = 61175,
    wingpower = 169995,
    fashion = 600
    },
    [177] =
    {
    talentpower1 = 13983,
    talentpower2 = 13983,
    LegionSkills = 61524,
    wingpower = 170964,
    fashion = 600
    },
    [178] =
    {
    talentpower1 = 14062,
    talentpower2 = 14062,
    LegionSkills = 61873,
    wingpower = 171933,
    fashion = 600
    },
    [179] =
    {
    talentpower1 = 14141,
    talentpower2 = 14141,
    LegionSkills = 62223,
    wingpower = 172902,
    fashion = 600
    },
    [180] =
    {
    talentpower1 = 14220,
    talentpower2 = 14220,
    LegionSkills = 62572,
    wingpower = 173871,
    fashion = 600
    },
    [181] =
    {
    talentpower1 = 14299,
    talentpower2 = 14299,
    LegionSkills = 62921,
    wingpower = 174840,
    fashion = 600
    },
    [182] =
    {
    talentpower1 = 14378,
    talentpower2 = 14378,
    LegionSkills = 63270,
    wingpower = 175810,
    fashion = 600
    },
    [183] =
    {
    talentpower1 = 14457,
    talentpower2 = 14457,
    LegionSkills = 63619,
    wingpower = 176779,
    fashion = 600
    },
    [184] =
    {
    talentpower1 = 14536,
    talentpower2 = 14536,
    LegionSkills = 63969,
    wingpower = 177748,
    fashion = 600
    },
    [185] =
    {
    talentpower1 = 14615,
    talentpower2 = 14615,
    LegionSkills = 64318,
    wingpower = 178717,
    fashion = 600
    },
    [186] =
    {
    talentpower1 = 14694,
    talentpower2 = 14694,
    LegionSkills = 64667,
    wingpower = 179686,
    fashion = 600
    },
    [187] =
    {
    talentpower1 = 14773,
    talentpower2 = 14773,
    LegionSkills = 65016,
    wingpower = 180655,
    fashion = 600
    },
    [188] =
    {
    talentpower1 = 14852,
    talentpower2 = 14852,
    LegionSkills = 65365,
    wingpower = 181624,
    fashion = 600
    },
    [189] =
    {
    talentpower1 = 14931,
    talentpower2 = 14931,
    LegionSkills = 65715,
    wingpower = 182594,
    fashion = 600
    },
    [190] =
    {
    talentpower1 = 15010,
    talentpower2 = 15010,
    LegionSkills = 66064,
    wingpower = 183563,
    fashion = 600
    },
    [191] =
    {
    talentpower1 = 15089,
    talentpower2 = 15089,
    LegionSkills = 66413,
    wingpower = 184532,
    fashion = 600
    },
    [192] =
    {
    talentpower1 = 15168,
    talentpower2 = 15168,
    LegionSkills = 66762,
    wingpower = 185501,
    fashion = 600
    },
    [193] =
    {
    talentpower1 = 15247,
    talentpower2 = 15247,
    LegionSkills = 67112,
    wingpower = 186470,
    fashion = 600
    },
    [194] =
    {
    talentpower1 = 15326,
    talentpower2 = 15326,
    LegionSkills = 67461,
    wingpower = 187439,
    fashion = 600
    },
    [195] =
    {
    talentpower1 = 15405,
    talentpower2 = 15405,
    LegionSkills = 67810,
    wingpower = 188408,
    fashion = 600
    },
    [196] =
    {
    talentpower1 = 15484,
    talentpower2 = 15484,
    LegionSkills = 68159,
    wingpower = 189377,
    fashion = 600
    },
    [197] =
    {
    talentpower1 = 15563,
    talentpower2 = 15563,
    LegionSkills = 68508,
    wingpower = 190347,
    fashion = 600
    },
    [198] =
    {
    talentpower1 = 15642,
    talentpower2 = 15642,
    LegionSkills = 68858,
    wingpower = 191316,
    fashion = 600
    },
    [199] =
    {
    talentpower1 = 15721,
    talentpower2 = 15721,
    LegionSkills = 69207,
    wingpower = 192285,
    fashion = 600
    },
    [200] =
    {
    talentpower1 = 15800,
    talentpower2 = 15800,
    LegionSkills = 69556,
    wingpower = 193254,
    fashion = 600
    }
}
return battlepower
