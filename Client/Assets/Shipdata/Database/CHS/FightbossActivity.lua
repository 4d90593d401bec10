local FightbossActivity = 
{
    [1] =
    {
    mapid = 1,
    coordinate = {53.7,40.4}
    },
    [2] =
    {
    mapid = 2,
    coordinate = {58.5,121.7}
    },
    [3] =
    {
    mapid = 3,
    coordinate = {94.4,121.1}
    },
    [4] =
    {
    mapid = 4,
    coordinate = {61.5,78.3}
    },
    [5] =
    {
    mapid = 5,
    coordinate = {51.1,28.8}
    },
    [6] =
    {
    mapid = 6,
    coordinate = {134.2,87.2}
    },
    [7] =
    {
    mapid = 7,
    coordinate = {61.1,48.2}
    },
    [8] =
    {
    mapid = 8,
    coordinate = {14.5,9.1}
    },
    [9] =
    {
    mapid = 9,
    coordinate = {24.7,45.0}
    },
    [10] =
    {
    mapid = 10,
    coordinate = {36.3,49.1}
    },
    [11] =
    {
    mapid = 11,
    coordinate = {60.8,32.6}
    },
    [12] =
    {
    mapid = 12,
    coordinate = {47.6,45.9}
    },
    [13] =
    {
    mapid = 13,
    coordinate = {53.4,73.9}
    },
    [14] =
    {
    mapid = 14,
    coordinate = {35.4,67.0}
    },
    [15] =
    {
    mapid = 15,
    coordinate = {47.1,86.8}
    },
    [16] =
    {
    mapid = 16,
    coordinate = {64.6,77.8}
    },
    [17] =
    {
    mapid = 17,
    coordinate = {84.1,109.2}
    },
    [18] =
    {
    mapid = 18,
    coordinate = {88.1,48.3}
    },
    [19] =
    {
    mapid = 19,
    coordinate = {88.6,79.3}
    },
    [20] =
    {
    mapid = 20,
    coordinate = {91.8,88.1}
    },
    [21] =
    {
    mapid = 201,
    coordinate = {85.5,78.3}
    },
    [22] =
    {
    mapid = 200,
    coordinate = {85.5,75.5}
    }
}
return FightbossActivity
