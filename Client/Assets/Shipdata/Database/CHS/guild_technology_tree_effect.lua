local guild_technology_tree_effect = 
{
    {
        dec = "20",
        skill_effect = "get_monster_id",
        skill_effect_argu = {
            1200,
        },
        use_condition = "[{check_skill_eq,5,1},{check_skill_eq,1,1},{check_skill_eq,2,1},{check_time_not_in,[{0,9}]}]",
    },
    {
        dec = "50",
        skill_effect = "get_monster_id",
        skill_effect_argu = {
            1201,
        },
        use_condition = "[{check_skill_eq,5,1},{check_skill_eq,1,1},{check_skill_eq,2,2},{check_time_not_in,[{0,9}]}]",
    },
    {
        dec = "100",
        skill_effect = "get_monster_id",
        skill_effect_argu = {
            1202,
        },
        use_condition = "[{check_skill_eq,5,1},{check_skill_eq,1,1},{check_skill_eq,2,3},{check_time_not_in,[{0,9}]}]",
    },
    {
        dec = "150",
        skill_effect = "get_monster_id",
        skill_effect_argu = {
            1203,
        },
        use_condition = "[{check_skill_eq,5,1},{check_skill_eq,1,1},{check_skill_eq,2,4},{check_time_not_in,[{0,9}]}]",
    },
    {
        dec = "200",
        skill_effect = "get_monster_id",
        skill_effect_argu = {
            1204,
        },
        use_condition = "[{check_skill_eq,5,1},{check_skill_eq,1,1},{check_skill_eq,2,5},{check_time_not_in,[{0,9}]}]",
    },
    {
        dec = "20",
        skill_effect = "get_monster_id",
        skill_effect_argu = {
            1205,
        },
        use_condition = "[{check_skill_eq,5,1},{check_skill_eq,1,2},{check_skill_eq,2,1},{check_time_not_in,[{0,9}]}]",
    },
    {
        dec = "50",
        skill_effect = "get_monster_id",
        skill_effect_argu = {
            1206,
        },
        use_condition = "[{check_skill_eq,5,1},{check_skill_eq,1,2},{check_skill_eq,2,2},{check_time_not_in,[{0,9}]}]",
    },
    {
        dec = "100",
        skill_effect = "get_monster_id",
        skill_effect_argu = {
            1207,
        },
        use_condition = "[{check_skill_eq,5,1},{check_skill_eq,1,2},{check_skill_eq,2,3},{check_time_not_in,[{0,9}]}]",
    },
    {
        dec = "150",
        skill_effect = "get_monster_id",
        skill_effect_argu = {
            1208,
        },
        use_condition = "[{check_skill_eq,5,1},{check_skill_eq,1,2},{check_skill_eq,2,4},{check_time_not_in,[{0,9}]}]",
    },
    {
        dec = "200",
        skill_effect = "get_monster_id",
        skill_effect_argu = {
            1209,
        },
        use_condition = "[{check_skill_eq,5,1},{check_skill_eq,1,2},{check_skill_eq,2,5},{check_time_not_in,[{0,9}]}]",
    },
    {
        dec = "20",
        skill_effect = "get_monster_id",
        skill_effect_argu = {
            1210,
        },
        use_condition = "[{check_skill_eq,5,1},{check_skill_eq,1,3},{check_skill_eq,2,1},{check_time_not_in,[{0,9}]}]",
    },
    {
        dec = "50",
        skill_effect = "get_monster_id",
        skill_effect_argu = {
            1211,
        },
        use_condition = "[{check_skill_eq,5,1},{check_skill_eq,1,3},{check_skill_eq,2,2},{check_time_not_in,[{0,9}]}]",
    },
    {
        dec = "100",
        skill_effect = "get_monster_id",
        skill_effect_argu = {
            1212,
        },
        use_condition = "[{check_skill_eq,5,1},{check_skill_eq,1,3},{check_skill_eq,2,3},{check_time_not_in,[{0,9}]}]",
    },
    {
        dec = "150",
        skill_effect = "get_monster_id",
        skill_effect_argu = {
            1213,
        },
        use_condition = "[{check_skill_eq,5,1},{check_skill_eq,1,3},{check_skill_eq,2,4},{check_time_not_in,[{0,9}]}]",
    },
    {
        dec = "200",
        skill_effect = "get_monster_id",
        skill_effect_argu = {
            1214,
        },
        use_condition = "[{check_skill_eq,5,1},{check_skill_eq,1,3},{check_skill_eq,2,5},{check_time_not_in,[{0,9}]}]",
    },
}
return guild_technology_tree_effect
