local mapConvey = 
{
    [1] =
    {
    MapId = 1,
    IsConvey = 1,
    Opencondition = 1,
    Sparameter = 154
    },
    [2] =
    {
    MapId = 2,
    IsConvey = 1,
    Opencondition = 1,
    Sparameter = 154
    },
    [3] =
    {
    MapId = 3,
    IsConvey = 1,
    Opencondition = 1,
    Sparameter = 154
    },
    [4] =
    {
    MapId = 4,
    IsConvey = 1,
    Opencondition = 1,
    Sparameter = 154
    },
    [5] =
    {
    MapId = 5,
    IsConvey = 1,
    Opencondition = 1,
    Sparameter = 154
    },
    [6] =
    {
    MapId = 20,
    IsConvey = 1,
    Sparameter = 14
    },
    [7] =
    {
    MapId = 6,
    IsConvey = 1,
    Sparameter = 16
    },
    [8] =
    {
    MapId = 7,
    IsConvey = 1,
    Sparameter = 20
    },
    [9] =
    {
    MapId = 8,
    IsConvey = 1,
    Sparameter = 24
    },
    [10] =
    {
    MapId = 9,
    IsConvey = 1,
    Sparameter = 28
    },
    [11] =
    {
    MapId = 10,
    IsConvey = 1,
    Sparameter = 32
    },
    [12] =
    {
    MapId = 11,
    IsConvey = 1,
    Sparameter = 36
    },
    [13] =
    {
    MapId = 12,
    IsConvey = 1,
    Sparameter = 36
    },
    [14] =
    {
    MapId = 13,
    IsConvey = 1,
    Sparameter = 40
    },
    [15] =
    {
    MapId = 14,
    IsConvey = 1,
    Sparameter = 43
    },
    [16] =
    {
    MapId = 15,
    IsConvey = 1,
    Sparameter = 46
    },
    [17] =
    {
    MapId = 16,
    IsConvey = 1,
    Sparameter = 49
    },
    [18] =
    {
    MapId = 17,
    IsConvey = 1,
    Sparameter = 52
    },
    [19] =
    {
    MapId = 18,
    IsConvey = 1,
    Sparameter = 55
    },
    [20] =
    {
    MapId = 19,
    IsConvey = 1,
    Sparameter = 58
    },
    [21] =
    {
    MapId = 201,
    IsConvey = 1,
    Sparameter = 40
    },
    [22] =
    {
    MapId = 200,
    IsConvey = 1,
    Sparameter = 50
    },
    [23] =
    {
    MapId = 23,
    IsConvey = 1,
    Sparameter = 60
    },
    [24] =
    {
    MapId = 24,
    IsConvey = 1,
    Sparameter = 60
    },
    [25] =
    {
    MapId = 6030,
    IsConvey = 1,
    Sparameter = 40
    },
    [26] =
    {
    MapId = 6031,
    IsConvey = 1,
    Sparameter = 40
    },
    [27] =
    {
    MapId = 6032,
    IsConvey = 1,
    Sparameter = 40
    },
    [28] =
    {
    MapId = 6033,
    IsConvey = 1,
    Sparameter = 40
    },
    [29] =
    {
    MapId = 6034,
    IsConvey = 1,
    Sparameter = 40
    },
    [30] =
    {
    MapId = 6035,
    IsConvey = 1,
    Sparameter = 40
    },
    [31] =
    {
    MapId = 25,
    IsConvey = 1,
    Sparameter = 70
    },
    [32] =
    {
    MapId = 97,
    IsConvey = 1,
    Sparameter = 14
    },
}
return mapConvey
