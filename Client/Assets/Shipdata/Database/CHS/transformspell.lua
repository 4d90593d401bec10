local transformspell = 
{
    {
    },
}
return transformspell
