local player_skills_upgrading = 
{
    [10000] = {
        {
            currency = {
                0,
            },
            describe = "技能提升至第1阶，需要角色等级20",
            id = 1,
            item = {
                0,
            },
            player_level = 20,
        },
        {
            currency = {
                {
                    2,
                    100000,
                },
            },
            describe = "技能提升至第2阶，需要角色等级50",
            id = 2,
            item = {
                {
                    4400,
                    1,
                },
            },
            player_level = 50,
        },
        {
            currency = {
                {
                    2,
                    100000,
                },
            },
            describe = "技能提升至第3阶，需要角色等级52",
            id = 3,
            item = {
                {
                    4400,
                    2,
                },
            },
            player_level = 52,
        },
        {
            currency = {
                {
                    2,
                    100000,
                },
            },
            describe = "技能提升至第4阶，需要角色等级54",
            id = 4,
            item = {
                {
                    4400,
                    3,
                },
            },
            player_level = 54,
        },
        {
            currency = {
                {
                    2,
                    100000,
                },
            },
            describe = "技能提升至第5阶，需要角色等级56",
            id = 5,
            item = {
                {
                    4400,
                    4,
                },
            },
            player_level = 56,
        },
        {
            currency = {
                {
                    2,
                    100000,
                },
            },
            describe = "技能提升至第6阶，需要角色等级58",
            id = 6,
            item = {
                {
                    4401,
                    1,
                },
            },
            player_level = 58,
        },
        {
            currency = {
                {
                    2,
                    100000,
                },
            },
            describe = "技能提升至第7阶，需要角色等级61",
            id = 7,
            item = {
                {
                    4401,
                    2,
                },
            },
            player_level = 61,
        },
        {
            currency = {
                {
                    2,
                    100000,
                },
            },
            describe = "技能提升至第8阶，需要角色等级64",
            id = 8,
            item = {
                {
                    4401,
                    3,
                },
            },
            player_level = 64,
        },
        {
            currency = {
                {
                    2,
                    100000,
                },
            },
            describe = "技能提升至第9阶，需要角色等级67",
            id = 9,
            item = {
                {
                    4401,
                    4,
                },
            },
            player_level = 67,
        },
        {
            currency = {
                {
                    2,
                    100000,
                },
            },
            describe = "技能提升至第10阶，需要角色等级70",
            id = 10,
            item = {
                {
                    4401,
                    5,
                },
            },
            player_level = 70,
        },
    },
}
return player_skills_upgrading
