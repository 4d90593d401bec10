local worldlevel_exp = 
{
    {
    },
}
return worldlevel_exp
