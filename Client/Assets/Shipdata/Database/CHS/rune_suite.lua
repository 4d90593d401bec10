local rune_suite = 
{
    [100000] = {
        [2] = {
            addpower = 1.3,
            dec = "套装效果：神圣伤害+200",
            property = {
                {
                    30,
                    200,
                    0,
                },
            },
        },
        [3] = {
            addpower = 1.3,
            dec = "套装效果：神圣伤害+200",
            property = {
                {
                    30,
                    200,
                    0,
                },
            },
        },
        [5] = {
            addpower = 1.3,
            dec = "套装效果：神圣伤害+200，物理伤害+200",
            property = {
                {
                    30,
                    200,
                    0,
                },
                {
                    31,
                    200,
                    0,
                },
            },
        },
    },
}
return rune_suite
