local guildbuff = 
{
    {
        buff = 264,
        cost = {
            {
                3,
                200,
            },
        },
        description = "公会祝福一：提升伤害",
        guildlevel = 1,
        showname = "公会祝福一",
    },
    {
        buff = 265,
        cost = {
            {
                3,
                100,
            },
        },
        description = "公会祝福二：提升防御",
        guildlevel = 1,
        showname = "公会祝福二",
    },
    {
        buff = 266,
        cost = {
            {
                3,
                100,
            },
        },
        description = "公会祝福三：提升生命",
        guildlevel = 1,
        showname = "公会祝福三",
    },
}
return guildbuff
