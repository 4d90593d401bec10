local drop = 
{
    {
        dataId = 1,
        dropId = 10001,
        dropType = 0,
        isbind = 0,
        max = 1,
        min = 1,
        probability = 10000,
    },
    {
        dropId = 50000,
        max = 1,
        min = 1,
        probability = 10000,
    },
    {
        dropId = 50001,
        max = 1,
        min = 1,
        probability = 10000,
    },
}
return drop
