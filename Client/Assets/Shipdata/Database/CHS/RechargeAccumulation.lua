local RechargeAccumulation = 
{
    {
    },
}
return RechargeAccumulation
