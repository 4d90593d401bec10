local copymapScheduleSettle = 
{
    [1] =
    {
    killmonster = {{659,1}},
    collect = {0},
    countdown = 0,
    task = 0,
    play_show1 = 0,
    play_show2 = 0,
    iskillall = 0
    },
    [2] =
    {
    killmonster = {{663,1}}
    },
    [3] =
    {
    killmonster = {{659,4},{663,1}}
    },
    [4] =
    {
    killmonster = {{659,3}}
    },
    [5] =
    {
    killmonster = {{578,5},{577,4},{511,1}}
    },
    [6] =
    {
    killmonster = {{577,2},{578,1}}
    },
    [7] =
    {
    killmonster = {{511,1}}
    },
    [8] =
    {
    killmonster = {{326,1}}
    },
    [9] =
    {
    killmonster = {{659,1}}
    },
    [10] =
    {
    killmonster = {{659,2},{508,1}}
    },
    [11] =
    {
    killmonster = {{508,2}}
    },
    [12] =
    {
    killmonster = {{508,2},{659,2}}
    },
    [13] =
    {
    killmonster = {{326,1}}
    },
    [14] =
    {
    killmonster = {{578,2},{577,1}}
    },
    [15] =
    {
    killmonster = {{659,2}}
    },
    [16] =
    {
    killmonster = {{663,1},{659,2}}
    },
    [17] =
    {
    killmonster = {{511,2}}
    },
    [18] =
    {
    killmonster = {{577,4}}
    },
    [19] =
    {
    killmonster = {{578,1}}
    },
    [20] =
    {
    killmonster = {{6002,2}}
    },
    [21] =
    {
    killmonster = {{6005,1},{6002,1}}
    },
    [22] =
    {
    killmonster = {{508,1}}
    },
    [25] =
    {
    killmonster = {{326,1}}
    },
    [26] =
    {
    killmonster = {{326,1}}
    },
    [201] =
    {
    killmonster = {{659,2}}
    },
    [202] =
    {
    killmonster = {{577,1}}
    },
    [203] =
    {
    killmonster = {{659,3}}
    },
    [204] =
    {
    killmonster = {{659,3}}
    },
    [205] =
    {
    killmonster = {{578,2}}
    },
    [206] =
    {
    killmonster = {{511,1}}
    },
    [207] =
    {
    killmonster = {{6002,3}}
    },
    [11500] =
    {
    iskillall = 1
    }
}
return copymapScheduleSettle
