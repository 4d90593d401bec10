local petEquipment = 
{
    {
        Advanced = 2,
        BaseProperty = {
            {
                26,
                0.5,
                2,
            },
            {
                28,
                0.5,
                2,
            },
        },
        Icon = 280,
        Name = "普通项圈",
        Parts = 0,
        info = "宠物的项圈，提升物理防御和元素防御。",
        quality = 0,
    },
    {
        Advanced = 3,
        BaseProperty = {
            {
                26,
                0.5,
                2,
            },
            {
                28,
                0.5,
                2,
            },
        },
        Icon = 281,
        Name = "精良项圈",
        info = "宠物的项圈，提升物理防御和元素防御。",
        quality = 1,
    },
    {
        Advanced = 4,
        BaseProperty = {
            {
                26,
                0.5,
                2,
            },
            {
                28,
                0.5,
                2,
            },
        },
        Icon = 282,
        Name = "稀有项圈",
        info = "宠物的项圈，提升物理防御和元素防御。",
        quality = 2,
    },
    {
        Advanced = 5,
        BaseProperty = {
            {
                26,
                0.5,
                2,
            },
            {
                28,
                0.5,
                2,
            },
        },
        Icon = 283,
        Name = "史诗项圈",
        info = "宠物的项圈，提升物理防御和元素防御。",
        quality = 3,
    },
    {
        BaseProperty = {
            {
                26,
                0.5,
                2,
            },
            {
                28,
                0.5,
                2,
            },
        },
        Icon = 283,
        Name = "传说项圈",
        info = "宠物的项圈，提升物理防御和元素防御。",
        quality = 4,
    },
    {
        Advanced = 7,
        BaseProperty = {
            {
                31,
                0.5,
                1,
            },
            {
                18,
                0.5,
                30,
            },
        },
        Icon = 284,
        Name = "普通爪套",
        Parts = 1,
        info = "宠物的爪套，提升物理伤害和生命上限。",
    },
    {
        Advanced = 8,
        BaseProperty = {
            {
                31,
                0.5,
                1,
            },
            {
                18,
                0.5,
                30,
            },
        },
        Icon = 285,
        Name = "精良爪套",
        Parts = 1,
        info = "宠物的爪套，提升物理伤害和生命上限。",
        quality = 1,
    },
    {
        Advanced = 9,
        BaseProperty = {
            {
                31,
                0.5,
                1,
            },
            {
                18,
                0.5,
                30,
            },
        },
        Icon = 286,
        Name = "稀有爪套",
        Parts = 1,
        info = "宠物的爪套，提升物理伤害和生命上限。",
        quality = 2,
    },
    {
        Advanced = 10,
        BaseProperty = {
            {
                31,
                0.5,
                1,
            },
            {
                18,
                0.5,
                30,
            },
        },
        Icon = 287,
        Name = "史诗爪套",
        Parts = 1,
        info = "宠物的爪套，提升物理伤害和生命上限。",
        quality = 3,
    },
    {
        BaseProperty = {
            {
                31,
                0.5,
                1,
            },
            {
                18,
                0.5,
                30,
            },
        },
        Icon = 287,
        Name = "传说爪套",
        Parts = 1,
        info = "宠物的爪套，提升物理伤害和生命上限。",
        quality = 4,
    },
    {
        Advanced = 12,
        BaseProperty = {
            {
                33,
                0.5,
                1,
            },
            {
                26,
                0.5,
                2,
            },
        },
        Icon = 288,
        Name = "普通护符",
        Parts = 2,
        info = "宠物的护符，提升元素伤害和物理防御。",
    },
    {
        Advanced = 13,
        BaseProperty = {
            {
                33,
                0.5,
                1,
            },
            {
                26,
                0.5,
                2,
            },
        },
        Icon = 289,
        Name = "精良护符",
        Parts = 2,
        info = "宠物的护符，提升元素伤害和物理防御。",
        quality = 1,
    },
    {
        Advanced = 14,
        BaseProperty = {
            {
                33,
                0.5,
                1,
            },
            {
                26,
                0.5,
                2,
            },
        },
        Icon = 290,
        Name = "稀有护符",
        Parts = 2,
        info = "宠物的护符，提升元素伤害和物理防御。",
        quality = 2,
    },
    {
        Advanced = 15,
        BaseProperty = {
            {
                33,
                0.5,
                1,
            },
            {
                26,
                0.5,
                2,
            },
        },
        Icon = 291,
        Name = "史诗护符",
        Parts = 2,
        info = "宠物的护符，提升元素伤害和物理防御。",
        quality = 3,
    },
    {
        BaseProperty = {
            {
                33,
                0.5,
                1,
            },
            {
                26,
                0.5,
                2,
            },
        },
        Icon = 291,
        Name = "传说护符",
        Parts = 2,
        info = "宠物的护符，提升元素伤害和物理防御。",
        quality = 4,
    },
    {
        Advanced = 17,
        BaseProperty = {
            {
                18,
                0.5,
                30,
            },
            {
                28,
                0.5,
                2,
            },
        },
        Icon = 292,
        Name = "普通铠甲",
        Parts = 3,
        info = "宠物的铠甲，提升生命上限和元素防御。",
    },
    {
        Advanced = 18,
        BaseProperty = {
            {
                18,
                0.5,
                30,
            },
            {
                28,
                0.5,
                2,
            },
        },
        Icon = 293,
        Name = "精良铠甲",
        Parts = 3,
        info = "宠物的铠甲，提升生命上限和元素防御。",
        quality = 1,
    },
    {
        Advanced = 19,
        BaseProperty = {
            {
                18,
                0.5,
                30,
            },
            {
                28,
                0.5,
                2,
            },
        },
        Icon = 294,
        Name = "稀有铠甲",
        Parts = 3,
        info = "宠物的铠甲，提升生命上限和元素防御。",
        quality = 2,
    },
    {
        Advanced = 20,
        BaseProperty = {
            {
                18,
                0.5,
                30,
            },
            {
                28,
                0.5,
                2,
            },
        },
        Icon = 295,
        Name = "史诗铠甲",
        Parts = 3,
        info = "宠物的铠甲，提升生命上限和元素防御。",
        quality = 3,
    },
    {
        BaseProperty = {
            {
                18,
                0.5,
                30,
            },
            {
                28,
                0.5,
                2,
            },
        },
        Icon = 295,
        Name = "传说铠甲",
        Parts = 3,
        info = "宠物的铠甲，提升生命上限和元素防御。",
        quality = 4,
    },
}
return petEquipment
