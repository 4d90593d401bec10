local guild_winebottle = 
{
    {
    },
}
return guild_winebottle
