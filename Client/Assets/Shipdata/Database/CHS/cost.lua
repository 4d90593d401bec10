local cost = 
{
    {
    },
}
return cost
