local RechargeActivitie = 
{
    {
    },
}
return RechargeActivitie
