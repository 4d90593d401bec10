local player_skills_upgrading = 
{
    [10000] = {
        {
        },
    },
}
return player_skills_upgrading
