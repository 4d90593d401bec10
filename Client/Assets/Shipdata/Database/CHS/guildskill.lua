local guildskill = 
{
    {
    },
}
return guildskill
