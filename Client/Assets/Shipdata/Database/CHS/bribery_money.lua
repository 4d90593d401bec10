local bribery_money = 
{
    [1] =
    {
    type = 1,
    min_num = 10,
    max_num = 50,
    min_money = 200,
    max_money = 10000,
    time = 1800,
    CD = 1800
    },
    [2] =
    {
    type = 2,
    min_num = 5,
    max_num = 50,
    min_money = 100,
    max_money = 10000,
    time = 600,
    CD = 600
    },
    [3] =
    {
    type = 3,
    min_num = 10,
    max_num = 10,
    min_money = 100,
    max_money = 100,
    time = 600,
    CD = 600
    }
}
return bribery_money
