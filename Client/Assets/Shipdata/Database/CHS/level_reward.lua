local level_reward = 
{
    {
    },
}
return level_reward
