local Prestige_Reward = 
{
    [1] =
    {
    di = 1,
    ranking_1 = 1,
    ranking_2 = 1,
    item = 100
    },
    [2] =
    {
    di = 2,
    ranking_1 = 2,
    ranking_2 = 10,
    item = 101
    },
    [3] =
    {
    di = 3,
    ranking_1 = 11,
    ranking_2 = 35,
    item = 102
    },
    [4] =
    {
    di = 4,
    ranking_1 = 36,
    ranking_2 = 75,
    item = 103
    },
    [5] =
    {
    di = 5,
    ranking_1 = 76,
    ranking_2 = 9999999,
    item = 104
    }
}
return Prestige_Reward
