local dungeonschallenge = 
{
    {
    },
}
return dungeonschallenge
