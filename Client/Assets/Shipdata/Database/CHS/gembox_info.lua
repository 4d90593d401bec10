local gembox_info = 
{
    [1] =
    {
    gem_type = 1,
    gem_show = 1,
    gem_black = "gem_red"
    },
    [2] =
    {
    gem_type = 1,
    gem_show = 1,
    gem_black = "gem_red"
    },
    [3] =
    {
    gem_type = 2,
    gem_show = 1,
    gem_black = "gem_blue"
    },
    [4] =
    {
    gem_type = 2,
    gem_show = 1,
    gem_black = "gem_blue"
    },
    [5] =
    {
    gem_type = 2,
    gem_show = 1,
    gem_black = "gem_blue"
    },
    [6] =
    {
    gem_type = 3,
    gem_show = 1,
    gem_black = "gem_green"
    },
    [7] =
    {
    gem_type = 3,
    gem_show = 1,
    gem_black = "gem_green"
    },
    [8] =
    {
    gem_type = 3,
    gem_show = 1,
    gem_black = "gem_green"
    },
    [9] =
    {
    gem_type = 1,
    gem_show = 40,
    gem_black = "gem_red"
    },
    [10] =
    {
    gem_type = 1,
    gem_show = 40,
    gem_black = "gem_red"
    },
    [11] =
    {
    gem_type = 2,
    gem_show = 40,
    gem_black = "gem_blue"
    },
    [12] =
    {
    gem_type = 2,
    gem_show = 40,
    gem_black = "gem_blue"
    },
    [13] =
    {
    gem_type = 2,
    gem_show = 40,
    gem_black = "gem_blue"
    },
    [14] =
    {
    gem_type = 3,
    gem_show = 40,
    gem_black = "gem_green"
    },
    [15] =
    {
    gem_type = 3,
    gem_show = 40,
    gem_black = "gem_green"
    },
    [16] =
    {
    gem_type = 3,
    gem_show = 40,
    gem_black = "gem_green"
    },
    [17] =
    {
    gem_type = 1,
    gem_show = 48,
    gem_black = "gem_red"
    },
    [18] =
    {
    gem_type = 1,
    gem_show = 48,
    gem_black = "gem_red"
    },
    [19] =
    {
    gem_type = 2,
    gem_show = 48,
    gem_black = "gem_blue"
    },
    [20] =
    {
    gem_type = 2,
    gem_show = 48,
    gem_black = "gem_blue"
    },
    [21] =
    {
    gem_type = 2,
    gem_show = 48,
    gem_black = "gem_blue"
    },
    [22] =
    {
    gem_type = 3,
    gem_show = 48,
    gem_black = "gem_green"
    },
    [23] =
    {
    gem_type = 3,
    gem_show = 48,
    gem_black = "gem_green"
    },
    [24] =
    {
    gem_type = 3,
    gem_show = 48,
    gem_black = "gem_green"
    },
    [25] =
    {
    gem_type = 1,
    gem_show = 56,
    gem_black = "gem_red"
    },
    [26] =
    {
    gem_type = 1,
    gem_show = 56,
    gem_black = "gem_red"
    },
    [27] =
    {
    gem_type = 2,
    gem_show = 56,
    gem_black = "gem_blue"
    },
    [28] =
    {
    gem_type = 2,
    gem_show = 56,
    gem_black = "gem_blue"
    },
    [29] =
    {
    gem_type = 2,
    gem_show = 56,
    gem_black = "gem_blue"
    },
    [30] =
    {
    gem_type = 3,
    gem_show = 56,
    gem_black = "gem_green"
    },
    [31] =
    {
    gem_type = 3,
    gem_show = 56,
    gem_black = "gem_green"
    },
    [32] =
    {
    gem_type = 3,
    gem_show = 56,
    gem_black = "gem_green"
    },
    [33] =
    {
    gem_type = 4,
    gem_show = 1,
    gem_black = "gem_purple"
    },
    [34] =
    {
    gem_type = 4,
    gem_show = 1,
    gem_black = "gem_purple"
    },
    [35] =
    {
    gem_type = 4,
    gem_show = 40,
    gem_black = "gem_purple"
    },
    [36] =
    {
    gem_type = 4,
    gem_show = 40,
    gem_black = "gem_purple"
    },
    [37] =
    {
    gem_type = 4,
    gem_show = 48,
    gem_black = "gem_purple"
    },
    [38] =
    {
    gem_type = 4,
    gem_show = 48,
    gem_black = "gem_purple"
    },
    [39] =
    {
    gem_type = 4,
    gem_show = 56,
    gem_black = "gem_purple"
    },
    [40] =
    {
    gem_type = 4,
    gem_show = 56,
    gem_black = "gem_purple"
    }
}
return gembox_info
