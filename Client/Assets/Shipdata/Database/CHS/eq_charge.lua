local eq_charge = 
{
    [1] =
    {
    eq_charge = 10,
    source1 = 1
    },
    [2] =
    {
    eq_charge = 20,
    source1 = 1
    },
    [3] =
    {
    eq_charge = 30,
    source1 = 1
    },
    [4] =
    {
    eq_charge = 40,
    source1 = 1
    },
    [5] =
    {
    eq_charge = 50,
    source1 = 1
    },
    [6] =
    {
    eq_charge = 60,
    source1 = 1
    },
    [7] =
    {
    eq_charge = 70,
    source1 = 1
    },
    [8] =
    {
    eq_charge = 80,
    source1 = 1
    },
    [9] =
    {
    eq_charge = 90,
    source1 = 2
    },
    [10] =
    {
    eq_charge = 100,
    source1 = 2
    },
    [11] =
    {
    eq_charge = 110,
    source1 = 2
    },
    [12] =
    {
    eq_charge = 120,
    source1 = 2
    },
    [13] =
    {
    eq_charge = 130,
    source1 = 2
    },
    [14] =
    {
    eq_charge = 140,
    source1 = 2
    },
    [15] =
    {
    eq_charge = 150,
    source1 = 2
    },
    [16] =
    {
    eq_charge = 160,
    source1 = 2
    },
    [17] =
    {
    eq_charge = 170,
    source1 = 2
    },
    [18] =
    {
    eq_charge = 180,
    source1 = 2
    },
    [19] =
    {
    eq_charge = 190,
    source1 = 2
    },
    [20] =
    {
    eq_charge = 200,
    source1 = 5
    },
    [21] =
    {
    eq_charge = 215,
    source1 = 5
    },
    [22] =
    {
    eq_charge = 230,
    source1 = 5
    },
    [23] =
    {
    eq_charge = 245,
    source1 = 5
    },
    [24] =
    {
    eq_charge = 260,
    source1 = 5
    },
    [25] =
    {
    eq_charge = 275,
    source1 = 5
    },
    [26] =
    {
    eq_charge = 290,
    source1 = 5
    },
    [27] =
    {
    eq_charge = 305,
    source1 = 5
    },
    [28] =
    {
    eq_charge = 320,
    source1 = 5
    },
    [29] =
    {
    eq_charge = 335,
    source1 = 5
    },
    [30] =
    {
    eq_charge = 350,
    source1 = 5
    },
    [31] =
    {
    eq_charge = 365,
    source1 = 5
    },
    [32] =
    {
    eq_charge = 380,
    source1 = 5
    },
    [33] =
    {
    eq_charge = 395,
    source1 = 5
    },
    [34] =
    {
    eq_charge = 410,
    source1 = 5
    },
    [35] =
    {
    eq_charge = 425,
    source1 = 5
    },
    [36] =
    {
    eq_charge = 440,
    source1 = 5
    },
    [37] =
    {
    eq_charge = 455,
    source1 = 5
    },
    [38] =
    {
    eq_charge = 470,
    source1 = 5
    },
    [39] =
    {
    eq_charge = 485,
    source1 = 5
    },
    [40] =
    {
    eq_charge = 500,
    source1 = 15
    },
    [41] =
    {
    eq_charge = 600,
    source1 = 15,
    source2 = 5
    },
    [42] =
    {
    eq_charge = 700,
    source1 = 15,
    source2 = 5
    },
    [43] =
    {
    eq_charge = 800,
    source1 = 15,
    source2 = 5
    },
    [44] =
    {
    eq_charge = 900,
    source1 = 15,
    source2 = 5
    },
    [45] =
    {
    eq_charge = 1000,
    source1 = 15,
    source2 = 5
    },
    [46] =
    {
    eq_charge = 1100,
    source1 = 15,
    source2 = 5
    },
    [47] =
    {
    eq_charge = 1200,
    source1 = 15,
    source2 = 5
    },
    [48] =
    {
    eq_charge = 1300,
    source1 = 15,
    source2 = 5
    },
    [49] =
    {
    eq_charge = 1400,
    source1 = 15,
    source2 = 5
    },
    [50] =
    {
    eq_charge = 1500,
    source1 = 15,
    source2 = 5
    },
    [51] =
    {
    eq_charge = 1650,
    source1 = 30,
    source2 = 5
    },
    [52] =
    {
    eq_charge = 1800,
    source1 = 30,
    source2 = 5
    },
    [53] =
    {
    eq_charge = 1950,
    source1 = 30,
    source2 = 5
    },
    [54] =
    {
    eq_charge = 2100,
    source1 = 30,
    source2 = 5
    },
    [55] =
    {
    eq_charge = 2250,
    source1 = 30,
    source2 = 5
    },
    [56] =
    {
    eq_charge = 2400,
    source1 = 30,
    source2 = 10
    },
    [57] =
    {
    eq_charge = 2550,
    source1 = 30,
    source2 = 10
    },
    [58] =
    {
    eq_charge = 2700,
    source1 = 30,
    source2 = 10
    },
    [59] =
    {
    eq_charge = 2850,
    source1 = 30,
    source2 = 10
    },
    [60] =
    {
    eq_charge = 3000,
    source1 = 30,
    source2 = 10
    },
    [61] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    },
    [62] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    },
    [63] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    },
    [64] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    },
    [65] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    },
    [66] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    },
    [67] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    },
    [68] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    },
    [69] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    },
    [70] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    },
    [71] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    },
    [72] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    },
    [73] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    },
    [74] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    },
    [75] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    },
    [76] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    },
    [77] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    },
    [78] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    },
    [79] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    },
    [80] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    },
    [81] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    },
    [82] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    },
    [83] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    },
    [84] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    },
    [85] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    },
    [86] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    },
    [87] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    },
    [88] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    },
    [89] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    },
    [90] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    },
    [91] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    },
    [92] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    },
    [93] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    },
    [94] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    },
    [95] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    },
    [96] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    },
    [97] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    },
    [98] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    },
    [99] =
    {
    eq_charge = 3255,
    source1 = 60,
    source2 = 10
    }
}
return eq_charge
