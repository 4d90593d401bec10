local di_mixcost = 
{
    {
    },
}
return di_mixcost
