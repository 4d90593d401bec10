local rune = 
{
    {
    },
}
return rune
