local LotteryForTower = 
{
    {
    },
}
return LotteryForTower
