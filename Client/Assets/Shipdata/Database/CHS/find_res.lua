local find_res = 
{
    {
    },
}
return find_res
