local petTreasure = 
{
    {
    },
}
return petTreasure
