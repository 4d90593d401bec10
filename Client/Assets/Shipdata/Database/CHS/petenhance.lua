local petenhance = 
{
    [1] =
    {
        [1] =
        {
        exp = 100,
        p1 = 18,
        p2 = 19,
        p3 = 0,
        p4 = 0,
        p1value = 0.015,
        p2value = 0.015,
        p3value = 0,
        p4value = 0,
        p1type = 1,
        p2type = 1,
        p3type = 0,
        p4type = 0
        },
        [2] =
        {
        exp = 200,
        p1 = 18,
        p2 = 19,
        p1value = 0.03,
        p2value = 0.03,
        p1type = 1,
        p2type = 1
        },
        [3] =
        {
        exp = 300,
        p1 = 18,
        p2 = 19,
        p1value = 0.045,
        p2value = 0.045,
        p1type = 1,
        p2type = 1
        },
        [4] =
        {
        exp = 400,
        p1 = 18,
        p2 = 19,
        p1value = 0.06,
        p2value = 0.06,
        p1type = 1,
        p2type = 1
        },
        [5] =
        {
        exp = 500,
        p1 = 18,
        p2 = 19,
        p1value = 0.075,
        p2value = 0.075,
        p1type = 1,
        p2type = 1
        },
        [6] =
        {
        exp = 600,
        p1 = 18,
        p2 = 19,
        p1value = 0.09,
        p2value = 0.09,
        p1type = 1,
        p2type = 1
        },
        [7] =
        {
        exp = 700,
        p1 = 18,
        p2 = 19,
        p1value = 0.105,
        p2value = 0.105,
        p1type = 1,
        p2type = 1
        },
        [8] =
        {
        exp = 800,
        p1 = 18,
        p2 = 19,
        p1value = 0.12,
        p2value = 0.12,
        p1type = 1,
        p2type = 1
        },
        [9] =
        {
        exp = 900,
        p1 = 18,
        p2 = 19,
        p1value = 0.135,
        p2value = 0.135,
        p1type = 1,
        p2type = 1
        },
        [10] =
        {
        exp = 1000,
        p1 = 18,
        p2 = 19,
        p1value = 0.15,
        p2value = 0.15,
        p1type = 1,
        p2type = 1
        },
        [11] =
        {
        exp = 1100,
        p1 = 18,
        p2 = 19,
        p1value = 0.165,
        p2value = 0.165,
        p1type = 1,
        p2type = 1
        },
        [12] =
        {
        exp = 1200,
        p1 = 18,
        p2 = 19,
        p1value = 0.18,
        p2value = 0.18,
        p1type = 1,
        p2type = 1
        },
        [13] =
        {
        exp = 1300,
        p1 = 18,
        p2 = 19,
        p1value = 0.195,
        p2value = 0.195,
        p1type = 1,
        p2type = 1
        },
        [14] =
        {
        exp = 1400,
        p1 = 18,
        p2 = 19,
        p1value = 0.21,
        p2value = 0.21,
        p1type = 1,
        p2type = 1
        },
        [15] =
        {
        exp = 1500,
        p1 = 18,
        p2 = 19,
        p1value = 0.225,
        p2value = 0.225,
        p1type = 1,
        p2type = 1
        },
        [16] =
        {
        exp = 1600,
        p1 = 18,
        p2 = 19,
        p1value = 0.24,
        p2value = 0.24,
        p1type = 1,
        p2type = 1
        },
        [17] =
        {
        exp = 1700,
        p1 = 18,
        p2 = 19,
        p1value = 0.255,
        p2value = 0.255,
        p1type = 1,
        p2type = 1
        },
        [18] =
        {
        exp = 1800,
        p1 = 18,
        p2 = 19,
        p1value = 0.27,
        p2value = 0.27,
        p1type = 1,
        p2type = 1
        },
        [19] =
        {
        exp = 1900,
        p1 = 18,
        p2 = 19,
        p1value = 0.285,
        p2value = 0.285,
        p1type = 1,
        p2type = 1
        },
        [20] =
        {
        exp = 2000,
        p1 = 18,
        p2 = 19,
        p1value = 0.3,
        p2value = 0.3,
        p1type = 1,
        p2type = 1
        },
        [21] =
        {
        exp = 2100,
        p1 = 18,
        p2 = 19,
        p1value = 0.315,
        p2value = 0.315,
        p1type = 1,
        p2type = 1
        },
        [22] =
        {
        exp = 2200,
        p1 = 18,
        p2 = 19,
        p1value = 0.33,
        p2value = 0.33,
        p1type = 1,
        p2type = 1
        },
        [23] =
        {
        exp = 2300,
        p1 = 18,
        p2 = 19,
        p1value = 0.345,
        p2value = 0.345,
        p1type = 1,
        p2type = 1
        },
        [24] =
        {
        exp = 2400,
        p1 = 18,
        p2 = 19,
        p1value = 0.36,
        p2value = 0.36,
        p1type = 1,
        p2type = 1
        },
        [25] =
        {
        exp = 2500,
        p1 = 18,
        p2 = 19,
        p1value = 0.375,
        p2value = 0.375,
        p1type = 1,
        p2type = 1
        },
        [26] =
        {
        exp = 2600,
        p1 = 18,
        p2 = 19,
        p1value = 0.39,
        p2value = 0.39,
        p1type = 1,
        p2type = 1
        },
        [27] =
        {
        exp = 2700,
        p1 = 18,
        p2 = 19,
        p1value = 0.405,
        p2value = 0.405,
        p1type = 1,
        p2type = 1
        },
        [28] =
        {
        exp = 2800,
        p1 = 18,
        p2 = 19,
        p1value = 0.42,
        p2value = 0.42,
        p1type = 1,
        p2type = 1
        },
        [29] =
        {
        exp = 2900,
        p1 = 18,
        p2 = 19,
        p1value = 0.435,
        p2value = 0.435,
        p1type = 1,
        p2type = 1
        },
        [30] =
        {
        exp = 3000,
        p1 = 18,
        p2 = 19,
        p1value = 0.45,
        p2value = 0.45,
        p1type = 1,
        p2type = 1
        },
        [31] =
        {
        exp = 3100,
        p1 = 18,
        p2 = 19,
        p1value = 0.465,
        p2value = 0.465,
        p1type = 1,
        p2type = 1
        },
        [32] =
        {
        exp = 3200,
        p1 = 18,
        p2 = 19,
        p1value = 0.48,
        p2value = 0.48,
        p1type = 1,
        p2type = 1
        },
        [33] =
        {
        exp = 3300,
        p1 = 18,
        p2 = 19,
        p1value = 0.495,
        p2value = 0.495,
        p1type = 1,
        p2type = 1
        },
        [34] =
        {
        exp = 3400,
        p1 = 18,
        p2 = 19,
        p1value = 0.51,
        p2value = 0.51,
        p1type = 1,
        p2type = 1
        },
        [35] =
        {
        exp = 3500,
        p1 = 18,
        p2 = 19,
        p1value = 0.525,
        p2value = 0.525,
        p1type = 1,
        p2type = 1
        },
        [36] =
        {
        exp = 3600,
        p1 = 18,
        p2 = 19,
        p1value = 0.54,
        p2value = 0.54,
        p1type = 1,
        p2type = 1
        },
        [37] =
        {
        exp = 3700,
        p1 = 18,
        p2 = 19,
        p1value = 0.555,
        p2value = 0.555,
        p1type = 1,
        p2type = 1
        },
        [38] =
        {
        exp = 3800,
        p1 = 18,
        p2 = 19,
        p1value = 0.57,
        p2value = 0.57,
        p1type = 1,
        p2type = 1
        },
        [39] =
        {
        exp = 3900,
        p1 = 18,
        p2 = 19,
        p1value = 0.585,
        p2value = 0.585,
        p1type = 1,
        p2type = 1
        },
        [40] =
        {
        exp = 4000,
        p1 = 18,
        p2 = 19,
        p1value = 0.6,
        p2value = 0.6,
        p1type = 1,
        p2type = 1
        },
        [41] =
        {
        exp = 4100,
        p1 = 18,
        p2 = 19,
        p1value = 0.615,
        p2value = 0.615,
        p1type = 1,
        p2type = 1
        },
        [42] =
        {
        exp = 4200,
        p1 = 18,
        p2 = 19,
        p1value = 0.63,
        p2value = 0.63,
        p1type = 1,
        p2type = 1
        },
        [43] =
        {
        exp = 4300,
        p1 = 18,
        p2 = 19,
        p1value = 0.645,
        p2value = 0.645,
        p1type = 1,
        p2type = 1
        },
        [44] =
        {
        exp = 4400,
        p1 = 18,
        p2 = 19,
        p1value = 0.66,
        p2value = 0.66,
        p1type = 1,
        p2type = 1
        },
        [45] =
        {
        exp = 4500,
        p1 = 18,
        p2 = 19,
        p1value = 0.675,
        p2value = 0.675,
        p1type = 1,
        p2type = 1
        },
        [46] =
        {
        exp = 4600,
        p1 = 18,
        p2 = 19,
        p1value = 0.69,
        p2value = 0.69,
        p1type = 1,
        p2type = 1
        },
        [47] =
        {
        exp = 4700,
        p1 = 18,
        p2 = 19,
        p1value = 0.705,
        p2value = 0.705,
        p1type = 1,
        p2type = 1
        },
        [48] =
        {
        exp = 4800,
        p1 = 18,
        p2 = 19,
        p1value = 0.72,
        p2value = 0.72,
        p1type = 1,
        p2type = 1
        },
        [49] =
        {
        exp = 4900,
        p1 = 18,
        p2 = 19,
        p1value = 0.735,
        p2value = 0.735,
        p1type = 1,
        p2type = 1
        },
        [50] =
        {
        exp = 5000,
        p1 = 18,
        p2 = 19,
        p1value = 0.75,
        p2value = 0.75,
        p1type = 1,
        p2type = 1
        },
        [51] =
        {
        exp = 5100,
        p1 = 18,
        p2 = 19,
        p1value = 0.765,
        p2value = 0.765,
        p1type = 1,
        p2type = 1
        },
        [52] =
        {
        exp = 5200,
        p1 = 18,
        p2 = 19,
        p1value = 0.78,
        p2value = 0.78,
        p1type = 1,
        p2type = 1
        },
        [53] =
        {
        exp = 5300,
        p1 = 18,
        p2 = 19,
        p1value = 0.795,
        p2value = 0.795,
        p1type = 1,
        p2type = 1
        },
        [54] =
        {
        exp = 5400,
        p1 = 18,
        p2 = 19,
        p1value = 0.81,
        p2value = 0.81,
        p1type = 1,
        p2type = 1
        },
        [55] =
        {
        exp = 5500,
        p1 = 18,
        p2 = 19,
        p1value = 0.825,
        p2value = 0.825,
        p1type = 1,
        p2type = 1
        },
        [56] =
        {
        exp = 5600,
        p1 = 18,
        p2 = 19,
        p1value = 0.84,
        p2value = 0.84,
        p1type = 1,
        p2type = 1
        },
        [57] =
        {
        exp = 5700,
        p1 = 18,
        p2 = 19,
        p1value = 0.855,
        p2value = 0.855,
        p1type = 1,
        p2type = 1
        },
        [58] =
        {
        exp = 5800,
        p1 = 18,
        p2 = 19,
        p1value = 0.87,
        p2value = 0.87,
        p1type = 1,
        p2type = 1
        },
        [59] =
        {
        exp = 5900,
        p1 = 18,
        p2 = 19,
        p1value = 0.885,
        p2value = 0.885,
        p1type = 1,
        p2type = 1
        },
        [60] =
        {
        p1 = 18,
        p2 = 19,
        p1value = 0.9,
        p2value = 0.9,
        p1type = 1,
        p2type = 1
        }
    },
    [2] =
    {
        [1] =
        {
        exp = 100,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.015,
        p2value = 0.015,
        p3value = 0.015,
        p4value = 0.015,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [2] =
        {
        exp = 200,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.03,
        p2value = 0.03,
        p3value = 0.03,
        p4value = 0.03,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [3] =
        {
        exp = 300,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.045,
        p2value = 0.045,
        p3value = 0.045,
        p4value = 0.045,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [4] =
        {
        exp = 400,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.06,
        p2value = 0.06,
        p3value = 0.06,
        p4value = 0.06,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [5] =
        {
        exp = 500,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.075,
        p2value = 0.075,
        p3value = 0.075,
        p4value = 0.075,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [6] =
        {
        exp = 600,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.09,
        p2value = 0.09,
        p3value = 0.09,
        p4value = 0.09,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [7] =
        {
        exp = 700,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.105,
        p2value = 0.105,
        p3value = 0.105,
        p4value = 0.105,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [8] =
        {
        exp = 800,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.12,
        p2value = 0.12,
        p3value = 0.12,
        p4value = 0.12,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [9] =
        {
        exp = 900,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.135,
        p2value = 0.135,
        p3value = 0.135,
        p4value = 0.135,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [10] =
        {
        exp = 1000,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.15,
        p2value = 0.15,
        p3value = 0.15,
        p4value = 0.15,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [11] =
        {
        exp = 1100,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.165,
        p2value = 0.165,
        p3value = 0.165,
        p4value = 0.165,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [12] =
        {
        exp = 1200,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.18,
        p2value = 0.18,
        p3value = 0.18,
        p4value = 0.18,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [13] =
        {
        exp = 1300,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.195,
        p2value = 0.195,
        p3value = 0.195,
        p4value = 0.195,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [14] =
        {
        exp = 1400,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.21,
        p2value = 0.21,
        p3value = 0.21,
        p4value = 0.21,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [15] =
        {
        exp = 1500,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.225,
        p2value = 0.225,
        p3value = 0.225,
        p4value = 0.225,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [16] =
        {
        exp = 1600,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.24,
        p2value = 0.24,
        p3value = 0.24,
        p4value = 0.24,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [17] =
        {
        exp = 1700,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.255,
        p2value = 0.255,
        p3value = 0.255,
        p4value = 0.255,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [18] =
        {
        exp = 1800,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.27,
        p2value = 0.27,
        p3value = 0.27,
        p4value = 0.27,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [19] =
        {
        exp = 1900,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.285,
        p2value = 0.285,
        p3value = 0.285,
        p4value = 0.285,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [20] =
        {
        exp = 2000,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.3,
        p2value = 0.3,
        p3value = 0.3,
        p4value = 0.3,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [21] =
        {
        exp = 2100,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.315,
        p2value = 0.315,
        p3value = 0.315,
        p4value = 0.315,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [22] =
        {
        exp = 2200,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.33,
        p2value = 0.33,
        p3value = 0.33,
        p4value = 0.33,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [23] =
        {
        exp = 2300,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.345,
        p2value = 0.345,
        p3value = 0.345,
        p4value = 0.345,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [24] =
        {
        exp = 2400,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.36,
        p2value = 0.36,
        p3value = 0.36,
        p4value = 0.36,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [25] =
        {
        exp = 2500,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.375,
        p2value = 0.375,
        p3value = 0.375,
        p4value = 0.375,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [26] =
        {
        exp = 2600,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.39,
        p2value = 0.39,
        p3value = 0.39,
        p4value = 0.39,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [27] =
        {
        exp = 2700,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.405,
        p2value = 0.405,
        p3value = 0.405,
        p4value = 0.405,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [28] =
        {
        exp = 2800,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.42,
        p2value = 0.42,
        p3value = 0.42,
        p4value = 0.42,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [29] =
        {
        exp = 2900,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.435,
        p2value = 0.435,
        p3value = 0.435,
        p4value = 0.435,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [30] =
        {
        exp = 3000,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.45,
        p2value = 0.45,
        p3value = 0.45,
        p4value = 0.45,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [31] =
        {
        exp = 3100,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.465,
        p2value = 0.465,
        p3value = 0.465,
        p4value = 0.465,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [32] =
        {
        exp = 3200,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.48,
        p2value = 0.48,
        p3value = 0.48,
        p4value = 0.48,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [33] =
        {
        exp = 3300,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.495,
        p2value = 0.495,
        p3value = 0.495,
        p4value = 0.495,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [34] =
        {
        exp = 3400,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.51,
        p2value = 0.51,
        p3value = 0.51,
        p4value = 0.51,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [35] =
        {
        exp = 3500,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.525,
        p2value = 0.525,
        p3value = 0.525,
        p4value = 0.525,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [36] =
        {
        exp = 3600,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.54,
        p2value = 0.54,
        p3value = 0.54,
        p4value = 0.54,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [37] =
        {
        exp = 3700,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.555,
        p2value = 0.555,
        p3value = 0.555,
        p4value = 0.555,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [38] =
        {
        exp = 3800,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.57,
        p2value = 0.57,
        p3value = 0.57,
        p4value = 0.57,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [39] =
        {
        exp = 3900,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.585,
        p2value = 0.585,
        p3value = 0.585,
        p4value = 0.585,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [40] =
        {
        exp = 4000,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.6,
        p2value = 0.6,
        p3value = 0.6,
        p4value = 0.6,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [41] =
        {
        exp = 4100,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.615,
        p2value = 0.615,
        p3value = 0.615,
        p4value = 0.615,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [42] =
        {
        exp = 4200,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.63,
        p2value = 0.63,
        p3value = 0.63,
        p4value = 0.63,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [43] =
        {
        exp = 4300,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.645,
        p2value = 0.645,
        p3value = 0.645,
        p4value = 0.645,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [44] =
        {
        exp = 4400,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.66,
        p2value = 0.66,
        p3value = 0.66,
        p4value = 0.66,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [45] =
        {
        exp = 4500,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.675,
        p2value = 0.675,
        p3value = 0.675,
        p4value = 0.675,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [46] =
        {
        exp = 4600,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.69,
        p2value = 0.69,
        p3value = 0.69,
        p4value = 0.69,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [47] =
        {
        exp = 4700,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.705,
        p2value = 0.705,
        p3value = 0.705,
        p4value = 0.705,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [48] =
        {
        exp = 4800,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.72,
        p2value = 0.72,
        p3value = 0.72,
        p4value = 0.72,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [49] =
        {
        exp = 4900,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.735,
        p2value = 0.735,
        p3value = 0.735,
        p4value = 0.735,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [50] =
        {
        exp = 5000,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.75,
        p2value = 0.75,
        p3value = 0.75,
        p4value = 0.75,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [51] =
        {
        exp = 5100,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.765,
        p2value = 0.765,
        p3value = 0.765,
        p4value = 0.765,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [52] =
        {
        exp = 5200,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.78,
        p2value = 0.78,
        p3value = 0.78,
        p4value = 0.78,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [53] =
        {
        exp = 5300,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.795,
        p2value = 0.795,
        p3value = 0.795,
        p4value = 0.795,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [54] =
        {
        exp = 5400,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.81,
        p2value = 0.81,
        p3value = 0.81,
        p4value = 0.81,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [55] =
        {
        exp = 5500,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.825,
        p2value = 0.825,
        p3value = 0.825,
        p4value = 0.825,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [56] =
        {
        exp = 5600,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.84,
        p2value = 0.84,
        p3value = 0.84,
        p4value = 0.84,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [57] =
        {
        exp = 5700,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.855,
        p2value = 0.855,
        p3value = 0.855,
        p4value = 0.855,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [58] =
        {
        exp = 5800,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.87,
        p2value = 0.87,
        p3value = 0.87,
        p4value = 0.87,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [59] =
        {
        exp = 5900,
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.885,
        p2value = 0.885,
        p3value = 0.885,
        p4value = 0.885,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [60] =
        {
        p1 = 25,
        p2 = 26,
        p3 = 27,
        p4 = 28,
        p1value = 0.9,
        p2value = 0.9,
        p3value = 0.9,
        p4value = 0.9,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        }
    },
    [3] =
    {
        [1] =
        {
        exp = 100,
        p1 = 35,
        p2 = 36,
        p1value = 0.015,
        p2value = 0.015,
        p1type = 1,
        p2type = 1
        },
        [2] =
        {
        exp = 200,
        p1 = 35,
        p2 = 36,
        p1value = 0.03,
        p2value = 0.03,
        p1type = 1,
        p2type = 1
        },
        [3] =
        {
        exp = 300,
        p1 = 35,
        p2 = 36,
        p1value = 0.045,
        p2value = 0.045,
        p1type = 1,
        p2type = 1
        },
        [4] =
        {
        exp = 400,
        p1 = 35,
        p2 = 36,
        p1value = 0.06,
        p2value = 0.06,
        p1type = 1,
        p2type = 1
        },
        [5] =
        {
        exp = 500,
        p1 = 35,
        p2 = 36,
        p1value = 0.075,
        p2value = 0.075,
        p1type = 1,
        p2type = 1
        },
        [6] =
        {
        exp = 600,
        p1 = 35,
        p2 = 36,
        p1value = 0.09,
        p2value = 0.09,
        p1type = 1,
        p2type = 1
        },
        [7] =
        {
        exp = 700,
        p1 = 35,
        p2 = 36,
        p1value = 0.105,
        p2value = 0.105,
        p1type = 1,
        p2type = 1
        },
        [8] =
        {
        exp = 800,
        p1 = 35,
        p2 = 36,
        p1value = 0.12,
        p2value = 0.12,
        p1type = 1,
        p2type = 1
        },
        [9] =
        {
        exp = 900,
        p1 = 35,
        p2 = 36,
        p1value = 0.135,
        p2value = 0.135,
        p1type = 1,
        p2type = 1
        },
        [10] =
        {
        exp = 1000,
        p1 = 35,
        p2 = 36,
        p1value = 0.15,
        p2value = 0.15,
        p1type = 1,
        p2type = 1
        },
        [11] =
        {
        exp = 1100,
        p1 = 35,
        p2 = 36,
        p1value = 0.165,
        p2value = 0.165,
        p1type = 1,
        p2type = 1
        },
        [12] =
        {
        exp = 1200,
        p1 = 35,
        p2 = 36,
        p1value = 0.18,
        p2value = 0.18,
        p1type = 1,
        p2type = 1
        },
        [13] =
        {
        exp = 1300,
        p1 = 35,
        p2 = 36,
        p1value = 0.195,
        p2value = 0.195,
        p1type = 1,
        p2type = 1
        },
        [14] =
        {
        exp = 1400,
        p1 = 35,
        p2 = 36,
        p1value = 0.21,
        p2value = 0.21,
        p1type = 1,
        p2type = 1
        },
        [15] =
        {
        exp = 1500,
        p1 = 35,
        p2 = 36,
        p1value = 0.225,
        p2value = 0.225,
        p1type = 1,
        p2type = 1
        },
        [16] =
        {
        exp = 1600,
        p1 = 35,
        p2 = 36,
        p1value = 0.24,
        p2value = 0.24,
        p1type = 1,
        p2type = 1
        },
        [17] =
        {
        exp = 1700,
        p1 = 35,
        p2 = 36,
        p1value = 0.255,
        p2value = 0.255,
        p1type = 1,
        p2type = 1
        },
        [18] =
        {
        exp = 1800,
        p1 = 35,
        p2 = 36,
        p1value = 0.27,
        p2value = 0.27,
        p1type = 1,
        p2type = 1
        },
        [19] =
        {
        exp = 1900,
        p1 = 35,
        p2 = 36,
        p1value = 0.285,
        p2value = 0.285,
        p1type = 1,
        p2type = 1
        },
        [20] =
        {
        exp = 2000,
        p1 = 35,
        p2 = 36,
        p1value = 0.3,
        p2value = 0.3,
        p1type = 1,
        p2type = 1
        },
        [21] =
        {
        exp = 2100,
        p1 = 35,
        p2 = 36,
        p1value = 0.315,
        p2value = 0.315,
        p1type = 1,
        p2type = 1
        },
        [22] =
        {
        exp = 2200,
        p1 = 35,
        p2 = 36,
        p1value = 0.33,
        p2value = 0.33,
        p1type = 1,
        p2type = 1
        },
        [23] =
        {
        exp = 2300,
        p1 = 35,
        p2 = 36,
        p1value = 0.345,
        p2value = 0.345,
        p1type = 1,
        p2type = 1
        },
        [24] =
        {
        exp = 2400,
        p1 = 35,
        p2 = 36,
        p1value = 0.36,
        p2value = 0.36,
        p1type = 1,
        p2type = 1
        },
        [25] =
        {
        exp = 2500,
        p1 = 35,
        p2 = 36,
        p1value = 0.375,
        p2value = 0.375,
        p1type = 1,
        p2type = 1
        },
        [26] =
        {
        exp = 2600,
        p1 = 35,
        p2 = 36,
        p1value = 0.39,
        p2value = 0.39,
        p1type = 1,
        p2type = 1
        },
        [27] =
        {
        exp = 2700,
        p1 = 35,
        p2 = 36,
        p1value = 0.405,
        p2value = 0.405,
        p1type = 1,
        p2type = 1
        },
        [28] =
        {
        exp = 2800,
        p1 = 35,
        p2 = 36,
        p1value = 0.42,
        p2value = 0.42,
        p1type = 1,
        p2type = 1
        },
        [29] =
        {
        exp = 2900,
        p1 = 35,
        p2 = 36,
        p1value = 0.435,
        p2value = 0.435,
        p1type = 1,
        p2type = 1
        },
        [30] =
        {
        exp = 3000,
        p1 = 35,
        p2 = 36,
        p1value = 0.45,
        p2value = 0.45,
        p1type = 1,
        p2type = 1
        },
        [31] =
        {
        exp = 3100,
        p1 = 35,
        p2 = 36,
        p1value = 0.465,
        p2value = 0.465,
        p1type = 1,
        p2type = 1
        },
        [32] =
        {
        exp = 3200,
        p1 = 35,
        p2 = 36,
        p1value = 0.48,
        p2value = 0.48,
        p1type = 1,
        p2type = 1
        },
        [33] =
        {
        exp = 3300,
        p1 = 35,
        p2 = 36,
        p1value = 0.495,
        p2value = 0.495,
        p1type = 1,
        p2type = 1
        },
        [34] =
        {
        exp = 3400,
        p1 = 35,
        p2 = 36,
        p1value = 0.51,
        p2value = 0.51,
        p1type = 1,
        p2type = 1
        },
        [35] =
        {
        exp = 3500,
        p1 = 35,
        p2 = 36,
        p1value = 0.525,
        p2value = 0.525,
        p1type = 1,
        p2type = 1
        },
        [36] =
        {
        exp = 3600,
        p1 = 35,
        p2 = 36,
        p1value = 0.54,
        p2value = 0.54,
        p1type = 1,
        p2type = 1
        },
        [37] =
        {
        exp = 3700,
        p1 = 35,
        p2 = 36,
        p1value = 0.555,
        p2value = 0.555,
        p1type = 1,
        p2type = 1
        },
        [38] =
        {
        exp = 3800,
        p1 = 35,
        p2 = 36,
        p1value = 0.57,
        p2value = 0.57,
        p1type = 1,
        p2type = 1
        },
        [39] =
        {
        exp = 3900,
        p1 = 35,
        p2 = 36,
        p1value = 0.585,
        p2value = 0.585,
        p1type = 1,
        p2type = 1
        },
        [40] =
        {
        exp = 4000,
        p1 = 35,
        p2 = 36,
        p1value = 0.6,
        p2value = 0.6,
        p1type = 1,
        p2type = 1
        },
        [41] =
        {
        exp = 4100,
        p1 = 35,
        p2 = 36,
        p1value = 0.615,
        p2value = 0.615,
        p1type = 1,
        p2type = 1
        },
        [42] =
        {
        exp = 4200,
        p1 = 35,
        p2 = 36,
        p1value = 0.63,
        p2value = 0.63,
        p1type = 1,
        p2type = 1
        },
        [43] =
        {
        exp = 4300,
        p1 = 35,
        p2 = 36,
        p1value = 0.645,
        p2value = 0.645,
        p1type = 1,
        p2type = 1
        },
        [44] =
        {
        exp = 4400,
        p1 = 35,
        p2 = 36,
        p1value = 0.66,
        p2value = 0.66,
        p1type = 1,
        p2type = 1
        },
        [45] =
        {
        exp = 4500,
        p1 = 35,
        p2 = 36,
        p1value = 0.675,
        p2value = 0.675,
        p1type = 1,
        p2type = 1
        },
        [46] =
        {
        exp = 4600,
        p1 = 35,
        p2 = 36,
        p1value = 0.69,
        p2value = 0.69,
        p1type = 1,
        p2type = 1
        },
        [47] =
        {
        exp = 4700,
        p1 = 35,
        p2 = 36,
        p1value = 0.705,
        p2value = 0.705,
        p1type = 1,
        p2type = 1
        },
        [48] =
        {
        exp = 4800,
        p1 = 35,
        p2 = 36,
        p1value = 0.72,
        p2value = 0.72,
        p1type = 1,
        p2type = 1
        },
        [49] =
        {
        exp = 4900,
        p1 = 35,
        p2 = 36,
        p1value = 0.735,
        p2value = 0.735,
        p1type = 1,
        p2type = 1
        },
        [50] =
        {
        exp = 5000,
        p1 = 35,
        p2 = 36,
        p1value = 0.75,
        p2value = 0.75,
        p1type = 1,
        p2type = 1
        },
        [51] =
        {
        exp = 5100,
        p1 = 35,
        p2 = 36,
        p1value = 0.765,
        p2value = 0.765,
        p1type = 1,
        p2type = 1
        },
        [52] =
        {
        exp = 5200,
        p1 = 35,
        p2 = 36,
        p1value = 0.78,
        p2value = 0.78,
        p1type = 1,
        p2type = 1
        },
        [53] =
        {
        exp = 5300,
        p1 = 35,
        p2 = 36,
        p1value = 0.795,
        p2value = 0.795,
        p1type = 1,
        p2type = 1
        },
        [54] =
        {
        exp = 5400,
        p1 = 35,
        p2 = 36,
        p1value = 0.81,
        p2value = 0.81,
        p1type = 1,
        p2type = 1
        },
        [55] =
        {
        exp = 5500,
        p1 = 35,
        p2 = 36,
        p1value = 0.825,
        p2value = 0.825,
        p1type = 1,
        p2type = 1
        },
        [56] =
        {
        exp = 5600,
        p1 = 35,
        p2 = 36,
        p1value = 0.84,
        p2value = 0.84,
        p1type = 1,
        p2type = 1
        },
        [57] =
        {
        exp = 5700,
        p1 = 35,
        p2 = 36,
        p1value = 0.855,
        p2value = 0.855,
        p1type = 1,
        p2type = 1
        },
        [58] =
        {
        exp = 5800,
        p1 = 35,
        p2 = 36,
        p1value = 0.87,
        p2value = 0.87,
        p1type = 1,
        p2type = 1
        },
        [59] =
        {
        exp = 5900,
        p1 = 35,
        p2 = 36,
        p1value = 0.885,
        p2value = 0.885,
        p1type = 1,
        p2type = 1
        },
        [60] =
        {
        p1 = 35,
        p2 = 36,
        p1value = 0.9,
        p2value = 0.9,
        p1type = 1,
        p2type = 1
        }
    },
    [4] =
    {
        [1] =
        {
        exp = 100,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.015,
        p2value = 0.015,
        p3value = 0.015,
        p4value = 0.015,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [2] =
        {
        exp = 200,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.03,
        p2value = 0.03,
        p3value = 0.03,
        p4value = 0.03,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [3] =
        {
        exp = 300,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.045,
        p2value = 0.045,
        p3value = 0.045,
        p4value = 0.045,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [4] =
        {
        exp = 400,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.06,
        p2value = 0.06,
        p3value = 0.06,
        p4value = 0.06,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [5] =
        {
        exp = 500,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.075,
        p2value = 0.075,
        p3value = 0.075,
        p4value = 0.075,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [6] =
        {
        exp = 600,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.09,
        p2value = 0.09,
        p3value = 0.09,
        p4value = 0.09,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [7] =
        {
        exp = 700,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.105,
        p2value = 0.105,
        p3value = 0.105,
        p4value = 0.105,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [8] =
        {
        exp = 800,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.12,
        p2value = 0.12,
        p3value = 0.12,
        p4value = 0.12,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [9] =
        {
        exp = 900,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.135,
        p2value = 0.135,
        p3value = 0.135,
        p4value = 0.135,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [10] =
        {
        exp = 1000,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.15,
        p2value = 0.15,
        p3value = 0.15,
        p4value = 0.15,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [11] =
        {
        exp = 1100,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.165,
        p2value = 0.165,
        p3value = 0.165,
        p4value = 0.165,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [12] =
        {
        exp = 1200,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.18,
        p2value = 0.18,
        p3value = 0.18,
        p4value = 0.18,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [13] =
        {
        exp = 1300,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.195,
        p2value = 0.195,
        p3value = 0.195,
        p4value = 0.195,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [14] =
        {
        exp = 1400,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.21,
        p2value = 0.21,
        p3value = 0.21,
        p4value = 0.21,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [15] =
        {
        exp = 1500,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.225,
        p2value = 0.225,
        p3value = 0.225,
        p4value = 0.225,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [16] =
        {
        exp = 1600,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.24,
        p2value = 0.24,
        p3value = 0.24,
        p4value = 0.24,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [17] =
        {
        exp = 1700,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.255,
        p2value = 0.255,
        p3value = 0.255,
        p4value = 0.255,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [18] =
        {
        exp = 1800,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.27,
        p2value = 0.27,
        p3value = 0.27,
        p4value = 0.27,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [19] =
        {
        exp = 1900,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.285,
        p2value = 0.285,
        p3value = 0.285,
        p4value = 0.285,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [20] =
        {
        exp = 2000,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.3,
        p2value = 0.3,
        p3value = 0.3,
        p4value = 0.3,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [21] =
        {
        exp = 2100,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.315,
        p2value = 0.315,
        p3value = 0.315,
        p4value = 0.315,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [22] =
        {
        exp = 2200,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.33,
        p2value = 0.33,
        p3value = 0.33,
        p4value = 0.33,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [23] =
        {
        exp = 2300,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.345,
        p2value = 0.345,
        p3value = 0.345,
        p4value = 0.345,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [24] =
        {
        exp = 2400,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.36,
        p2value = 0.36,
        p3value = 0.36,
        p4value = 0.36,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [25] =
        {
        exp = 2500,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.375,
        p2value = 0.375,
        p3value = 0.375,
        p4value = 0.375,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [26] =
        {
        exp = 2600,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.39,
        p2value = 0.39,
        p3value = 0.39,
        p4value = 0.39,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [27] =
        {
        exp = 2700,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.405,
        p2value = 0.405,
        p3value = 0.405,
        p4value = 0.405,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [28] =
        {
        exp = 2800,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.42,
        p2value = 0.42,
        p3value = 0.42,
        p4value = 0.42,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [29] =
        {
        exp = 2900,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.435,
        p2value = 0.435,
        p3value = 0.435,
        p4value = 0.435,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [30] =
        {
        exp = 3000,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.45,
        p2value = 0.45,
        p3value = 0.45,
        p4value = 0.45,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [31] =
        {
        exp = 3100,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.465,
        p2value = 0.465,
        p3value = 0.465,
        p4value = 0.465,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [32] =
        {
        exp = 3200,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.48,
        p2value = 0.48,
        p3value = 0.48,
        p4value = 0.48,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [33] =
        {
        exp = 3300,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.495,
        p2value = 0.495,
        p3value = 0.495,
        p4value = 0.495,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [34] =
        {
        exp = 3400,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.51,
        p2value = 0.51,
        p3value = 0.51,
        p4value = 0.51,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [35] =
        {
        exp = 3500,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.525,
        p2value = 0.525,
        p3value = 0.525,
        p4value = 0.525,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [36] =
        {
        exp = 3600,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.54,
        p2value = 0.54,
        p3value = 0.54,
        p4value = 0.54,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [37] =
        {
        exp = 3700,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.555,
        p2value = 0.555,
        p3value = 0.555,
        p4value = 0.555,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [38] =
        {
        exp = 3800,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.57,
        p2value = 0.57,
        p3value = 0.57,
        p4value = 0.57,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [39] =
        {
        exp = 3900,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.585,
        p2value = 0.585,
        p3value = 0.585,
        p4value = 0.585,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [40] =
        {
        exp = 4000,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.6,
        p2value = 0.6,
        p3value = 0.6,
        p4value = 0.6,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [41] =
        {
        exp = 4100,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.615,
        p2value = 0.615,
        p3value = 0.615,
        p4value = 0.615,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [42] =
        {
        exp = 4200,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.63,
        p2value = 0.63,
        p3value = 0.63,
        p4value = 0.63,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [43] =
        {
        exp = 4300,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.645,
        p2value = 0.645,
        p3value = 0.645,
        p4value = 0.645,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [44] =
        {
        exp = 4400,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.66,
        p2value = 0.66,
        p3value = 0.66,
        p4value = 0.66,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [45] =
        {
        exp = 4500,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.675,
        p2value = 0.675,
        p3value = 0.675,
        p4value = 0.675,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [46] =
        {
        exp = 4600,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.69,
        p2value = 0.69,
        p3value = 0.69,
        p4value = 0.69,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [47] =
        {
        exp = 4700,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.705,
        p2value = 0.705,
        p3value = 0.705,
        p4value = 0.705,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [48] =
        {
        exp = 4800,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.72,
        p2value = 0.72,
        p3value = 0.72,
        p4value = 0.72,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [49] =
        {
        exp = 4900,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.735,
        p2value = 0.735,
        p3value = 0.735,
        p4value = 0.735,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [50] =
        {
        exp = 5000,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.75,
        p2value = 0.75,
        p3value = 0.75,
        p4value = 0.75,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [51] =
        {
        exp = 5100,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.765,
        p2value = 0.765,
        p3value = 0.765,
        p4value = 0.765,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [52] =
        {
        exp = 5200,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.78,
        p2value = 0.78,
        p3value = 0.78,
        p4value = 0.78,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [53] =
        {
        exp = 5300,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.795,
        p2value = 0.795,
        p3value = 0.795,
        p4value = 0.795,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [54] =
        {
        exp = 5400,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.81,
        p2value = 0.81,
        p3value = 0.81,
        p4value = 0.81,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [55] =
        {
        exp = 5500,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.825,
        p2value = 0.825,
        p3value = 0.825,
        p4value = 0.825,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [56] =
        {
        exp = 5600,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.84,
        p2value = 0.84,
        p3value = 0.84,
        p4value = 0.84,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [57] =
        {
        exp = 5700,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.855,
        p2value = 0.855,
        p3value = 0.855,
        p4value = 0.855,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [58] =
        {
        exp = 5800,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.87,
        p2value = 0.87,
        p3value = 0.87,
        p4value = 0.87,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [59] =
        {
        exp = 5900,
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.885,
        p2value = 0.885,
        p3value = 0.885,
        p4value = 0.885,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        },
        [60] =
        {
        p1 = 30,
        p2 = 31,
        p3 = 32,
        p4 = 33,
        p1value = 0.9,
        p2value = 0.9,
        p3value = 0.9,
        p4value = 0.9,
        p1type = 1,
        p2type = 1,
        p3type = 1,
        p4type = 1
        }
    }
}
return petenhance
