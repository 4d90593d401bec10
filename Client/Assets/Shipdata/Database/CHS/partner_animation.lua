local partner_animation = 
{
    [1] =
    {
    profession = 1,
    anima = "baseattack1",
    number = 1,
    all = 42
    },
    [2] =
    {
    profession = 1,
    anima = "idle",
    number = 15,
    all = 60
    },
    [3] =
    {
    profession = 1,
    anima = "baseattack1",
    number = 12,
    all = 42
    },
    [4] =
    {
    profession = 1,
    anima = "baseattack1",
    number = 26,
    all = 42
    },
    [5] =
    {
    profession = 1,
    anima = "baseattack2",
    number = 8,
    all = 36
    },
    [6] =
    {
    profession = 1,
    anima = "baseattack2",
    number = 20,
    all = 36
    },
    [7] =
    {
    profession = 1,
    anima = "baseattack3",
    number = 14,
    all = 48
    },
    [8] =
    {
    profession = 1,
    anima = "skillcast1",
    number = 10,
    all = 50
    },
    [9] =
    {
    profession = 1,
    anima = "skillcast1",
    number = 30,
    all = 50
    },
    [10] =
    {
    profession = 1,
    anima = "buff",
    number = 18,
    all = 40
    },
    [11] =
    {
    profession = 1,
    anima = "cast",
    number = 12,
    all = 30
    },
    [12] =
    {
    profession = 1,
    anima = "dash_start",
    number = 3,
    all = 12
    },
    [13] =
    {
    profession = 1,
    anima = "dead",
    number = 10,
    all = 70
    },
    [14] =
    {
    profession = 1,
    anima = "dead",
    number = 38,
    all = 70
    },
    [15] =
    {
    profession = 1,
    anima = "dead",
    number = 69,
    all = 70
    },
    [16] =
    {
    profession = 1,
    anima = "change",
    number = 22,
    all = 45
    },
    [17] =
    {
    profession = 1,
    anima = "mountidle2",
    number = 16,
    all = 32
    },
    [18] =
    {
    profession = 2,
    anima = "baseattack1",
    number = 9,
    all = 30
    },
    [19] =
    {
    profession = 2,
    anima = "skillcast6",
    number = 4,
    all = 10
    },
    [20] =
    {
    profession = 2,
    anima = "cast",
    number = 11,
    all = 28
    },
    [21] =
    {
    profession = 3,
    anima = "baseattack1",
    number = 6,
    all = 40
    },
    [22] =
    {
    profession = 3,
    anima = "baseattack1",
    number = 18,
    all = 40
    },
    [23] =
    {
    profession = 3,
    anima = "baseattack1",
    number = 31,
    all = 40
    },
    [24] =
    {
    profession = 3,
    anima = "baseattack2",
    number = 9,
    all = 38
    },
    [25] =
    {
    profession = 3,
    anima = "baseattack2",
    number = 24,
    all = 38
    },
    [26] =
    {
    profession = 3,
    anima = "baseattack3",
    number = 12,
    all = 44
    },
    [27] =
    {
    profession = 3,
    anima = "baseattack3",
    number = 30,
    all = 44
    },
    [28] =
    {
    profession = 3,
    anima = "skillcast1",
    number = 14,
    all = 52
    },
    [29] =
    {
    profession = 3,
    anima = "skillcast1",
    number = 33,
    all = 52
    },
    [30] =
    {
    profession = 3,
    anima = "skillcast2",
    number = 11,
    all = 46
    },
    [31] =
    {
    profession = 3,
    anima = "skillcast2",
    number = 27,
    all = 46
    },
    [32] =
    {
    profession = 3,
    anima = "skillcast2",
    number = 39,
    all = 46
    },
    [33] =
    {
    profession = 3,
    anima = "skillcast3",
    number = 20,
    all = 60
    },
    [34] =
    {
    profession = 3,
    anima = "skillcast3",
    number = 41,
    all = 60
    },
    [35] =
    {
    profession = 3,
    anima = "skillcast4",
    number = 15,
    all = 36
    },
    [36] =
    {
    profession = 3,
    anima = "skillcast5",
    number = 10,
    all = 48
    },
    [37] =
    {
    profession = 3,
    anima = "skillcast5",
    number = 22,
    all = 48
    },
    [38] =
    {
    profession = 3,
    anima = "skillcast5",
    number = 37,
    all = 48
    },
    [39] =
    {
    profession = 3,
    anima = "buff",
    number = 16,
    all = 40
    },
    [40] =
    {
    profession = 3,
    anima = "cast",
    number = 12,
    all = 30
    },
    [41] =
    {
    profession = 3,
    anima = "dash_start",
    number = 4,
    all = 12
    },
    [42] =
    {
    profession = 3,
    anima = "dead",
    number = 12,
    all = 64
    },
    [43] =
    {
    profession = 3,
    anima = "dead",
    number = 50,
    all = 64
    },
    [44] =
    {
    profession = 3,
    anima = "change",
    number = 21,
    all = 45
    },
    [45] =
    {
    profession = 3,
    anima = "mountidle2",
    number = 14,
    all = 32
    },
    [46] =
    {
    profession = 3,
    anima = "idle",
    number = 30,
    all = 60
    },
    [47] =
    {
    profession = 3,
    anima = "stun",
    number = 8,
    all = 24
    },
    [48] =
    {
    profession = 4,
    anima = "baseattack1",
    number = 6,
    all = 42
    },
    [49] =
    {
    profession = 4,
    anima = "baseattack1",
    number = 18,
    all = 42
    },
    [50] =
    {
    profession = 4,
    anima = "baseattack1",
    number = 31,
    all = 42
    },
    [51] =
    {
    profession = 4,
    anima = "baseattack2",
    number = 9,
    all = 40
    },
    [52] =
    {
    profession = 4,
    anima = "baseattack2",
    number = 24,
    all = 40
    },
    [53] =
    {
    profession = 4,
    anima = "baseattack3",
    number = 12,
    all = 46
    },
    [54] =
    {
    profession = 4,
    anima = "baseattack3",
    number = 30,
    all = 46
    },
    [55] =
    {
    profession = 4,
    anima = "skillcast1",
    number = 14,
    all = 54
    },
    [56] =
    {
    profession = 4,
    anima = "skillcast1",
    number = 33,
    all = 54
    },
    [57] =
    {
    profession = 4,
    anima = "skillcast2",
    number = 11,
    all = 48
    },
    [58] =
    {
    profession = 4,
    anima = "skillcast2",
    number = 27,
    all = 48
    },
    [59] =
    {
    profession = 4,
    anima = "skillcast2",
    number = 39,
    all = 48
    },
    [60] =
    {
    profession = 4,
    anima = "skillcast3",
    number = 20,
    all = 62
    },
    [61] =
    {
    profession = 4,
    anima = "skillcast3",
    number = 41,
    all = 62
    },
    [62] =
    {
    profession = 4,
    anima = "skillcast4",
    number = 15,
    all = 38
    },
    [63] =
    {
    profession = 4,
    anima = "skillcast5",
    number = 10,
    all = 50
    },
    [64] =
    {
    profession = 4,
    anima = "skillcast5",
    number = 22,
    all = 50
    },
    [65] =
    {
    profession = 4,
    anima = "skillcast5",
    number = 37,
    all = 50
    },
    [66] =
    {
    profession = 4,
    anima = "buff",
    number = 16,
    all = 42
    },
    [67] =
    {
    profession = 4,
    anima = "cast",
    number = 12,
    all = 32
    },
    [68] =
    {
    profession = 4,
    anima = "dash_start",
    number = 4,
    all = 14
    },
    [69] =
    {
    profession = 4,
    anima = "dead",
    number = 12,
    all = 66
    },
    [70] =
    {
    profession = 4,
    anima = "dead",
    number = 50,
    all = 66
    },
    [71] =
    {
    profession = 4,
    anima = "change",
    number = 21,
    all = 47
    },
    [72] =
    {
    profession = 4,
    anima = "mountidle2",
    number = 14,
    all = 34
    },
    [73] =
    {
    profession = 4,
    anima = "idle",
    number = 30,
    all = 62
    },
    [74] =
    {
    profession = 4,
    anima = "stun",
    number = 8,
    all = 26
    },
    [75] =
    {
    profession = 5,
    anima = "baseattack1",
    number = 5,
    all = 36
    },
    [76] =
    {
    profession = 5,
    anima = "baseattack1",
    number = 17,
    all = 36
    },
    [77] =
    {
    profession = 5,
    anima = "baseattack1",
    number = 28,
    all = 36
    },
    [78] =
    {
    profession = 5,
    anima = "baseattack2",
    number = 10,
    all = 34
    },
    [79] =
    {
    profession = 5,
    anima = "baseattack2",
    number = 25,
    all = 34
    },
    [80] =
    {
    profession = 5,
    anima = "skillcast1",
    number = 22,
    all = 50
    },
    [81] =
    {
    profession = 5,
    anima = "skillcast6",
    number = 19,
    all = 42
    },
    [82] =
    {
    profession = 5,
    anima = "buff",
    number = 14,
    all = 38
    },
    [83] =
    {
    profession = 5,
    anima = "cast",
    number = 10,
    all = 28
    },
    [84] =
    {
    profession = 5,
    anima = "dash_start",
    number = 5,
    all = 12
    },
    [85] =
    {
    profession = 5,
    anima = "dead",
    number = 30,
    all = 66
    },
    [86] =
    {
    profession = 5,
    anima = "dead",
    number = 60,
    all = 66
    },
    [87] =
    {
    profession = 5,
    anima = "change",
    number = 20,
    all = 44
    },
    [88] =
    {
    profession = 5,
    anima = "mountidle2",
    number = 15,
    all = 30
    },
    [89] =
    {
    profession = 5,
    anima = "idle",
    number = 28,
    all = 60
    },
    [90] =
    {
    profession = 5,
    anima = "skillcast2",
    number = 23,
    all = 46
    },
    [91] =
    {
    profession = 6,
    anima = "baseattack1",
    number = 7,
    all = 40
    },
    [92] =
    {
    profession = 6,
    anima = "baseattack1",
    number = 19,
    all = 40
    },
    [93] =
    {
    profession = 6,
    anima = "baseattack1",
    number = 33,
    all = 40
    },
    [94] =
    {
    profession = 6,
    anima = "skillcast1",
    number = 24,
    all = 48
    },
    [95] =
    {
    profession = 6,
    anima = "skillcast3",
    number = 28,
    all = 56
    },
    [96] =
    {
    profession = 6,
    anima = "dead",
    number = 34,
    all = 68
    },
    [97] =
    {
    profession = 6,
    anima = "dead",
    number = 61,
    all = 68
    },
    [98] =
    {
    profession = 6,
    anima = "change",
    number = 25,
    all = 50
    },
    [99] =
    {
    profession = 6,
    anima = "dash_start",
    number = 6,
    all = 14
    },
    [100] =
    {
    profession = 6,
    anima = "cast",
    number = 15,
    all = 32
    },
    [101] =
    {
    profession = 6,
    anima = "idle",
    number = 30,
    all = 60
    },
    [102] =
    {
    profession = 6,
    anima = "skillcast6",
    number = 35,
    all = 40
    }
}
return partner_animation
