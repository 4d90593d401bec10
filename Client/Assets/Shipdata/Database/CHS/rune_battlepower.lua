local rune_battlepower = 
{
    {
    },
}
return rune_battlepower
