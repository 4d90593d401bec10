local camera_shake = 
{
    [1] =
    {
    shake_type = 0,
    shake_time = 0.4,
    shake_power = 0.45,
    use_wave = 0
    },
    [2] =
    {
    shake_type = 1,
    shake_time = 0.2,
    shake_power = 0.45
    },
    [3] =
    {
    shake_type = 2,
    shake_time = 0.2,
    shake_power = 0.45
    },
    [4] =
    {
    shake_time = 0.5,
    shake_power = 0.45
    },
    [5] =
    {
    shake_type = 1,
    shake_time = 0.3,
    shake_power = 0.45
    },
    [6] =
    {
    shake_type = 2,
    shake_time = 0.3,
    shake_power = 0.45
    },
    [7] =
    {
    shake_time = 0.4,
    shake_power = 0.45
    },
    [8] =
    {
    shake_type = 1,
    shake_time = 0.4,
    shake_power = 0.45
    },
    [9] =
    {
    shake_type = 2,
    shake_time = 0.4,
    shake_power = 0.45
    },
    [10] =
    {
    shake_time = 0.5,
    shake_power = 0.3
    },
    [11] =
    {
    shake_type = 1,
    shake_time = 0.5,
    shake_power = 0.3
    },
    [12] =
    {
    shake_type = 2,
    shake_time = 0.5,
    shake_power = 0.45
    },
    [13] =
    {
    shake_time = 0.2,
    shake_power = 1.05
    },
    [14] =
    {
    shake_type = 1,
    shake_time = 0.2,
    shake_power = 1.05
    },
    [15] =
    {
    shake_type = 2,
    shake_time = 0.2,
    shake_power = 1.05
    },
    [16] =
    {
    shake_time = 0.3,
    shake_power = 1.05
    },
    [17] =
    {
    shake_type = 1,
    shake_time = 0.3,
    shake_power = 1.05
    },
    [18] =
    {
    shake_type = 2,
    shake_time = 0.3,
    shake_power = 1.05
    },
    [19] =
    {
    shake_time = 0.4,
    shake_power = 1.05
    },
    [20] =
    {
    shake_type = 1,
    shake_time = 0.4,
    shake_power = 1.05
    },
    [21] =
    {
    shake_type = 2,
    shake_time = 0.4,
    shake_power = 1.05
    },
    [22] =
    {
    shake_time = 0.5,
    shake_power = 1.05
    },
    [23] =
    {
    shake_type = 1,
    shake_time = 0.5,
    shake_power = 1.05
    },
    [24] =
    {
    shake_type = 2,
    shake_time = 0.5,
    shake_power = 1.05
    },
    [25] =
    {
    shake_time = 0.2,
    shake_power = 1.5
    },
    [26] =
    {
    shake_type = 1,
    shake_time = 0.2,
    shake_power = 1.5
    },
    [27] =
    {
    shake_type = 2,
    shake_time = 0.2,
    shake_power = 1.5
    },
    [28] =
    {
    shake_time = 0.3,
    shake_power = 1.5
    },
    [29] =
    {
    shake_type = 1,
    shake_time = 0.3,
    shake_power = 1.5
    },
    [30] =
    {
    shake_type = 2,
    shake_time = 0.3,
    shake_power = 1.5
    },
    [31] =
    {
    shake_time = 0.4,
    shake_power = 1.5
    },
    [32] =
    {
    shake_type = 1,
    shake_time = 0.4,
    shake_power = 1.5
    },
    [33] =
    {
    shake_type = 2,
    shake_time = 0.4,
    shake_power = 1.5
    },
    [34] =
    {
    shake_time = 0.5,
    shake_power = 1.5
    },
    [35] =
    {
    shake_type = 1,
    shake_time = 0.5,
    shake_power = 1.5
    },
    [36] =
    {
    shake_type = 2,
    shake_time = 0.5,
    shake_power = 1.5
    },
    [37] =
    {
    shake_time = 1,
    shake_power = 1.5
    },
    [38] =
    {
    shake_type = 1,
    shake_time = 1,
    shake_power = 1.5
    },
    [39] =
    {
    shake_type = 2,
    shake_time = 1,
    shake_power = 1.5
    },
    [40] =
    {
    shake_type = 1,
    shake_time = 3,
    shake_power = 0.225,
    use_wave = 1
    },
    [41] =
    {
    shake_time = 2,
    shake_power = 0.75,
    use_wave = 2
    },
    [42] =
    {
    shake_time = 0.8,
    shake_power = 2
    }
}
return camera_shake
