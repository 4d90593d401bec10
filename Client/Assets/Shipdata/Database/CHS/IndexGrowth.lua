local IndexGrowth = 
{
    {
    },
}
return IndexGrowth
