local online_reward = 
{
    {
    },
}
return online_reward
