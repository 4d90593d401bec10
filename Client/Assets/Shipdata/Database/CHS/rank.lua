local rank = 
{
    {
    },
}
return rank
