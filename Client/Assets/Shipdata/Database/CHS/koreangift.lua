local koreangift = 
{
    [1] =
    {
    lv = 1,
    diamond = 1000
    },
    [2] =
    {
    lv = 10,
    diamond = 1000
    },
    [3] =
    {
    lv = 15,
    diamond = 1000
    },
    [4] =
    {
    lv = 20,
    diamond = 1000
    },
    [5] =
    {
    lv = 25,
    diamond = 1000
    },
    [6] =
    {
    lv = 30,
    diamond = 1000
    },
    [7] =
    {
    lv = 35,
    diamond = 1000
    },
    [8] =
    {
    lv = 40,
    diamond = 1000
    },
    [9] =
    {
    lv = 45,
    diamond = 1000
    },
    [10] =
    {
    lv = 50,
    diamond = 1000
    },
    [11] =
    {
    lv = 55,
    diamond = 1000
    },
    [12] =
    {
    lv = 60,
    diamond = 1000
    }
}
return koreangift
