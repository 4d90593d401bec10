local rune_level = 
{
    [1] =
    {
        [1] =
        {
        exp = 100,
        smeltRatio = 0.3,
        growRatio = 1,
        cost = 5000
        },
        [2] =
        {
        exp = 140,
        smeltRatio = 0.3,
        growRatio = 1.3,
        cost = 5000
        },
        [3] =
        {
        exp = 180,
        smeltRatio = 0.3,
        growRatio = 1.2,
        cost = 5000
        },
        [4] =
        {
        exp = 220,
        smeltRatio = 0.3,
        growRatio = 1.1,
        cost = 5000
        },
        [5] =
        {
        exp = 260,
        smeltRatio = 0.3,
        growRatio = 1.1,
        cost = 5000
        },
        [6] =
        {
        exp = 300,
        smeltRatio = 0.3,
        growRatio = 1.1,
        cost = 5000
        },
        [7] =
        {
        exp = 340,
        smeltRatio = 0.3,
        growRatio = 1.1,
        cost = 5000
        },
        [8] =
        {
        exp = 380,
        smeltRatio = 0.3,
        growRatio = 1.1,
        cost = 5000
        },
        [9] =
        {
        exp = 420,
        smeltRatio = 0.3,
        growRatio = 1.08,
        cost = 5000
        },
        [10] =
        {
        exp = 460,
        smeltRatio = 0.3,
        growRatio = 1.08,
        cost = 5000
        },
        [11] =
        {
        exp = 510,
        smeltRatio = 0.3,
        growRatio = 1.08,
        cost = 5000
        },
        [12] =
        {
        exp = 560,
        smeltRatio = 0.3,
        growRatio = 1.08,
        cost = 5000
        },
        [13] =
        {
        exp = 610,
        smeltRatio = 0.3,
        growRatio = 1.08,
        cost = 5000
        },
        [14] =
        {
        exp = 660,
        smeltRatio = 0.3,
        growRatio = 1.06,
        cost = 5000
        },
        [15] =
        {
        exp = 710,
        smeltRatio = 0.3,
        growRatio = 1.06,
        cost = 5000
        },
        [16] =
        {
        exp = 760,
        smeltRatio = 0.3,
        growRatio = 1.06,
        cost = 5000
        }
    },
    [2] =
    {
        [1] =
        {
        exp = 100,
        smeltRatio = 0.3,
        growRatio = 1,
        cost = 5000
        },
        [2] =
        {
        exp = 140,
        smeltRatio = 0.3,
        growRatio = 1.3,
        cost = 5000
        },
        [3] =
        {
        exp = 180,
        smeltRatio = 0.3,
        growRatio = 1.2,
        cost = 5000
        },
        [4] =
        {
        exp = 220,
        smeltRatio = 0.3,
        growRatio = 1.1,
        cost = 5000
        },
        [5] =
        {
        exp = 260,
        smeltRatio = 0.3,
        growRatio = 1.1,
        cost = 5000
        },
        [6] =
        {
        exp = 300,
        smeltRatio = 0.3,
        growRatio = 1.1,
        cost = 5000
        },
        [7] =
        {
        exp = 340,
        smeltRatio = 0.3,
        growRatio = 1.1,
        cost = 5000
        },
        [8] =
        {
        exp = 380,
        smeltRatio = 0.3,
        growRatio = 1.1,
        cost = 5000
        },
        [9] =
        {
        exp = 420,
        smeltRatio = 0.3,
        growRatio = 1.08,
        cost = 5000
        },
        [10] =
        {
        exp = 460,
        smeltRatio = 0.3,
        growRatio = 1.08,
        cost = 5000
        },
        [11] =
        {
        exp = 510,
        smeltRatio = 0.3,
        growRatio = 1.08,
        cost = 5000
        },
        [12] =
        {
        exp = 560,
        smeltRatio = 0.3,
        growRatio = 1.08,
        cost = 5000
        },
        [13] =
        {
        exp = 610,
        smeltRatio = 0.3,
        growRatio = 1.08,
        cost = 5000
        },
        [14] =
        {
        exp = 660,
        smeltRatio = 0.3,
        growRatio = 1.06,
        cost = 5000
        },
        [15] =
        {
        exp = 710,
        smeltRatio = 0.3,
        growRatio = 1.06,
        cost = 5000
        },
        [16] =
        {
        exp = 760,
        smeltRatio = 0.3,
        growRatio = 1.06,
        cost = 5000
        }
    },
    [106] =
    {
        [1] =
        {
        exp = 500,
        smeltRatio = 0.95,
        growRatio = 1,
        cost = 5000
        },
        [2] =
        {
        exp = 650,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        },
        [3] =
        {
        exp = 800,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        },
        [4] =
        {
        exp = 950,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        },
        [5] =
        {
        exp = 1100,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        },
        [6] =
        {
        exp = 1250,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        },
        [7] =
        {
        exp = 1400,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        },
        [8] =
        {
        exp = 1550,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        },
        [9] =
        {
        exp = 1700,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        },
        [10] =
        {
        exp = 1850,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        },
        [11] =
        {
        exp = 2000,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        },
        [12] =
        {
        exp = 2150,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        },
        [13] =
        {
        exp = 2300,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        },
        [14] =
        {
        exp = 2450,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        },
        [15] =
        {
        exp = 2600,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        },
        [16] =
        {
        exp = 2750,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        },
        [17] =
        {
        exp = 2900,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        },
        [18] =
        {
        exp = 3050,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        },
        [19] =
        {
        exp = 3200,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        },
        [20] =
        {
        exp = 3350,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        },
        [21] =
        {
        exp = 3500,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        },
        [22] =
        {
        exp = 3650,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        },
        [23] =
        {
        exp = 3800,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        },
        [24] =
        {
        exp = 3950,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        },
        [25] =
        {
        exp = 4100,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        },
        [26] =
        {
        exp = 4250,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        },
        [27] =
        {
        exp = 4400,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        },
        [28] =
        {
        exp = 4550,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        },
        [29] =
        {
        exp = 4700,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        },
        [30] =
        {
        exp = 4850,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        },
        [31] =
        {
        exp = 5000,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        },
        [32] =
        {
        exp = 5150,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        },
        [33] =
        {
        exp = 5300,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        },
        [34] =
        {
        exp = 5450,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        },
        [35] =
        {
        exp = 5600,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        },
        [36] =
        {
        exp = 5750,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        },
        [37] =
        {
        exp = 5900,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        },
        [38] =
        {
        exp = 6050,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        },
        [39] =
        {
        exp = 6200,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        },
        [40] =
        {
        exp = 6350,
        smeltRatio = 0.95,
        growRatio = 1.035,
        cost = 5000
        }
    }
}
return rune_level
