local sweeping_drop = 
{
    {
    },
}
return sweeping_drop
