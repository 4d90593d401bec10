local TierBonus = 
{
    {
        {
        },
    },
}
return TierBonus
