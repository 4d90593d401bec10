local guild_technology_tree = 
{
    {
        {
            consume = 500,
            describe = "公会科技一级一",
            icon = 174,
            open_condition = "[]",
            preID = {
            },
        },
        {
            consume = 1000,
            describe = "公会科技一级二",
            icon = 174,
            open_condition = "[{check_skill_eq,1,1}]",
            preID = {
            },
        },
        {
            consume = 2000,
            describe = "公会科技一级三",
            icon = 174,
            open_condition = "[{check_skill_eq,1,2}]",
            preID = {
            },
        },
        [0] = {
            consume = 0,
            describe = "公会科技一未开启",
            icon = 174,
            open_condition = "[]",
            preID = {
            },
        },
    },
    {
        {
            consume = 500,
            describe = "公会科技二级一",
            icon = 175,
            open_condition = "[{check_skill_ge,1,1}]",
            preID = {
                1,
            },
        },
        {
            consume = 1000,
            describe = "公会科技二级二",
            icon = 175,
            open_condition = "[{check_skill_eq,2,1}]",
            preID = {
                1,
            },
        },
        {
            consume = 2000,
            describe = "公会科技二级三",
            icon = 175,
            open_condition = "[{check_skill_eq,2,2}]",
            preID = {
                1,
            },
        },
        {
            consume = 3000,
            describe = "公会科技二级四",
            icon = 175,
            open_condition = "[{check_skill_eq,2,3}]",
            preID = {
                1,
            },
        },
        {
            consume = 4000,
            describe = "公会科技二级五",
            icon = 175,
            open_condition = "[{check_skill_eq,2,4}]",
            preID = {
                1,
            },
        },
        [0] = {
            describe = "公会科技二未开启",
            icon = 175,
            open_condition = "[{check_skill_ge,1,1}]",
            preID = {
                1,
            },
        },
    },
    {
        {
            consume = 500,
            describe = "公会科技三级一",
            icon = 176,
            open_condition = "[{check_skill_ge,2,1}]",
            preID = {
                2,
            },
        },
        {
            consume = 1000,
            describe = "公会科技三级二",
            icon = 176,
            open_condition = "[{check_skill_eq,3,1}]",
            preID = {
                2,
            },
        },
        {
            consume = 2000,
            describe = "公会科技三级三",
            icon = 176,
            open_condition = "[{check_skill_eq,3,2}]",
            preID = {
                2,
            },
        },
        {
            consume = 3000,
            describe = "公会科技三级四",
            icon = 176,
            open_condition = "[{check_skill_eq,3,3}]",
            preID = {
                2,
            },
        },
        {
            consume = 4000,
            describe = "公会科技三级五",
            icon = 176,
            open_condition = "[{check_skill_eq,3,4}]",
            preID = {
                2,
            },
        },
        [0] = {
            describe = "公会科技三未开启",
            icon = 176,
            open_condition = "[{check_skill_ge,2,1}]",
            preID = {
                2,
            },
        },
    },
    {
        {
            consume = 500,
            describe = "公会科技四级一",
            icon = 177,
            open_condition = "[{check_skill_ge,3,1}]",
            preID = {
                3,
            },
        },
        {
            consume = 1000,
            describe = "公会科技四级二",
            icon = 177,
            open_condition = "[{check_skill_eq,4,1}]",
            preID = {
                3,
            },
        },
        {
            consume = 2000,
            describe = "公会科技四级三",
            icon = 177,
            open_condition = "[{check_skill_eq,4,2}]",
            preID = {
                3,
            },
        },
        {
            consume = 3000,
            describe = "公会科技四级四",
            icon = 177,
            open_condition = "[{check_skill_eq,4,3}]",
            preID = {
                3,
            },
        },
        {
            consume = 4000,
            describe = "公会科技四级五",
            icon = 177,
            open_condition = "[{check_skill_eq,4,4}]",
            preID = {
                3,
            },
        },
        [0] = {
            describe = "公会科技四未开启",
            icon = 177,
            open_condition = "[{check_skill_ge,3,1}]",
            preID = {
                3,
            },
        },
    },
    {
        {
            consume = 500,
            describe = "公会科技五级一",
            icon = 178,
            open_condition = "[{check_skill_ge,4,1}]",
            preID = {
                4,
            },
        },
        {
            consume = 1000,
            describe = "公会科技五级二",
            icon = 178,
            open_condition = "[{check_skill_eq,5,1}]",
            preID = {
                4,
            },
        },
        {
            consume = 2000,
            describe = "公会科技五级三",
            icon = 178,
            open_condition = "[{check_skill_eq,5,2}]",
            preID = {
                4,
            },
        },
        {
            consume = 3000,
            describe = "公会科技五级四",
            icon = 178,
            open_condition = "[{check_skill_eq,5,3}]",
            preID = {
                4,
            },
        },
        {
            consume = 4000,
            describe = "公会科技五级五",
            icon = 178,
            open_condition = "[{check_skill_eq,5,4}]",
            preID = {
                4,
            },
        },
        [0] = {
            describe = "公会科技五未开启",
            icon = 178,
            open_condition = "[{check_skill_ge,4,1}]",
            preID = {
                4,
            },
        },
    },
}
return guild_technology_tree
