local RechargeFirst = 
{
    {
    },
}
return RechargeFirst
