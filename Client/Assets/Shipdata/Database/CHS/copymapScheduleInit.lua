local copymapScheduleInit = 
{
    [1] =
    {
    addmonster = {{663,1,68,38},{659,1,64,45},{659,1,65,37},{659,1,62,34},{659,1,63,36}},
    addcollect = {0},
    openthedoor1 = "0",
    openthedoor2 = "0",
    openthedoor3 = "0",
    openthedoor4 = 0,
    play_show1 = 21014,
    play_show2 = 0,
    progress = {0},
    fable_die = 0,
    fable_preparetime = 0,
    fable_challengetime = 0,
    radius = 0,
    elite = {0},
    elitenum = 0,
    monster = {0},
    boss = 0,
    coordinate = {0},
    pathfinding = {66,40}
    },
    [2] =
    {
    addmonster = {{659,2,60,40},{659,1,62,42}}
    },
    [3] =
    {
    addmonster = {{577,2,70,44},{577,2,73,47},{578,2,76,50},{578,2,79,52},{578,1,81,55},{511,1,84,58}},
    radius = 2
    },
    [4] =
    {
    addmonster = {{577,2,70,50},{578,1,72,52}}
    },
    [5] =
    {
    addmonster = {{511,1,80,60}}
    },
    [6] =
    {
    addmonster = {{659,1,30,30}}
    },
    [7] =
    {
    addmonster = {{659,2,31,35},{508,1,33,36}}
    },
    [8] =
    {
    addmonster = {{508,2,40,40}}
    },
    [9] =
    {
    addmonster = {{659,1,41,41},{508,2,42,43},{659,1,44,45}}
    },
    [10] =
    {
    addmonster = {{326,1,50,50}}
    },
    [11] =
    {
    addmonster = {{577,1,52,55},{578,2,53,56}}
    },
    [12] =
    {
    addmonster = {{659,2,60,61}}
    },
    [13] =
    {
    addmonster = {{663,1,62,63},{659,2,64,65}}
    },
    [14] =
    {
    addmonster = {{511,2,66,67}}
    },
    [15] =
    {
    addmonster = {{577,2,70,71},{577,2,72,73}}
    },
    [16] =
    {
    addmonster = {{578,1,74,75}}
    },
    [17] =
    {
    addmonster = {{6002,2,90,66}}
    },
    [18] =
    {
    addmonster = {{6005,1,91,72},{6002,1,92,70}}
    },
    [25] =
    {
    addmonster = {{326,1,100,69}}
    },
    [11348] =
    {
    addmonster = {{6002,1,91,66},{6002,1,100,69},{6002,1,98,77},{6005,1,91,72}},
    pathfinding = {91,67}
    }
}
return copymapScheduleInit
