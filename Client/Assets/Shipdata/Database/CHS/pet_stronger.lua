local pet_stronger = 
{
    [18] = {
        battlepower = 10800,
        info = "生命值偏低，可通过宠物升级和宠物装备提升。",
        maxvalue = 30000,
        point_1 = 0,
        point_2 = 0.3,
        point_3 = 0.5,
        point_4 = 0.7,
        point_5 = 0.9,
        value_1 = {
            0,
            250,
        },
        value_2 = {
            -175,
            250,
        },
        value_3 = {
            -225,
            250,
        },
        value_4 = {
            -250,
            200,
        },
        value_5 = {
            -250,
            125,
        },
    },
    [26] = {
        battlepower = 10800,
        info = "物理防御偏低，可通过宠物装备提升。",
        maxvalue = 1200,
        point_2 = 0.3,
        point_3 = 0.5,
        point_4 = 0.7,
        point_5 = 0.9,
        value_1 = {
            0,
            10,
        },
        value_2 = {
            -7,
            10,
        },
        value_3 = {
            -9,
            10,
        },
        value_4 = {
            -10,
            8,
        },
        value_5 = {
            -10,
            5,
        },
    },
    [28] = {
        battlepower = 10800,
        info = "元素防御偏低，可通过宠物装备提升。",
        maxvalue = 1200,
        point_2 = 0.3,
        point_3 = 0.5,
        point_4 = 0.7,
        point_5 = 0.9,
        value_1 = {
            0,
            10,
        },
        value_2 = {
            -7,
            10,
        },
        value_3 = {
            -9,
            10,
        },
        value_4 = {
            -10,
            8,
        },
        value_5 = {
            -10,
            5,
        },
    },
    [30] = {
        battlepower = 10800,
        info = "神圣伤害偏低，可通过宠物强化提升。",
        maxvalue = 1200,
        point_2 = 0.3,
        point_3 = 0.5,
        point_4 = 0.7,
        point_5 = 0.9,
        value_1 = {
            0,
            10,
        },
        value_2 = {
            -7,
            10,
        },
        value_3 = {
            -9,
            10,
        },
        value_4 = {
            -10,
            8,
        },
        value_5 = {
            -10,
            5,
        },
    },
    [31] = {
        battlepower = 10800,
        info = "物理伤害偏低，可通过宠物强化提升。",
        maxvalue = 1200,
        point_2 = 0.3,
        point_3 = 0.5,
        point_4 = 0.7,
        point_5 = 0.9,
        value_1 = {
            0,
            10,
        },
        value_2 = {
            -7,
            10,
        },
        value_3 = {
            -9,
            10,
        },
        value_4 = {
            -10,
            8,
        },
        value_5 = {
            -10,
            5,
        },
    },
    [32] = {
        battlepower = 10800,
        info = "暗影伤害偏低，可通过宠物强化提升。",
        maxvalue = 1200,
        point_2 = 0.3,
        point_3 = 0.5,
        point_4 = 0.7,
        point_5 = 0.9,
        value_1 = {
            0,
            10,
        },
        value_2 = {
            -7,
            10,
        },
        value_3 = {
            -9,
            10,
        },
        value_4 = {
            -10,
            8,
        },
        value_5 = {
            -10,
            5,
        },
    },
    [33] = {
        battlepower = 10800,
        info = "元素伤害偏低，可通过宠物强化提升。",
        maxvalue = 1200,
        point_2 = 0.3,
        point_3 = 0.5,
        point_4 = 0.7,
        point_5 = 0.9,
        value_1 = {
            0,
            10,
        },
        value_2 = {
            -7,
            10,
        },
        value_3 = {
            -9,
            10,
        },
        value_4 = {
            -10,
            8,
        },
        value_5 = {
            -10,
            5,
        },
    },
    [35] = {
        battlepower = 10800,
        info = "暴击偏低，可通过宠物技能提升。",
        maxvalue = 0.35,
        point_2 = 0.2,
        point_3 = 0.4,
        point_4 = 0.6,
        point_5 = 0.8,
        value_1 = {
            0,
            0.01,
        },
        value_2 = {
            -0.04,
            0.02,
        },
        value_3 = {
            -0.08,
            0.02,
        },
        value_4 = {
            -0.12,
            0.02,
        },
        value_5 = {
            -0.15,
            0.02,
        },
    },
}
return pet_stronger
