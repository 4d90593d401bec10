local Honor = 
{
    {
        Assassin = {
            {
                31,
                13,
                0,
            },
            {
                33,
                13,
                0,
            },
        },
        Consumption = 1000,
        Mechanic = {
            {
                31,
                13,
                0,
            },
            {
                32,
                13,
                0,
            },
        },
        Paladin = {
            {
                30,
                13,
                0,
            },
            {
                31,
                13,
                0,
            },
        },
        SoulReaper = {
            {
                31,
                13,
                0,
            },
            {
                32,
                13,
                0,
            },
        },
        Swbane = {
            {
                31,
                13,
                0,
            },
            {
                32,
                13,
                0,
            },
        },
        Wizard = {
            {
                32,
                13,
                0,
            },
            {
                33,
                13,
                0,
            },
        },
        icon = "item_226",
        level = 1,
        model = "chacha1",
        money = 1000,
        name = "荣誉·初心",
        newplayer_2 = {
            {
                31,
                13,
                0,
            },
            {
                32,
                13,
                0,
            },
        },
    },
    {
        Assassin = {
            {
                4,
                76,
                0,
            },
        },
        Consumption = 3000,
        Mechanic = {
            {
                4,
                76,
                0,
            },
        },
        Paladin = {
            {
                4,
                76,
                0,
            },
        },
        SoulReaper = {
            {
                4,
                76,
                0,
            },
        },
        Swbane = {
            {
                4,
                76,
                0,
            },
        },
        Wizard = {
            {
                4,
                76,
                0,
            },
        },
        icon = "item_226",
        level = 2,
        model = "chacha1",
        money = 2000,
        name = "荣誉·勇毅",
        newplayer_2 = {
            {
                4,
                76,
                0,
            },
        },
    },
}
return Honor
