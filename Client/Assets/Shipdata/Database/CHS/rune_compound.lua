local rune_compound = 
{
    {
    },
}
return rune_compound
