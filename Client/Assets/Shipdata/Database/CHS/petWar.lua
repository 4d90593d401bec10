local petWar = 
{
    {
    },
}
return petWar
