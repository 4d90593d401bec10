local online_reward = 
{
    [1] =
    {
    time = 10,
    item1 = 616,
    num1 = 1,
    tpye1 = 0,
    item2 = 0,
    num2 = 0,
    tpye2 = 0,
    item3 = 0,
    num3 = 0,
    tpye3 = 0,
    item4 = 0,
    num4 = 0,
    tpye4 = 0,
    item5 = 0,
    num5 = 0,
    tpye5 = 0
    },
    [2] =
    {
    time = 30,
    item1 = 384,
    num1 = 1
    },
    [3] =
    {
    time = 60,
    item1 = 4203,
    num1 = 1
    },
    [4] =
    {
    time = 120,
    item1 = 618,
    num1 = 1
    }
}
return online_reward
