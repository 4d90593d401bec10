local drop_package = 
{
    [1] =
    {
    packageId = 1,
    itemId = 14,
    min = 1,
    max = 5,
    weight = 10000
    },
    [2] =
    {
    packageId = 1,
    itemId = 15,
    min = 1,
    max = 5,
    weight = 10000
    },
    [3] =
    {
    packageId = 2,
    itemId = 16,
    min = 1,
    max = 5,
    weight = 10000
    },
    [4] =
    {
    packageId = 2,
    itemId = 17,
    min = 1,
    max = 5,
    weight = 10000
    },
    [5] =
    {
    packageId = 11,
    itemId = 21000,
    min = 1,
    max = 1,
    weight = 2000
    },
    [6] =
    {
    packageId = 11,
    itemId = 21050,
    min = 1,
    max = 1,
    weight = 3000
    },
    [7] =
    {
    packageId = 11,
    itemId = 21100,
    min = 1,
    max = 1,
    weight = 3000
    },
    [8] =
    {
    packageId = 12,
    itemId = 21001,
    min = 1,
    max = 1,
    weight = 2000
    },
    [9] =
    {
    packageId = 12,
    itemId = 21051,
    min = 1,
    max = 1,
    weight = 3000
    },
    [10] =
    {
    packageId = 12,
    itemId = 21101,
    min = 1,
    max = 1,
    weight = 3000
    },
    [11] =
    {
    packageId = 13,
    itemId = 21002,
    min = 1,
    max = 1,
    weight = 2000
    },
    [12] =
    {
    packageId = 13,
    itemId = 21052,
    min = 1,
    max = 1,
    weight = 3000
    },
    [13] =
    {
    packageId = 13,
    itemId = 21102,
    min = 1,
    max = 1,
    weight = 3000
    },
    [14] =
    {
    packageId = 14,
    itemId = 21003,
    min = 1,
    max = 1,
    weight = 2000
    },
    [15] =
    {
    packageId = 14,
    itemId = 21053,
    min = 1,
    max = 1,
    weight = 3000
    },
    [16] =
    {
    packageId = 14,
    itemId = 21103,
    min = 1,
    max = 1,
    weight = 3000
    },
    [17] =
    {
    packageId = 15,
    itemId = 21004,
    min = 1,
    max = 1,
    weight = 2000
    },
    [18] =
    {
    packageId = 15,
    itemId = 21054,
    min = 1,
    max = 1,
    weight = 3000
    },
    [19] =
    {
    packageId = 15,
    itemId = 21104,
    min = 1,
    max = 1,
    weight = 3000
    },
    [20] =
    {
    packageId = 16,
    itemId = 21005,
    min = 1,
    max = 1,
    weight = 2000
    },
    [21] =
    {
    packageId = 16,
    itemId = 21055,
    min = 1,
    max = 1,
    weight = 3000
    },
    [22] =
    {
    packageId = 16,
    itemId = 21105,
    min = 1,
    max = 1,
    weight = 3000
    },
    [23] =
    {
    packageId = 17,
    itemId = 21006,
    min = 1,
    max = 1,
    weight = 2000
    },
    [24] =
    {
    packageId = 17,
    itemId = 21056,
    min = 1,
    max = 1,
    weight = 3000
    },
    [25] =
    {
    packageId = 17,
    itemId = 21106,
    min = 1,
    max = 1,
    weight = 3000
    },
    [26] =
    {
    packageId = 18,
    itemId = 21007,
    min = 1,
    max = 1,
    weight = 2000
    },
    [27] =
    {
    packageId = 18,
    itemId = 21057,
    min = 1,
    max = 1,
    weight = 3000
    },
    [28] =
    {
    packageId = 18,
    itemId = 21107,
    min = 1,
    max = 1,
    weight = 3000
    },
    [29] =
    {
    packageId = 19,
    itemId = 21008,
    min = 1,
    max = 1,
    weight = 2000
    },
    [30] =
    {
    packageId = 19,
    itemId = 21058,
    min = 1,
    max = 1,
    weight = 3000
    },
    [31] =
    {
    packageId = 19,
    itemId = 21108,
    min = 1,
    max = 1,
    weight = 3000
    },
    [32] =
    {
    packageId = 20,
    itemId = 21009,
    min = 1,
    max = 1,
    weight = 2000
    },
    [33] =
    {
    packageId = 20,
    itemId = 21059,
    min = 1,
    max = 1,
    weight = 3000
    },
    [34] =
    {
    packageId = 20,
    itemId = 21109,
    min = 1,
    max = 1,
    weight = 3000
    },
    [3038] =
    {
    packageId = 200016,
    itemId = 2161,
    min = 50,
    max = 50,
    weight = 2000
    }
}
return drop_package
