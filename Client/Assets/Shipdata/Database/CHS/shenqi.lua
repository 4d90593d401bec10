local shenqi = 
{
    {
        {
        },
    },
}
return shenqi
