local Lottery = 
{
    {
    },
}
return Lottery
