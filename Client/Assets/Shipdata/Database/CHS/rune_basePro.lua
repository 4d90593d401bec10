local rune_basePro = 
{
    {
        {
        },
    },
}
return rune_basePro
