local ladder_1v1_reward = 
{
    {
    },
}
return ladder_1v1_reward
