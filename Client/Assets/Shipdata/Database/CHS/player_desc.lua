local player_desc = 
{
    {
    },
}
return player_desc
