local eq_charge = 
{
    {
    },
}
return eq_charge
