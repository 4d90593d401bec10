local rune_smeltcost = 
{
    [1] =
    {
    cost = 500,
    ratio_quality = {1,1.5,2,2.5,3,3.5}
    },
    [2] =
    {
    cost = 600,
    ratio_quality = {1,1.5,2,2.5,3,3.5}
    },
    [3] =
    {
    cost = 700,
    ratio_quality = {1,1.5,2,2.5,3,3.5}
    },
    [4] =
    {
    cost = 800,
    ratio_quality = {1,1.5,2,2.5,3,3.5}
    },
    [5] =
    {
    cost = 900,
    ratio_quality = {1,1.5,2,2.5,3,3.5}
    },
    [6] =
    {
    cost = 1000,
    ratio_quality = {1,1.5,2,2.5,3,3.5}
    },
    [7] =
    {
    cost = 1100,
    ratio_quality = {1,1.5,2,2.5,3,3.5}
    },
    [8] =
    {
    cost = 1200,
    ratio_quality = {1,1.5,2,2.5,3,3.5}
    },
    [9] =
    {
    cost = 1300,
    ratio_quality = {1,1.5,2,2.5,3,3.5}
    },
    [10] =
    {
    cost = 1400,
    ratio_quality = {1,1.5,2,2.5,3,3.5}
    },
    [11] =
    {
    cost = 1500,
    ratio_quality = {1,1.5,2,2.5,3,3.5}
    },
    [12] =
    {
    cost = 1600,
    ratio_quality = {1,1.5,2,2.5,3,3.5}
    },
    [13] =
    {
    cost = 1700,
    ratio_quality = {1,1.5,2,2.5,3,3.5}
    },
    [14] =
    {
    cost = 1800,
    ratio_quality = {1,1.5,2,2.5,3,3.5}
    },
    [15] =
    {
    cost = 1900,
    ratio_quality = {1,1.5,2,2.5,3,3.5}
    },
    [16] =
    {
    cost = 2000,
    ratio_quality = {1,1.5,2,2.5,3,3.5}
    },
    [17] =
    {
    cost = 2100,
    ratio_quality = {1,1.5,2,2.5,3,3.5}
    },
    [18] =
    {
    cost = 2200,
    ratio_quality = {1,1.5,2,2.5,3,3.5}
    },
    [19] =
    {
    cost = 2300,
    ratio_quality = {1,1.5,2,2.5,3,3.5}
    },
    [20] =
    {
    cost = 2400,
    ratio_quality = {1,1.5,2,2.5,3,3.5}
    },
    [21] =
    {
    cost = 2500,
    ratio_quality = {1,1.5,2,2.5,3,3.5}
    },
    [22] =
    {
    cost = 2600,
    ratio_quality = {1,1.5,2,2.5,3,3.5}
    },
    [23] =
    {
    cost = 2700,
    ratio_quality = {1,1.5,2,2.5,3,3.5}
    },
    [24] =
    {
    cost = 2800,
    ratio_quality = {1,1.5,2,2.5,3,3.5}
    },
    [25] =
    {
    cost = 2900,
    ratio_quality = {1,1.5,2,2.5,3,3.5}
    },
    [26] =
    {
    cost = 3000,
    ratio_quality = {1,1.5,2,2.5,3,3.5}
    },
    [27] =
    {
    cost = 3100,
    ratio_quality = {1,1.5,2,2.5,3,3.5}
    },
    [28] =
    {
    cost = 3200,
    ratio_quality = {1,1.5,2,2.5,3,3.5}
    },
    [29] =
    {
    cost = 3300,
    ratio_quality = {1,1.5,2,2.5,3,3.5}
    },
    [30] =
    {
    cost = 3400,
    ratio_quality = {1,1.5,2,2.5,3,3.5}
    }
}
return rune_smeltcost
