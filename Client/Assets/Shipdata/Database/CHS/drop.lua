local drop = 
{
    [1] =
    {
    dropId = 1,
    dropType = 0,
    dataId = 11,
    probability = 5000,
    min = 1,
    max = 5,
    isbind = 0,
    dropcontrol = 0,
    dropclass = 0
    },
    [2] =
    {
    dropId = 2,
    dropType = 1,
    dataId = 1,
    probability = 5000
    },
    [3] =
    {
    dropId = 2,
    dropType = 1,
    dataId = 2,
    probability = 5000
    },
    [4] =
    {
    dropId = 51,
    dropType = 1,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1,
    isbind = 1
    },
    [5] =
    {
    dropId = 52,
    dropType = 1,
    dataId = 12,
    probability = 10000,
    min = 1,
    max = 1,
    isbind = 1
    },
    [6] =
    {
    dropId = 53,
    dropType = 1,
    dataId = 13,
    probability = 10000,
    min = 1,
    max = 1,
    isbind = 1
    },
    [7] =
    {
    dropId = 54,
    dropType = 1,
    dataId = 14,
    probability = 10000,
    min = 1,
    max = 1,
    isbind = 1
    },
    [8] =
    {
    dropId = 55,
    dropType = 1,
    dataId = 15,
    probability = 10000,
    min = 1,
    max = 1,
    isbind = 1
    },
    [9] =
    {
    dropId = 56,
    dropType = 1,
    dataId = 16,
    probability = 10000,
    min = 1,
    max = 1,
    isbind = 1
    },
    [10] =
    {
    dropId = 57,
    dropType = 1,
    dataId = 17,
    probability = 10000,
    min = 1,
    max = 1,
    isbind = 1
    },
    [11] =
    {
    dropId = 58,
    dropType = 1,
    dataId = 18,
    probability = 10000,
    min = 1,
    max = 1,
    isbind = 1
    },
    [12] =
    {
    dropId = 59,
    dropType = 1,
    dataId = 19,
    probability = 10000,
    min = 1,
    max = 1,
    isbind = 1
    },
    [13] =
    {
    dropId = 60,
    dropType = 1,
    dataId = 20,
    probability = 10000,
    min = 1,
    max = 1,
    isbind = 1
    },
    [14] =
    {
    dropId = 71,
    dropType = 1,
    dataId = 11,
    probability = 10000,
    min = 1,
    max = 1,
    isbind = 1
    },
    [15] =
    {
    dropId = 401,
    dropType = 1,
    dataId = 11,
    probability = 2000,
    min = 1,
    max = 1
    },
    [16] =
    {
    dropId = 401,
    dataId = 11,
    probability = 5000,
    min = 1,
    max = 2
    },
    [17] =
    {
    dropId = 10001,
    dataId = 1,
    probability = 10000,
    min = 1,
    max = 1
    },
    [18] =
    {
    dropId = 50000,
    dataId = 1,
    probability = 10000,
    min = 1,
    max = 1
    },
    [19] =
    {
    dropId = 50001,
    dataId = 1,
    probability = 10000,
    min = 1,
    max = 1
    },
    [3690] =
    {
    dropId = 110022,
    dataId = 225,
    probability = 10000,
    min = 300,
    max = 300,
    isbind = 1
    }
}
return drop
