local guildskill = 
{
    {
        guildlevel = 1,
        skilldes = "公会技能神圣伤害一级",
        skillicon = 151,
        skillid = 1,
        skilllearn = {
            {
                2,
                10000,
            },
            {
                4,
                100,
            },
        },
        skilllevel = 1,
        skillname = "神圣之力",
        skillproperty = {
            {
                30,
                7,
                0,
            },
        },
        skillresearch = 1000,
    },
    {
        guildlevel = 1,
        skilldes = "公会技能神圣伤害二级",
        skillicon = 151,
        skillid = 1,
        skilllearn = {
            {
                2,
                20000,
            },
            {
                4,
                200,
            },
        },
        skilllevel = 2,
        skillname = "神圣之力",
        skillproperty = {
            {
                30,
                8,
                0,
            },
        },
        skillresearch = 2000,
    },
    {
        guildlevel = 1,
        skilldes = "公会技能神圣伤害三级",
        skillicon = 151,
        skillid = 1,
        skilllearn = {
            {
                2,
                30000,
            },
            {
                4,
                300,
            },
        },
        skilllevel = 3,
        skillname = "神圣之力",
        skillproperty = {
            {
                30,
                9,
                0,
            },
        },
        skillresearch = 3000,
    },
    {
        guildlevel = 1,
        skilldes = "公会技能神圣伤害四级",
        skillicon = 151,
        skillid = 1,
        skilllearn = {
            {
                2,
                40000,
            },
            {
                4,
                400,
            },
        },
        skilllevel = 4,
        skillname = "神圣之力",
        skillproperty = {
            {
                30,
                10,
                0,
            },
        },
        skillresearch = 4000,
    },
}
return guildskill
