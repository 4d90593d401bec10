local rune_level = 
{
    {
        {
        },
    },
}
return rune_level
