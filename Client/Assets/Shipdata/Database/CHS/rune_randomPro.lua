local rune_randomPro = 
{
    {
        {
        },
    },
}
return rune_randomPro
