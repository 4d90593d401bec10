local defRegent = 
{
    [1] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [2] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [3] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [4] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [5] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [6] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [7] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [8] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [9] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [10] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [11] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [12] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [13] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [14] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [15] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [16] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [17] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [18] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [19] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [20] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [21] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [22] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [23] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [24] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [25] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [26] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [27] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [28] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [29] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [30] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [31] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [32] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [33] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [34] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [35] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [36] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [37] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [38] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [39] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [40] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [41] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [42] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [43] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [44] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [45] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [46] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [47] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [48] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [49] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [50] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [51] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [52] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [53] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [54] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [55] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [56] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [57] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [58] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [59] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [60] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [61] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [62] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [63] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [64] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [65] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [66] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [67] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [68] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [69] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [70] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [71] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [72] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [73] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [74] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [75] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [76] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [77] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [78] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [79] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [80] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [81] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [82] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [83] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [84] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [85] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [86] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [87] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [88] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [89] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [90] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [91] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [92] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [93] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [94] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [95] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [96] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [97] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [98] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    },
    [99] =
    {
    HolyDefArg = 1280,
    PhyDefArg = 1280,
    ShadowDefArg = 1280,
    EleDefArg = 1280,
    ChaosDefArg = 1280
    }
}
return defRegent
