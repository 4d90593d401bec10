local activitylist = 
{
    {
        diamond = 0,
        exp = 0,
        gem = 0,
        goddess = 0,
        gold = 3,
        honour = 0,
        name = "@129773",
        pet = 0,
        strengthen = 0,
    },
    {
        exp = 3,
        name = "@301344",
    },
    {
        diamond = 2,
        gem = 2,
        name = "@506289",
    },
    {
        name = "@232511",
        pet = 3,
        strengthen = 3,
    },
    {
        exp = 2,
        gem = 1,
        goddess = 1,
        gold = 2,
        name = "@67181",
        pet = 1,
        strengthen = 1,
    },
    {
        exp = 1,
        gem = 1,
        goddess = 1,
        gold = 1,
        name = "@219171",
        pet = 2,
        strengthen = 1,
    },
    {
        gem = 1,
        goddess = 2,
        gold = 1,
        name = "@301638",
    },
    {
        gem = 3,
        name = "@424872",
    },
    {
        exp = 1,
        gem = 1,
        goddess = 1,
        gold = 1,
        name = "@218300",
        pet = 1,
        strengthen = 2,
    },
    {
        goddess = 3,
        honour = 3,
        name = "@35039",
    },
    {
        exp = 2,
        name = "@251899",
    },
    {
        goddess = 2,
        name = "@229383",
    },
    {
        gem = 1,
        goddess = 1,
        name = "@33142",
        pet = 1,
        strengthen = 1,
    },
    {
        honour = 2,
        name = "@88886",
    },
    {
        exp = 4,
        name = "@446043",
    },
}
return activitylist
