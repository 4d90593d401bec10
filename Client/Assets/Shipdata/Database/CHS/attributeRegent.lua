local attributeRegent = 
{
    [1] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [2] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [3] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [4] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [5] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [6] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [7] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [8] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [9] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [10] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [11] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [12] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [13] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [14] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [15] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [16] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [17] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [18] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [19] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [20] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [21] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [22] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [23] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [24] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [25] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [26] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [27] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [28] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [29] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [30] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [31] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [32] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [33] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [34] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [35] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [36] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [37] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [38] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [39] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [40] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [41] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [42] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [43] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [44] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [45] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [46] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [47] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [48] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [49] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [50] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [51] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [52] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [53] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [54] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [55] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [56] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [57] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [58] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [59] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [60] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [61] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [62] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [63] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [64] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [65] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [66] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [67] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [68] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [69] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [70] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [71] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [72] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [73] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [74] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [75] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [76] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [77] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [78] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [79] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [80] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [81] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [82] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [83] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [84] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [85] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [86] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [87] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [88] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [89] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [90] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [91] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [92] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [93] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [94] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [95] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [96] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [97] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [98] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    },
    [99] =
    {
    Attribute1 = 1,
    ToAttribute1 = 26,
    Regent1 = 10,
    Attribute2 = 2,
    ToAttribute2 = 56,
    Regent2 = 12800,
    Attribute3 = 3,
    ToAttribute3 = {28},
    Regent3 = 10
    }
}
return attributeRegent
