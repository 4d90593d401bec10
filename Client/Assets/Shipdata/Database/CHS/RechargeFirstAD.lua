local RechargeFirstAD = 
{
    {
    },
}
return RechargeFirstAD
