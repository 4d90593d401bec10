local rune_randomPro = 
{
    [1] =
    {
        [1] =
        {
        property_number_min = 160,
        property_number_max = 240,
        MulityOrPlus = 0,
        Weight = 1000
        },
        [2] =
        {
        property_number_min = 160,
        property_number_max = 240,
        MulityOrPlus = 0,
        Weight = 1000
        },
        [3] =
        {
        property_number_min = 160,
        property_number_max = 240,
        MulityOrPlus = 0,
        Weight = 1000
        },
        [4] =
        {
        property_number_min = 160,
        property_number_max = 240,
        MulityOrPlus = 0,
        Weight = 5000
        },
        [8] =
        {
        property_number_min = 0.03,
        property_number_max = 0.039,
        MulityOrPlus = 0,
        Weight = 5000
        },
        [9] =
        {
        property_number_min = 0.03,
        property_number_max = 0.039,
        MulityOrPlus = 0,
        Weight = 5000
        },
        [10] =
        {
        property_number_min = 5,
        property_number_max = 6,
        MulityOrPlus = 0,
        Weight = 5000
        },
        [11] =
        {
        property_number_min = 0.83,
        property_number_max = 0.96,
        MulityOrPlus = 0,
        Weight = 5000
        },
        [12] =
        {
        property_number_min = 5,
        property_number_max = 6,
        MulityOrPlus = 0,
        Weight = 5000
        },
        [13] =
        {
        property_number_min = 0.83,
        property_number_max = 0.96,
        MulityOrPlus = 0,
        Weight = 5000
        },
        [14] =
        {
        property_number_min = 5,
        property_number_max = 6,
        MulityOrPlus = 0,
        Weight = 5000
        },
        [15] =
        {
        property_number_min = 0.83,
        property_number_max = 0.96,
        MulityOrPlus = 0,
        Weight = 5000
        },
        [16] =
        {
        property_number_min = 5,
        property_number_max = 6,
        MulityOrPlus = 0,
        Weight = 5000
        },
        [17] =
        {
        property_number_min = 0.83,
        property_number_max = 0.96,
        MulityOrPlus = 0,
        Weight = 5000
        },
        [18] =
        {
        property_number_min = 2500,
        property_number_max = 4000,
        MulityOrPlus = 0,
        Weight = 5000
        },
        [26] =
        {
        property_number_min = 583,
        property_number_max = 1007,
        MulityOrPlus = 0,
        Weight = 5000
        },
        [28] =
        {
        property_number_min = 583,
        property_number_max = 1007,
        MulityOrPlus = 0,
        Weight = 5000
        },
        [30] =
        {
        property_number_min = 97,
        property_number_max = 167,
        MulityOrPlus = 0,
        Weight = 5000
        },
        [31] =
        {
        property_number_min = 97,
        property_number_max = 167,
        MulityOrPlus = 0,
        Weight = 5000
        },
        [32] =
        {
        property_number_min = 97,
        property_number_max = 167,
        MulityOrPlus = 0,
        Weight = 5000
        },
        [33] =
        {
        property_number_min = 97,
        property_number_max = 167,
        MulityOrPlus = 0,
        Weight = 5000
        },
        [126] =
        {
        property_number_min = 5,
        property_number_max = 6,
        MulityOrPlus = 0,
        Weight = 500
        },
        [127] =
        {
        property_number_min = 0.83,
        property_number_max = 0.96,
        MulityOrPlus = 0,
        Weight = 500
        }
    },
    [55000] =
    {
        [1] =
        {
        property_number_min = 200,
        property_number_max = 200,
        MulityOrPlus = 0
        },
        [2] =
        {
        property_number_min = 200,
        property_number_max = 200,
        MulityOrPlus = 0
        },
        [3] =
        {
        property_number_min = 200,
        property_number_max = 200,
        MulityOrPlus = 0
        },
        [4] =
        {
        property_number_min = 300,
        property_number_max = 300,
        MulityOrPlus = 0
        },
        [5] =
        {
        property_number_min = 300,
        property_number_max = 300,
        MulityOrPlus = 0
        },
        [6] =
        {
        property_number_min = 300,
        property_number_max = 300,
        MulityOrPlus = 0
        },
        [7] =
        {
        property_number_min = 400,
        property_number_max = 400,
        MulityOrPlus = 0
        },
        [8] =
        {
        property_number_min = 400,
        property_number_max = 400,
        MulityOrPlus = 0
        },
        [9] =
        {
        property_number_min = 400,
        property_number_max = 400,
        MulityOrPlus = 0
        }
    }
}
return rune_randomPro
