local level_reward = 
{
    [10] =
    {
    item1 = 1905,
    num1 = 5,
    tpye1 = 0,
    item2 = 2161,
    num2 = 5,
    tpye2 = 0,
    item3 = 222,
    num3 = 10,
    tpye3 = 0,
    item4 = 7004,
    num4 = 5,
    tpye4 = 0,
    item5 = 4200,
    num5 = 1,
    tpye5 = 0
    },
    [20] =
    {
    item1 = 1905,
    num1 = 5,
    item2 = 2161,
    num2 = 10,
    item3 = 222,
    num3 = 20,
    item4 = 7004,
    num4 = 5,
    item5 = 4200,
    num5 = 1
    },
    [30] =
    {
    item1 = 273,
    num1 = 1,
    item2 = 2161,
    num2 = 15,
    item3 = 222,
    num3 = 30,
    item4 = 7004,
    num4 = 5,
    item5 = 4200,
    num5 = 1
    },
    [40] =
    {
    item1 = 274,
    num1 = 1,
    item2 = 2161,
    num2 = 20,
    item3 = 222,
    num3 = 40,
    item4 = 7004,
    num4 = 5,
    item5 = 4203,
    num5 = 3
    },
    [45] =
    {
    item1 = 274,
    num1 = 1,
    item2 = 2162,
    num2 = 25,
    item3 = 222,
    num3 = 20,
    item4 = 7004,
    num4 = 8,
    item5 = 4203,
    num5 = 3
    },
    [50] =
    {
    item1 = 275,
    num1 = 1,
    item2 = 2162,
    num2 = 30,
    item3 = 222,
    num3 = 30,
    item4 = 7000,
    num4 = 40,
    item5 = 4203,
    num5 = 3
    },
    [55] =
    {
    item1 = 275,
    num1 = 1,
    item2 = 2162,
    num2 = 30,
    item3 = 222,
    num3 = 40,
    item4 = 7000,
    num4 = 40,
    item5 = 4203,
    num5 = 3
    },
    [60] =
    {
    item1 = 1914,
    num1 = 15,
    item2 = 2162,
    num2 = 40,
    item3 = 224,
    num3 = 40,
    item4 = 7001,
    num4 = 50,
    item5 = 4203,
    num5 = 3
    },
    [65] =
    {
    item1 = 1914,
    num1 = 20,
    item2 = 2162,
    num2 = 50,
    item3 = 224,
    num3 = 50,
    item4 = 7021,
    num4 = 100,
    item5 = 4203,
    num5 = 4
    },
    [70] =
    {
    item1 = 1914,
    num1 = 35,
    item2 = 2162,
    num2 = 50,
    item3 = 224,
    num3 = 80,
    item4 = 7023,
    num4 = 100,
    item5 = 4203,
    num5 = 4
    },
    [75] =
    {
    item1 = 1916,
    num1 = 40,
    item2 = 2162,
    num2 = 100,
    item3 = 229,
    num3 = 100,
    item4 = 7026,
    num4 = 100
    }
}
return level_reward
