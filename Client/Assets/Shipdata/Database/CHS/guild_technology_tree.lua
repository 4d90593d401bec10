local guild_technology_tree = 
{
    {
        {
        },
    },
}
return guild_technology_tree
