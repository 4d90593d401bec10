local gemproperty = 
{
    [1] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{31,5,0}},
        Wizard = {{32,5,0}},
        Assassin = {{31,5,0}},
        SoulReaper = {{31,5,0}},
        Mechanic = {{31,5,0}},
        Swbane = {{31,5,0}},
        newplayer_2 = {{31,5,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{31,6,0}},
        Wizard = {{32,6,0}},
        Assassin = {{31,6,0}},
        SoulReaper = {{31,6,0}},
        Mechanic = {{31,6,0}},
        Swbane = {{31,6,0}},
        newplayer_2 = {{31,6,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{31,8,0}},
        Wizard = {{32,8,0}},
        Assassin = {{31,8,0}},
        SoulReaper = {{31,8,0}},
        Mechanic = {{31,8,0}},
        Swbane = {{31,8,0}},
        newplayer_2 = {{31,8,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{31,10,0}},
        Wizard = {{32,10,0}},
        Assassin = {{31,10,0}},
        SoulReaper = {{31,10,0}},
        Mechanic = {{31,10,0}},
        Swbane = {{31,10,0}},
        newplayer_2 = {{31,10,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{31,19,0}},
        Wizard = {{32,19,0}},
        Assassin = {{31,19,0}},
        SoulReaper = {{31,19,0}},
        Mechanic = {{31,19,0}},
        Swbane = {{31,19,0}},
        newplayer_2 = {{31,19,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{31,34,0}},
        Wizard = {{32,34,0}},
        Assassin = {{31,34,0}},
        SoulReaper = {{31,34,0}},
        Mechanic = {{31,34,0}},
        Swbane = {{31,34,0}},
        newplayer_2 = {{31,34,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{31,62,0}},
        Wizard = {{32,62,0}},
        Assassin = {{31,62,0}},
        SoulReaper = {{31,62,0}},
        Mechanic = {{31,62,0}},
        Swbane = {{31,62,0}},
        newplayer_2 = {{31,62,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{31,112,0}},
        Wizard = {{32,112,0}},
        Assassin = {{31,112,0}},
        SoulReaper = {{31,112,0}},
        Mechanic = {{31,112,0}},
        Swbane = {{31,112,0}},
        newplayer_2 = {{31,112,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{31,203,0}},
        Wizard = {{32,203,0}},
        Assassin = {{31,203,0}},
        SoulReaper = {{31,203,0}},
        Mechanic = {{31,203,0}},
        Swbane = {{31,203,0}},
        newplayer_2 = {{31,203,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{31,366,0}},
        Wizard = {{32,366,0}},
        Assassin = {{31,366,0}},
        SoulReaper = {{31,366,0}},
        Mechanic = {{31,366,0}},
        Swbane = {{31,366,0}},
        newplayer_2 = {{31,366,0}}
        }
    },
    [2] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{31,5,0}},
        Wizard = {{32,5,0}},
        Assassin = {{31,5,0}},
        SoulReaper = {{31,5,0}},
        Mechanic = {{31,5,0}},
        Swbane = {{31,5,0}},
        newplayer_2 = {{31,5,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{31,6,0}},
        Wizard = {{32,6,0}},
        Assassin = {{31,6,0}},
        SoulReaper = {{31,6,0}},
        Mechanic = {{31,6,0}},
        Swbane = {{31,6,0}},
        newplayer_2 = {{31,6,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{31,8,0}},
        Wizard = {{32,8,0}},
        Assassin = {{31,8,0}},
        SoulReaper = {{31,8,0}},
        Mechanic = {{31,8,0}},
        Swbane = {{31,8,0}},
        newplayer_2 = {{31,8,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{31,10,0}},
        Wizard = {{32,10,0}},
        Assassin = {{31,10,0}},
        SoulReaper = {{31,10,0}},
        Mechanic = {{31,10,0}},
        Swbane = {{31,10,0}},
        newplayer_2 = {{31,10,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{31,19,0}},
        Wizard = {{32,19,0}},
        Assassin = {{31,19,0}},
        SoulReaper = {{31,19,0}},
        Mechanic = {{31,19,0}},
        Swbane = {{31,19,0}},
        newplayer_2 = {{31,19,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{31,34,0}},
        Wizard = {{32,34,0}},
        Assassin = {{31,34,0}},
        SoulReaper = {{31,34,0}},
        Mechanic = {{31,34,0}},
        Swbane = {{31,34,0}},
        newplayer_2 = {{31,34,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{31,62,0}},
        Wizard = {{32,62,0}},
        Assassin = {{31,62,0}},
        SoulReaper = {{31,62,0}},
        Mechanic = {{31,62,0}},
        Swbane = {{31,62,0}},
        newplayer_2 = {{31,62,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{31,112,0}},
        Wizard = {{32,112,0}},
        Assassin = {{31,112,0}},
        SoulReaper = {{31,112,0}},
        Mechanic = {{31,112,0}},
        Swbane = {{31,112,0}},
        newplayer_2 = {{31,112,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{31,203,0}},
        Wizard = {{32,203,0}},
        Assassin = {{31,203,0}},
        SoulReaper = {{31,203,0}},
        Mechanic = {{31,203,0}},
        Swbane = {{31,203,0}},
        newplayer_2 = {{31,203,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{31,366,0}},
        Wizard = {{32,366,0}},
        Assassin = {{31,366,0}},
        SoulReaper = {{31,366,0}},
        Mechanic = {{31,366,0}},
        Swbane = {{31,366,0}},
        newplayer_2 = {{31,366,0}}
        }
    },
    [3] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{4,15,0}},
        Wizard = {{4,15,0}},
        Assassin = {{4,15,0}},
        SoulReaper = {{4,15,0}},
        Mechanic = {{4,15,0}},
        Swbane = {{4,15,0}},
        newplayer_2 = {{4,15,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{4,18,0}},
        Wizard = {{4,18,0}},
        Assassin = {{4,18,0}},
        SoulReaper = {{4,18,0}},
        Mechanic = {{4,18,0}},
        Swbane = {{4,18,0}},
        newplayer_2 = {{4,18,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{4,24,0}},
        Wizard = {{4,24,0}},
        Assassin = {{4,24,0}},
        SoulReaper = {{4,24,0}},
        Mechanic = {{4,24,0}},
        Swbane = {{4,24,0}},
        newplayer_2 = {{4,24,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{4,30,0}},
        Wizard = {{4,30,0}},
        Assassin = {{4,30,0}},
        SoulReaper = {{4,30,0}},
        Mechanic = {{4,30,0}},
        Swbane = {{4,30,0}},
        newplayer_2 = {{4,30,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{4,57,0}},
        Wizard = {{4,57,0}},
        Assassin = {{4,57,0}},
        SoulReaper = {{4,57,0}},
        Mechanic = {{4,57,0}},
        Swbane = {{4,57,0}},
        newplayer_2 = {{4,57,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{4,102,0}},
        Wizard = {{4,102,0}},
        Assassin = {{4,102,0}},
        SoulReaper = {{4,102,0}},
        Mechanic = {{4,102,0}},
        Swbane = {{4,102,0}},
        newplayer_2 = {{4,102,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{4,186,0}},
        Wizard = {{4,186,0}},
        Assassin = {{4,186,0}},
        SoulReaper = {{4,186,0}},
        Mechanic = {{4,186,0}},
        Swbane = {{4,186,0}},
        newplayer_2 = {{4,186,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{4,336,0}},
        Wizard = {{4,336,0}},
        Assassin = {{4,336,0}},
        SoulReaper = {{4,336,0}},
        Mechanic = {{4,336,0}},
        Swbane = {{4,336,0}},
        newplayer_2 = {{4,336,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{4,609,0}},
        Wizard = {{4,609,0}},
        Assassin = {{4,609,0}},
        SoulReaper = {{4,609,0}},
        Mechanic = {{4,609,0}},
        Swbane = {{4,609,0}},
        newplayer_2 = {{4,609,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{4,1098,0}},
        Wizard = {{4,1098,0}},
        Assassin = {{4,1098,0}},
        SoulReaper = {{4,1098,0}},
        Mechanic = {{4,1098,0}},
        Swbane = {{4,1098,0}},
        newplayer_2 = {{4,1098,0}}
        }
    },
    [4] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{4,15,0}},
        Wizard = {{4,15,0}},
        Assassin = {{4,15,0}},
        SoulReaper = {{4,15,0}},
        Mechanic = {{4,15,0}},
        Swbane = {{4,15,0}},
        newplayer_2 = {{4,15,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{4,18,0}},
        Wizard = {{4,18,0}},
        Assassin = {{4,18,0}},
        SoulReaper = {{4,18,0}},
        Mechanic = {{4,18,0}},
        Swbane = {{4,18,0}},
        newplayer_2 = {{4,18,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{4,24,0}},
        Wizard = {{4,24,0}},
        Assassin = {{4,24,0}},
        SoulReaper = {{4,24,0}},
        Mechanic = {{4,24,0}},
        Swbane = {{4,24,0}},
        newplayer_2 = {{4,24,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{4,30,0}},
        Wizard = {{4,30,0}},
        Assassin = {{4,30,0}},
        SoulReaper = {{4,30,0}},
        Mechanic = {{4,30,0}},
        Swbane = {{4,30,0}},
        newplayer_2 = {{4,30,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{4,57,0}},
        Wizard = {{4,57,0}},
        Assassin = {{4,57,0}},
        SoulReaper = {{4,57,0}},
        Mechanic = {{4,57,0}},
        Swbane = {{4,57,0}},
        newplayer_2 = {{4,57,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{4,102,0}},
        Wizard = {{4,102,0}},
        Assassin = {{4,102,0}},
        SoulReaper = {{4,102,0}},
        Mechanic = {{4,102,0}},
        Swbane = {{4,102,0}},
        newplayer_2 = {{4,102,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{4,186,0}},
        Wizard = {{4,186,0}},
        Assassin = {{4,186,0}},
        SoulReaper = {{4,186,0}},
        Mechanic = {{4,186,0}},
        Swbane = {{4,186,0}},
        newplayer_2 = {{4,186,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{4,336,0}},
        Wizard = {{4,336,0}},
        Assassin = {{4,336,0}},
        SoulReaper = {{4,336,0}},
        Mechanic = {{4,336,0}},
        Swbane = {{4,336,0}},
        newplayer_2 = {{4,336,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{4,609,0}},
        Wizard = {{4,609,0}},
        Assassin = {{4,609,0}},
        SoulReaper = {{4,609,0}},
        Mechanic = {{4,609,0}},
        Swbane = {{4,609,0}},
        newplayer_2 = {{4,609,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{4,1098,0}},
        Wizard = {{4,1098,0}},
        Assassin = {{4,1098,0}},
        SoulReaper = {{4,1098,0}},
        Mechanic = {{4,1098,0}},
        Swbane = {{4,1098,0}},
        newplayer_2 = {{4,1098,0}}
        }
    },
    [5] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{4,15,0}},
        Wizard = {{4,15,0}},
        Assassin = {{4,15,0}},
        SoulReaper = {{4,15,0}},
        Mechanic = {{4,15,0}},
        Swbane = {{4,15,0}},
        newplayer_2 = {{4,15,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{4,18,0}},
        Wizard = {{4,18,0}},
        Assassin = {{4,18,0}},
        SoulReaper = {{4,18,0}},
        Mechanic = {{4,18,0}},
        Swbane = {{4,18,0}},
        newplayer_2 = {{4,18,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{4,24,0}},
        Wizard = {{4,24,0}},
        Assassin = {{4,24,0}},
        SoulReaper = {{4,24,0}},
        Mechanic = {{4,24,0}},
        Swbane = {{4,24,0}},
        newplayer_2 = {{4,24,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{4,30,0}},
        Wizard = {{4,30,0}},
        Assassin = {{4,30,0}},
        SoulReaper = {{4,30,0}},
        Mechanic = {{4,30,0}},
        Swbane = {{4,30,0}},
        newplayer_2 = {{4,30,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{4,57,0}},
        Wizard = {{4,57,0}},
        Assassin = {{4,57,0}},
        SoulReaper = {{4,57,0}},
        Mechanic = {{4,57,0}},
        Swbane = {{4,57,0}},
        newplayer_2 = {{4,57,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{4,102,0}},
        Wizard = {{4,102,0}},
        Assassin = {{4,102,0}},
        SoulReaper = {{4,102,0}},
        Mechanic = {{4,102,0}},
        Swbane = {{4,102,0}},
        newplayer_2 = {{4,102,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{4,186,0}},
        Wizard = {{4,186,0}},
        Assassin = {{4,186,0}},
        SoulReaper = {{4,186,0}},
        Mechanic = {{4,186,0}},
        Swbane = {{4,186,0}},
        newplayer_2 = {{4,186,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{4,336,0}},
        Wizard = {{4,336,0}},
        Assassin = {{4,336,0}},
        SoulReaper = {{4,336,0}},
        Mechanic = {{4,336,0}},
        Swbane = {{4,336,0}},
        newplayer_2 = {{4,336,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{4,609,0}},
        Wizard = {{4,609,0}},
        Assassin = {{4,609,0}},
        SoulReaper = {{4,609,0}},
        Mechanic = {{4,609,0}},
        Swbane = {{4,609,0}},
        newplayer_2 = {{4,609,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{4,1098,0}},
        Wizard = {{4,1098,0}},
        Assassin = {{4,1098,0}},
        SoulReaper = {{4,1098,0}},
        Mechanic = {{4,1098,0}},
        Swbane = {{4,1098,0}},
        newplayer_2 = {{4,1098,0}}
        }
    },
    [6] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{26,10,0},{28,10,0}},
        Wizard = {{26,10,0},{28,10,0}},
        Assassin = {{26,10,0},{28,10,0}},
        SoulReaper = {{26,10,0},{28,10,0}},
        Mechanic = {{26,10,0},{28,10,0}},
        Swbane = {{26,10,0},{28,10,0}},
        newplayer_2 = {{26,10,0},{28,10,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{26,12,0},{28,12,0}},
        Wizard = {{26,12,0},{28,12,0}},
        Assassin = {{26,12,0},{28,12,0}},
        SoulReaper = {{26,12,0},{28,12,0}},
        Mechanic = {{26,12,0},{28,12,0}},
        Swbane = {{26,12,0},{28,12,0}},
        newplayer_2 = {{26,12,0},{28,12,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{26,16,0},{28,16,0}},
        Wizard = {{26,16,0},{28,16,0}},
        Assassin = {{26,16,0},{28,16,0}},
        SoulReaper = {{26,16,0},{28,16,0}},
        Mechanic = {{26,16,0},{28,16,0}},
        Swbane = {{26,16,0},{28,16,0}},
        newplayer_2 = {{26,16,0},{28,16,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{26,20,0},{28,20,0}},
        Wizard = {{26,20,0},{28,20,0}},
        Assassin = {{26,20,0},{28,20,0}},
        SoulReaper = {{26,20,0},{28,20,0}},
        Mechanic = {{26,20,0},{28,20,0}},
        Swbane = {{26,20,0},{28,20,0}},
        newplayer_2 = {{26,20,0},{28,20,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{26,38,0},{28,38,0}},
        Wizard = {{26,38,0},{28,38,0}},
        Assassin = {{26,38,0},{28,38,0}},
        SoulReaper = {{26,38,0},{28,38,0}},
        Mechanic = {{26,38,0},{28,38,0}},
        Swbane = {{26,38,0},{28,38,0}},
        newplayer_2 = {{26,38,0},{28,38,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{26,68,0},{28,68,0}},
        Wizard = {{26,68,0},{28,68,0}},
        Assassin = {{26,68,0},{28,68,0}},
        SoulReaper = {{26,68,0},{28,68,0}},
        Mechanic = {{26,68,0},{28,68,0}},
        Swbane = {{26,68,0},{28,68,0}},
        newplayer_2 = {{26,68,0},{28,68,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{26,124,0},{28,124,0}},
        Wizard = {{26,124,0},{28,124,0}},
        Assassin = {{26,124,0},{28,124,0}},
        SoulReaper = {{26,124,0},{28,124,0}},
        Mechanic = {{26,124,0},{28,124,0}},
        Swbane = {{26,124,0},{28,124,0}},
        newplayer_2 = {{26,124,0},{28,124,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{26,224,0},{28,224,0}},
        Wizard = {{26,224,0},{28,224,0}},
        Assassin = {{26,224,0},{28,224,0}},
        SoulReaper = {{26,224,0},{28,224,0}},
        Mechanic = {{26,224,0},{28,224,0}},
        Swbane = {{26,224,0},{28,224,0}},
        newplayer_2 = {{26,224,0},{28,224,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{26,406,0},{28,406,0}},
        Wizard = {{26,406,0},{28,406,0}},
        Assassin = {{26,406,0},{28,406,0}},
        SoulReaper = {{26,406,0},{28,406,0}},
        Mechanic = {{26,406,0},{28,406,0}},
        Swbane = {{26,406,0},{28,406,0}},
        newplayer_2 = {{26,406,0},{28,406,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{26,732,0},{28,732,0}},
        Wizard = {{26,732,0},{28,732,0}},
        Assassin = {{26,732,0},{28,732,0}},
        SoulReaper = {{26,732,0},{28,732,0}},
        Mechanic = {{26,732,0},{28,732,0}},
        Swbane = {{26,732,0},{28,732,0}},
        newplayer_2 = {{26,732,0},{28,732,0}}
        }
    },
    [7] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{26,10,0},{28,10,0}},
        Wizard = {{26,10,0},{28,10,0}},
        Assassin = {{26,10,0},{28,10,0}},
        SoulReaper = {{26,10,0},{28,10,0}},
        Mechanic = {{26,10,0},{28,10,0}},
        Swbane = {{26,10,0},{28,10,0}},
        newplayer_2 = {{26,10,0},{28,10,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{26,12,0},{28,12,0}},
        Wizard = {{26,12,0},{28,12,0}},
        Assassin = {{26,12,0},{28,12,0}},
        SoulReaper = {{26,12,0},{28,12,0}},
        Mechanic = {{26,12,0},{28,12,0}},
        Swbane = {{26,12,0},{28,12,0}},
        newplayer_2 = {{26,12,0},{28,12,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{26,16,0},{28,16,0}},
        Wizard = {{26,16,0},{28,16,0}},
        Assassin = {{26,16,0},{28,16,0}},
        SoulReaper = {{26,16,0},{28,16,0}},
        Mechanic = {{26,16,0},{28,16,0}},
        Swbane = {{26,16,0},{28,16,0}},
        newplayer_2 = {{26,16,0},{28,16,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{26,20,0},{28,20,0}},
        Wizard = {{26,20,0},{28,20,0}},
        Assassin = {{26,20,0},{28,20,0}},
        SoulReaper = {{26,20,0},{28,20,0}},
        Mechanic = {{26,20,0},{28,20,0}},
        Swbane = {{26,20,0},{28,20,0}},
        newplayer_2 = {{26,20,0},{28,20,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{26,38,0},{28,38,0}},
        Wizard = {{26,38,0},{28,38,0}},
        Assassin = {{26,38,0},{28,38,0}},
        SoulReaper = {{26,38,0},{28,38,0}},
        Mechanic = {{26,38,0},{28,38,0}},
        Swbane = {{26,38,0},{28,38,0}},
        newplayer_2 = {{26,38,0},{28,38,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{26,68,0},{28,68,0}},
        Wizard = {{26,68,0},{28,68,0}},
        Assassin = {{26,68,0},{28,68,0}},
        SoulReaper = {{26,68,0},{28,68,0}},
        Mechanic = {{26,68,0},{28,68,0}},
        Swbane = {{26,68,0},{28,68,0}},
        newplayer_2 = {{26,68,0},{28,68,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{26,124,0},{28,124,0}},
        Wizard = {{26,124,0},{28,124,0}},
        Assassin = {{26,124,0},{28,124,0}},
        SoulReaper = {{26,124,0},{28,124,0}},
        Mechanic = {{26,124,0},{28,124,0}},
        Swbane = {{26,124,0},{28,124,0}},
        newplayer_2 = {{26,124,0},{28,124,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{26,224,0},{28,224,0}},
        Wizard = {{26,224,0},{28,224,0}},
        Assassin = {{26,224,0},{28,224,0}},
        SoulReaper = {{26,224,0},{28,224,0}},
        Mechanic = {{26,224,0},{28,224,0}},
        Swbane = {{26,224,0},{28,224,0}},
        newplayer_2 = {{26,224,0},{28,224,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{26,406,0},{28,406,0}},
        Wizard = {{26,406,0},{28,406,0}},
        Assassin = {{26,406,0},{28,406,0}},
        SoulReaper = {{26,406,0},{28,406,0}},
        Mechanic = {{26,406,0},{28,406,0}},
        Swbane = {{26,406,0},{28,406,0}},
        newplayer_2 = {{26,406,0},{28,406,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{26,732,0},{28,732,0}},
        Wizard = {{26,732,0},{28,732,0}},
        Assassin = {{26,732,0},{28,732,0}},
        SoulReaper = {{26,732,0},{28,732,0}},
        Mechanic = {{26,732,0},{28,732,0}},
        Swbane = {{26,732,0},{28,732,0}},
        newplayer_2 = {{26,732,0},{28,732,0}}
        }
    },
    [8] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{26,10,0},{28,10,0}},
        Wizard = {{26,10,0},{28,10,0}},
        Assassin = {{26,10,0},{28,10,0}},
        SoulReaper = {{26,10,0},{28,10,0}},
        Mechanic = {{26,10,0},{28,10,0}},
        Swbane = {{26,10,0},{28,10,0}},
        newplayer_2 = {{26,10,0},{28,10,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{26,12,0},{28,12,0}},
        Wizard = {{26,12,0},{28,12,0}},
        Assassin = {{26,12,0},{28,12,0}},
        SoulReaper = {{26,12,0},{28,12,0}},
        Mechanic = {{26,12,0},{28,12,0}},
        Swbane = {{26,12,0},{28,12,0}},
        newplayer_2 = {{26,12,0},{28,12,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{26,16,0},{28,16,0}},
        Wizard = {{26,16,0},{28,16,0}},
        Assassin = {{26,16,0},{28,16,0}},
        SoulReaper = {{26,16,0},{28,16,0}},
        Mechanic = {{26,16,0},{28,16,0}},
        Swbane = {{26,16,0},{28,16,0}},
        newplayer_2 = {{26,16,0},{28,16,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{26,20,0},{28,20,0}},
        Wizard = {{26,20,0},{28,20,0}},
        Assassin = {{26,20,0},{28,20,0}},
        SoulReaper = {{26,20,0},{28,20,0}},
        Mechanic = {{26,20,0},{28,20,0}},
        Swbane = {{26,20,0},{28,20,0}},
        newplayer_2 = {{26,20,0},{28,20,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{26,38,0},{28,38,0}},
        Wizard = {{26,38,0},{28,38,0}},
        Assassin = {{26,38,0},{28,38,0}},
        SoulReaper = {{26,38,0},{28,38,0}},
        Mechanic = {{26,38,0},{28,38,0}},
        Swbane = {{26,38,0},{28,38,0}},
        newplayer_2 = {{26,38,0},{28,38,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{26,68,0},{28,68,0}},
        Wizard = {{26,68,0},{28,68,0}},
        Assassin = {{26,68,0},{28,68,0}},
        SoulReaper = {{26,68,0},{28,68,0}},
        Mechanic = {{26,68,0},{28,68,0}},
        Swbane = {{26,68,0},{28,68,0}},
        newplayer_2 = {{26,68,0},{28,68,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{26,124,0},{28,124,0}},
        Wizard = {{26,124,0},{28,124,0}},
        Assassin = {{26,124,0},{28,124,0}},
        SoulReaper = {{26,124,0},{28,124,0}},
        Mechanic = {{26,124,0},{28,124,0}},
        Swbane = {{26,124,0},{28,124,0}},
        newplayer_2 = {{26,124,0},{28,124,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{26,224,0},{28,224,0}},
        Wizard = {{26,224,0},{28,224,0}},
        Assassin = {{26,224,0},{28,224,0}},
        SoulReaper = {{26,224,0},{28,224,0}},
        Mechanic = {{26,224,0},{28,224,0}},
        Swbane = {{26,224,0},{28,224,0}},
        newplayer_2 = {{26,224,0},{28,224,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{26,406,0},{28,406,0}},
        Wizard = {{26,406,0},{28,406,0}},
        Assassin = {{26,406,0},{28,406,0}},
        SoulReaper = {{26,406,0},{28,406,0}},
        Mechanic = {{26,406,0},{28,406,0}},
        Swbane = {{26,406,0},{28,406,0}},
        newplayer_2 = {{26,406,0},{28,406,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{26,732,0},{28,732,0}},
        Wizard = {{26,732,0},{28,732,0}},
        Assassin = {{26,732,0},{28,732,0}},
        SoulReaper = {{26,732,0},{28,732,0}},
        Mechanic = {{26,732,0},{28,732,0}},
        Swbane = {{26,732,0},{28,732,0}},
        newplayer_2 = {{26,732,0},{28,732,0}}
        }
    },
    [9] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{31,5,0}},
        Wizard = {{32,5,0}},
        Assassin = {{31,5,0}},
        SoulReaper = {{31,5,0}},
        Mechanic = {{31,5,0}},
        Swbane = {{31,5,0}},
        newplayer_2 = {{31,5,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{31,6,0}},
        Wizard = {{32,6,0}},
        Assassin = {{31,6,0}},
        SoulReaper = {{31,6,0}},
        Mechanic = {{31,6,0}},
        Swbane = {{31,6,0}},
        newplayer_2 = {{31,6,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{31,8,0}},
        Wizard = {{32,8,0}},
        Assassin = {{31,8,0}},
        SoulReaper = {{31,8,0}},
        Mechanic = {{31,8,0}},
        Swbane = {{31,8,0}},
        newplayer_2 = {{31,8,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{31,10,0}},
        Wizard = {{32,10,0}},
        Assassin = {{31,10,0}},
        SoulReaper = {{31,10,0}},
        Mechanic = {{31,10,0}},
        Swbane = {{31,10,0}},
        newplayer_2 = {{31,10,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{31,19,0}},
        Wizard = {{32,19,0}},
        Assassin = {{31,19,0}},
        SoulReaper = {{31,19,0}},
        Mechanic = {{31,19,0}},
        Swbane = {{31,19,0}},
        newplayer_2 = {{31,19,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{31,34,0}},
        Wizard = {{32,34,0}},
        Assassin = {{31,34,0}},
        SoulReaper = {{31,34,0}},
        Mechanic = {{31,34,0}},
        Swbane = {{31,34,0}},
        newplayer_2 = {{31,34,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{31,62,0}},
        Wizard = {{32,62,0}},
        Assassin = {{31,62,0}},
        SoulReaper = {{31,62,0}},
        Mechanic = {{31,62,0}},
        Swbane = {{31,62,0}},
        newplayer_2 = {{31,62,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{31,112,0}},
        Wizard = {{32,112,0}},
        Assassin = {{31,112,0}},
        SoulReaper = {{31,112,0}},
        Mechanic = {{31,112,0}},
        Swbane = {{31,112,0}},
        newplayer_2 = {{31,112,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{31,203,0}},
        Wizard = {{32,203,0}},
        Assassin = {{31,203,0}},
        SoulReaper = {{31,203,0}},
        Mechanic = {{31,203,0}},
        Swbane = {{31,203,0}},
        newplayer_2 = {{31,203,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{31,366,0}},
        Wizard = {{32,366,0}},
        Assassin = {{31,366,0}},
        SoulReaper = {{31,366,0}},
        Mechanic = {{31,366,0}},
        Swbane = {{31,366,0}},
        newplayer_2 = {{31,366,0}}
        }
    },
    [10] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{31,5,0}},
        Wizard = {{32,5,0}},
        Assassin = {{31,5,0}},
        SoulReaper = {{31,5,0}},
        Mechanic = {{31,5,0}},
        Swbane = {{31,5,0}},
        newplayer_2 = {{31,5,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{31,6,0}},
        Wizard = {{32,6,0}},
        Assassin = {{31,6,0}},
        SoulReaper = {{31,6,0}},
        Mechanic = {{31,6,0}},
        Swbane = {{31,6,0}},
        newplayer_2 = {{31,6,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{31,8,0}},
        Wizard = {{32,8,0}},
        Assassin = {{31,8,0}},
        SoulReaper = {{31,8,0}},
        Mechanic = {{31,8,0}},
        Swbane = {{31,8,0}},
        newplayer_2 = {{31,8,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{31,10,0}},
        Wizard = {{32,10,0}},
        Assassin = {{31,10,0}},
        SoulReaper = {{31,10,0}},
        Mechanic = {{31,10,0}},
        Swbane = {{31,10,0}},
        newplayer_2 = {{31,10,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{31,19,0}},
        Wizard = {{32,19,0}},
        Assassin = {{31,19,0}},
        SoulReaper = {{31,19,0}},
        Mechanic = {{31,19,0}},
        Swbane = {{31,19,0}},
        newplayer_2 = {{31,19,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{31,34,0}},
        Wizard = {{32,34,0}},
        Assassin = {{31,34,0}},
        SoulReaper = {{31,34,0}},
        Mechanic = {{31,34,0}},
        Swbane = {{31,34,0}},
        newplayer_2 = {{31,34,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{31,62,0}},
        Wizard = {{32,62,0}},
        Assassin = {{31,62,0}},
        SoulReaper = {{31,62,0}},
        Mechanic = {{31,62,0}},
        Swbane = {{31,62,0}},
        newplayer_2 = {{31,62,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{31,112,0}},
        Wizard = {{32,112,0}},
        Assassin = {{31,112,0}},
        SoulReaper = {{31,112,0}},
        Mechanic = {{31,112,0}},
        Swbane = {{31,112,0}},
        newplayer_2 = {{31,112,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{31,203,0}},
        Wizard = {{32,203,0}},
        Assassin = {{31,203,0}},
        SoulReaper = {{31,203,0}},
        Mechanic = {{31,203,0}},
        Swbane = {{31,203,0}},
        newplayer_2 = {{31,203,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{31,366,0}},
        Wizard = {{32,366,0}},
        Assassin = {{31,366,0}},
        SoulReaper = {{31,366,0}},
        Mechanic = {{31,366,0}},
        Swbane = {{31,366,0}},
        newplayer_2 = {{31,366,0}}
        }
    },
    [11] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{4,15,0}},
        Wizard = {{4,15,0}},
        Assassin = {{4,15,0}},
        SoulReaper = {{4,15,0}},
        Mechanic = {{4,15,0}},
        Swbane = {{4,15,0}},
        newplayer_2 = {{4,15,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{4,18,0}},
        Wizard = {{4,18,0}},
        Assassin = {{4,18,0}},
        SoulReaper = {{4,18,0}},
        Mechanic = {{4,18,0}},
        Swbane = {{4,18,0}},
        newplayer_2 = {{4,18,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{4,24,0}},
        Wizard = {{4,24,0}},
        Assassin = {{4,24,0}},
        SoulReaper = {{4,24,0}},
        Mechanic = {{4,24,0}},
        Swbane = {{4,24,0}},
        newplayer_2 = {{4,24,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{4,30,0}},
        Wizard = {{4,30,0}},
        Assassin = {{4,30,0}},
        SoulReaper = {{4,30,0}},
        Mechanic = {{4,30,0}},
        Swbane = {{4,30,0}},
        newplayer_2 = {{4,30,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{4,57,0}},
        Wizard = {{4,57,0}},
        Assassin = {{4,57,0}},
        SoulReaper = {{4,57,0}},
        Mechanic = {{4,57,0}},
        Swbane = {{4,57,0}},
        newplayer_2 = {{4,57,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{4,102,0}},
        Wizard = {{4,102,0}},
        Assassin = {{4,102,0}},
        SoulReaper = {{4,102,0}},
        Mechanic = {{4,102,0}},
        Swbane = {{4,102,0}},
        newplayer_2 = {{4,102,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{4,186,0}},
        Wizard = {{4,186,0}},
        Assassin = {{4,186,0}},
        SoulReaper = {{4,186,0}},
        Mechanic = {{4,186,0}},
        Swbane = {{4,186,0}},
        newplayer_2 = {{4,186,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{4,336,0}},
        Wizard = {{4,336,0}},
        Assassin = {{4,336,0}},
        SoulReaper = {{4,336,0}},
        Mechanic = {{4,336,0}},
        Swbane = {{4,336,0}},
        newplayer_2 = {{4,336,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{4,609,0}},
        Wizard = {{4,609,0}},
        Assassin = {{4,609,0}},
        SoulReaper = {{4,609,0}},
        Mechanic = {{4,609,0}},
        Swbane = {{4,609,0}},
        newplayer_2 = {{4,609,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{4,1098,0}},
        Wizard = {{4,1098,0}},
        Assassin = {{4,1098,0}},
        SoulReaper = {{4,1098,0}},
        Mechanic = {{4,1098,0}},
        Swbane = {{4,1098,0}},
        newplayer_2 = {{4,1098,0}}
        }
    },
    [12] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{4,15,0}},
        Wizard = {{4,15,0}},
        Assassin = {{4,15,0}},
        SoulReaper = {{4,15,0}},
        Mechanic = {{4,15,0}},
        Swbane = {{4,15,0}},
        newplayer_2 = {{4,15,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{4,18,0}},
        Wizard = {{4,18,0}},
        Assassin = {{4,18,0}},
        SoulReaper = {{4,18,0}},
        Mechanic = {{4,18,0}},
        Swbane = {{4,18,0}},
        newplayer_2 = {{4,18,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{4,24,0}},
        Wizard = {{4,24,0}},
        Assassin = {{4,24,0}},
        SoulReaper = {{4,24,0}},
        Mechanic = {{4,24,0}},
        Swbane = {{4,24,0}},
        newplayer_2 = {{4,24,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{4,30,0}},
        Wizard = {{4,30,0}},
        Assassin = {{4,30,0}},
        SoulReaper = {{4,30,0}},
        Mechanic = {{4,30,0}},
        Swbane = {{4,30,0}},
        newplayer_2 = {{4,30,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{4,57,0}},
        Wizard = {{4,57,0}},
        Assassin = {{4,57,0}},
        SoulReaper = {{4,57,0}},
        Mechanic = {{4,57,0}},
        Swbane = {{4,57,0}},
        newplayer_2 = {{4,57,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{4,102,0}},
        Wizard = {{4,102,0}},
        Assassin = {{4,102,0}},
        SoulReaper = {{4,102,0}},
        Mechanic = {{4,102,0}},
        Swbane = {{4,102,0}},
        newplayer_2 = {{4,102,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{4,186,0}},
        Wizard = {{4,186,0}},
        Assassin = {{4,186,0}},
        SoulReaper = {{4,186,0}},
        Mechanic = {{4,186,0}},
        Swbane = {{4,186,0}},
        newplayer_2 = {{4,186,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{4,336,0}},
        Wizard = {{4,336,0}},
        Assassin = {{4,336,0}},
        SoulReaper = {{4,336,0}},
        Mechanic = {{4,336,0}},
        Swbane = {{4,336,0}},
        newplayer_2 = {{4,336,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{4,609,0}},
        Wizard = {{4,609,0}},
        Assassin = {{4,609,0}},
        SoulReaper = {{4,609,0}},
        Mechanic = {{4,609,0}},
        Swbane = {{4,609,0}},
        newplayer_2 = {{4,609,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{4,1098,0}},
        Wizard = {{4,1098,0}},
        Assassin = {{4,1098,0}},
        SoulReaper = {{4,1098,0}},
        Mechanic = {{4,1098,0}},
        Swbane = {{4,1098,0}},
        newplayer_2 = {{4,1098,0}}
        }
    },
    [13] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{4,15,0}},
        Wizard = {{4,15,0}},
        Assassin = {{4,15,0}},
        SoulReaper = {{4,15,0}},
        Mechanic = {{4,15,0}},
        Swbane = {{4,15,0}},
        newplayer_2 = {{4,15,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{4,18,0}},
        Wizard = {{4,18,0}},
        Assassin = {{4,18,0}},
        SoulReaper = {{4,18,0}},
        Mechanic = {{4,18,0}},
        Swbane = {{4,18,0}},
        newplayer_2 = {{4,18,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{4,24,0}},
        Wizard = {{4,24,0}},
        Assassin = {{4,24,0}},
        SoulReaper = {{4,24,0}},
        Mechanic = {{4,24,0}},
        Swbane = {{4,24,0}},
        newplayer_2 = {{4,24,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{4,30,0}},
        Wizard = {{4,30,0}},
        Assassin = {{4,30,0}},
        SoulReaper = {{4,30,0}},
        Mechanic = {{4,30,0}},
        Swbane = {{4,30,0}},
        newplayer_2 = {{4,30,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{4,57,0}},
        Wizard = {{4,57,0}},
        Assassin = {{4,57,0}},
        SoulReaper = {{4,57,0}},
        Mechanic = {{4,57,0}},
        Swbane = {{4,57,0}},
        newplayer_2 = {{4,57,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{4,102,0}},
        Wizard = {{4,102,0}},
        Assassin = {{4,102,0}},
        SoulReaper = {{4,102,0}},
        Mechanic = {{4,102,0}},
        Swbane = {{4,102,0}},
        newplayer_2 = {{4,102,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{4,186,0}},
        Wizard = {{4,186,0}},
        Assassin = {{4,186,0}},
        SoulReaper = {{4,186,0}},
        Mechanic = {{4,186,0}},
        Swbane = {{4,186,0}},
        newplayer_2 = {{4,186,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{4,336,0}},
        Wizard = {{4,336,0}},
        Assassin = {{4,336,0}},
        SoulReaper = {{4,336,0}},
        Mechanic = {{4,336,0}},
        Swbane = {{4,336,0}},
        newplayer_2 = {{4,336,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{4,609,0}},
        Wizard = {{4,609,0}},
        Assassin = {{4,609,0}},
        SoulReaper = {{4,609,0}},
        Mechanic = {{4,609,0}},
        Swbane = {{4,609,0}},
        newplayer_2 = {{4,609,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{4,1098,0}},
        Wizard = {{4,1098,0}},
        Assassin = {{4,1098,0}},
        SoulReaper = {{4,1098,0}},
        Mechanic = {{4,1098,0}},
        Swbane = {{4,1098,0}},
        newplayer_2 = {{4,1098,0}}
        }
    },
    [14] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{26,10,0},{28,10,0}},
        Wizard = {{26,10,0},{28,10,0}},
        Assassin = {{26,10,0},{28,10,0}},
        SoulReaper = {{26,10,0},{28,10,0}},
        Mechanic = {{26,10,0},{28,10,0}},
        Swbane = {{26,10,0},{28,10,0}},
        newplayer_2 = {{26,10,0},{28,10,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{26,12,0},{28,12,0}},
        Wizard = {{26,12,0},{28,12,0}},
        Assassin = {{26,12,0},{28,12,0}},
        SoulReaper = {{26,12,0},{28,12,0}},
        Mechanic = {{26,12,0},{28,12,0}},
        Swbane = {{26,12,0},{28,12,0}},
        newplayer_2 = {{26,12,0},{28,12,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{26,16,0},{28,16,0}},
        Wizard = {{26,16,0},{28,16,0}},
        Assassin = {{26,16,0},{28,16,0}},
        SoulReaper = {{26,16,0},{28,16,0}},
        Mechanic = {{26,16,0},{28,16,0}},
        Swbane = {{26,16,0},{28,16,0}},
        newplayer_2 = {{26,16,0},{28,16,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{26,20,0},{28,20,0}},
        Wizard = {{26,20,0},{28,20,0}},
        Assassin = {{26,20,0},{28,20,0}},
        SoulReaper = {{26,20,0},{28,20,0}},
        Mechanic = {{26,20,0},{28,20,0}},
        Swbane = {{26,20,0},{28,20,0}},
        newplayer_2 = {{26,20,0},{28,20,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{26,38,0},{28,38,0}},
        Wizard = {{26,38,0},{28,38,0}},
        Assassin = {{26,38,0},{28,38,0}},
        SoulReaper = {{26,38,0},{28,38,0}},
        Mechanic = {{26,38,0},{28,38,0}},
        Swbane = {{26,38,0},{28,38,0}},
        newplayer_2 = {{26,38,0},{28,38,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{26,68,0},{28,68,0}},
        Wizard = {{26,68,0},{28,68,0}},
        Assassin = {{26,68,0},{28,68,0}},
        SoulReaper = {{26,68,0},{28,68,0}},
        Mechanic = {{26,68,0},{28,68,0}},
        Swbane = {{26,68,0},{28,68,0}},
        newplayer_2 = {{26,68,0},{28,68,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{26,124,0},{28,124,0}},
        Wizard = {{26,124,0},{28,124,0}},
        Assassin = {{26,124,0},{28,124,0}},
        SoulReaper = {{26,124,0},{28,124,0}},
        Mechanic = {{26,124,0},{28,124,0}},
        Swbane = {{26,124,0},{28,124,0}},
        newplayer_2 = {{26,124,0},{28,124,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{26,224,0},{28,224,0}},
        Wizard = {{26,224,0},{28,224,0}},
        Assassin = {{26,224,0},{28,224,0}},
        SoulReaper = {{26,224,0},{28,224,0}},
        Mechanic = {{26,224,0},{28,224,0}},
        Swbane = {{26,224,0},{28,224,0}},
        newplayer_2 = {{26,224,0},{28,224,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{26,406,0},{28,406,0}},
        Wizard = {{26,406,0},{28,406,0}},
        Assassin = {{26,406,0},{28,406,0}},
        SoulReaper = {{26,406,0},{28,406,0}},
        Mechanic = {{26,406,0},{28,406,0}},
        Swbane = {{26,406,0},{28,406,0}},
        newplayer_2 = {{26,406,0},{28,406,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{26,732,0},{28,732,0}},
        Wizard = {{26,732,0},{28,732,0}},
        Assassin = {{26,732,0},{28,732,0}},
        SoulReaper = {{26,732,0},{28,732,0}},
        Mechanic = {{26,732,0},{28,732,0}},
        Swbane = {{26,732,0},{28,732,0}},
        newplayer_2 = {{26,732,0},{28,732,0}}
        }
    },
    [15] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{26,10,0},{28,10,0}},
        Wizard = {{26,10,0},{28,10,0}},
        Assassin = {{26,10,0},{28,10,0}},
        SoulReaper = {{26,10,0},{28,10,0}},
        Mechanic = {{26,10,0},{28,10,0}},
        Swbane = {{26,10,0},{28,10,0}},
        newplayer_2 = {{26,10,0},{28,10,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{26,12,0},{28,12,0}},
        Wizard = {{26,12,0},{28,12,0}},
        Assassin = {{26,12,0},{28,12,0}},
        SoulReaper = {{26,12,0},{28,12,0}},
        Mechanic = {{26,12,0},{28,12,0}},
        Swbane = {{26,12,0},{28,12,0}},
        newplayer_2 = {{26,12,0},{28,12,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{26,16,0},{28,16,0}},
        Wizard = {{26,16,0},{28,16,0}},
        Assassin = {{26,16,0},{28,16,0}},
        SoulReaper = {{26,16,0},{28,16,0}},
        Mechanic = {{26,16,0},{28,16,0}},
        Swbane = {{26,16,0},{28,16,0}},
        newplayer_2 = {{26,16,0},{28,16,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{26,20,0},{28,20,0}},
        Wizard = {{26,20,0},{28,20,0}},
        Assassin = {{26,20,0},{28,20,0}},
        SoulReaper = {{26,20,0},{28,20,0}},
        Mechanic = {{26,20,0},{28,20,0}},
        Swbane = {{26,20,0},{28,20,0}},
        newplayer_2 = {{26,20,0},{28,20,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{26,38,0},{28,38,0}},
        Wizard = {{26,38,0},{28,38,0}},
        Assassin = {{26,38,0},{28,38,0}},
        SoulReaper = {{26,38,0},{28,38,0}},
        Mechanic = {{26,38,0},{28,38,0}},
        Swbane = {{26,38,0},{28,38,0}},
        newplayer_2 = {{26,38,0},{28,38,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{26,68,0},{28,68,0}},
        Wizard = {{26,68,0},{28,68,0}},
        Assassin = {{26,68,0},{28,68,0}},
        SoulReaper = {{26,68,0},{28,68,0}},
        Mechanic = {{26,68,0},{28,68,0}},
        Swbane = {{26,68,0},{28,68,0}},
        newplayer_2 = {{26,68,0},{28,68,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{26,124,0},{28,124,0}},
        Wizard = {{26,124,0},{28,124,0}},
        Assassin = {{26,124,0},{28,124,0}},
        SoulReaper = {{26,124,0},{28,124,0}},
        Mechanic = {{26,124,0},{28,124,0}},
        Swbane = {{26,124,0},{28,124,0}},
        newplayer_2 = {{26,124,0},{28,124,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{26,224,0},{28,224,0}},
        Wizard = {{26,224,0},{28,224,0}},
        Assassin = {{26,224,0},{28,224,0}},
        SoulReaper = {{26,224,0},{28,224,0}},
        Mechanic = {{26,224,0},{28,224,0}},
        Swbane = {{26,224,0},{28,224,0}},
        newplayer_2 = {{26,224,0},{28,224,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{26,406,0},{28,406,0}},
        Wizard = {{26,406,0},{28,406,0}},
        Assassin = {{26,406,0},{28,406,0}},
        SoulReaper = {{26,406,0},{28,406,0}},
        Mechanic = {{26,406,0},{28,406,0}},
        Swbane = {{26,406,0},{28,406,0}},
        newplayer_2 = {{26,406,0},{28,406,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{26,732,0},{28,732,0}},
        Wizard = {{26,732,0},{28,732,0}},
        Assassin = {{26,732,0},{28,732,0}},
        SoulReaper = {{26,732,0},{28,732,0}},
        Mechanic = {{26,732,0},{28,732,0}},
        Swbane = {{26,732,0},{28,732,0}},
        newplayer_2 = {{26,732,0},{28,732,0}}
        }
    },
    [16] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{26,10,0},{28,10,0}},
        Wizard = {{26,10,0},{28,10,0}},
        Assassin = {{26,10,0},{28,10,0}},
        SoulReaper = {{26,10,0},{28,10,0}},
        Mechanic = {{26,10,0},{28,10,0}},
        Swbane = {{26,10,0},{28,10,0}},
        newplayer_2 = {{26,10,0},{28,10,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{26,12,0},{28,12,0}},
        Wizard = {{26,12,0},{28,12,0}},
        Assassin = {{26,12,0},{28,12,0}},
        SoulReaper = {{26,12,0},{28,12,0}},
        Mechanic = {{26,12,0},{28,12,0}},
        Swbane = {{26,12,0},{28,12,0}},
        newplayer_2 = {{26,12,0},{28,12,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{26,16,0},{28,16,0}},
        Wizard = {{26,16,0},{28,16,0}},
        Assassin = {{26,16,0},{28,16,0}},
        SoulReaper = {{26,16,0},{28,16,0}},
        Mechanic = {{26,16,0},{28,16,0}},
        Swbane = {{26,16,0},{28,16,0}},
        newplayer_2 = {{26,16,0},{28,16,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{26,20,0},{28,20,0}},
        Wizard = {{26,20,0},{28,20,0}},
        Assassin = {{26,20,0},{28,20,0}},
        SoulReaper = {{26,20,0},{28,20,0}},
        Mechanic = {{26,20,0},{28,20,0}},
        Swbane = {{26,20,0},{28,20,0}},
        newplayer_2 = {{26,20,0},{28,20,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{26,38,0},{28,38,0}},
        Wizard = {{26,38,0},{28,38,0}},
        Assassin = {{26,38,0},{28,38,0}},
        SoulReaper = {{26,38,0},{28,38,0}},
        Mechanic = {{26,38,0},{28,38,0}},
        Swbane = {{26,38,0},{28,38,0}},
        newplayer_2 = {{26,38,0},{28,38,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{26,68,0},{28,68,0}},
        Wizard = {{26,68,0},{28,68,0}},
        Assassin = {{26,68,0},{28,68,0}},
        SoulReaper = {{26,68,0},{28,68,0}},
        Mechanic = {{26,68,0},{28,68,0}},
        Swbane = {{26,68,0},{28,68,0}},
        newplayer_2 = {{26,68,0},{28,68,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{26,124,0},{28,124,0}},
        Wizard = {{26,124,0},{28,124,0}},
        Assassin = {{26,124,0},{28,124,0}},
        SoulReaper = {{26,124,0},{28,124,0}},
        Mechanic = {{26,124,0},{28,124,0}},
        Swbane = {{26,124,0},{28,124,0}},
        newplayer_2 = {{26,124,0},{28,124,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{26,224,0},{28,224,0}},
        Wizard = {{26,224,0},{28,224,0}},
        Assassin = {{26,224,0},{28,224,0}},
        SoulReaper = {{26,224,0},{28,224,0}},
        Mechanic = {{26,224,0},{28,224,0}},
        Swbane = {{26,224,0},{28,224,0}},
        newplayer_2 = {{26,224,0},{28,224,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{26,406,0},{28,406,0}},
        Wizard = {{26,406,0},{28,406,0}},
        Assassin = {{26,406,0},{28,406,0}},
        SoulReaper = {{26,406,0},{28,406,0}},
        Mechanic = {{26,406,0},{28,406,0}},
        Swbane = {{26,406,0},{28,406,0}},
        newplayer_2 = {{26,406,0},{28,406,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{26,732,0},{28,732,0}},
        Wizard = {{26,732,0},{28,732,0}},
        Assassin = {{26,732,0},{28,732,0}},
        SoulReaper = {{26,732,0},{28,732,0}},
        Mechanic = {{26,732,0},{28,732,0}},
        Swbane = {{26,732,0},{28,732,0}},
        newplayer_2 = {{26,732,0},{28,732,0}}
        }
    },
    [17] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{31,5,0}},
        Wizard = {{32,5,0}},
        Assassin = {{31,5,0}},
        SoulReaper = {{31,5,0}},
        Mechanic = {{31,5,0}},
        Swbane = {{31,5,0}},
        newplayer_2 = {{31,5,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{31,6,0}},
        Wizard = {{32,6,0}},
        Assassin = {{31,6,0}},
        SoulReaper = {{31,6,0}},
        Mechanic = {{31,6,0}},
        Swbane = {{31,6,0}},
        newplayer_2 = {{31,6,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{31,8,0}},
        Wizard = {{32,8,0}},
        Assassin = {{31,8,0}},
        SoulReaper = {{31,8,0}},
        Mechanic = {{31,8,0}},
        Swbane = {{31,8,0}},
        newplayer_2 = {{31,8,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{31,10,0}},
        Wizard = {{32,10,0}},
        Assassin = {{31,10,0}},
        SoulReaper = {{31,10,0}},
        Mechanic = {{31,10,0}},
        Swbane = {{31,10,0}},
        newplayer_2 = {{31,10,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{31,19,0}},
        Wizard = {{32,19,0}},
        Assassin = {{31,19,0}},
        SoulReaper = {{31,19,0}},
        Mechanic = {{31,19,0}},
        Swbane = {{31,19,0}},
        newplayer_2 = {{31,19,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{31,34,0}},
        Wizard = {{32,34,0}},
        Assassin = {{31,34,0}},
        SoulReaper = {{31,34,0}},
        Mechanic = {{31,34,0}},
        Swbane = {{31,34,0}},
        newplayer_2 = {{31,34,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{31,62,0}},
        Wizard = {{32,62,0}},
        Assassin = {{31,62,0}},
        SoulReaper = {{31,62,0}},
        Mechanic = {{31,62,0}},
        Swbane = {{31,62,0}},
        newplayer_2 = {{31,62,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{31,112,0}},
        Wizard = {{32,112,0}},
        Assassin = {{31,112,0}},
        SoulReaper = {{31,112,0}},
        Mechanic = {{31,112,0}},
        Swbane = {{31,112,0}},
        newplayer_2 = {{31,112,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{31,203,0}},
        Wizard = {{32,203,0}},
        Assassin = {{31,203,0}},
        SoulReaper = {{31,203,0}},
        Mechanic = {{31,203,0}},
        Swbane = {{31,203,0}},
        newplayer_2 = {{31,203,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{31,366,0}},
        Wizard = {{32,366,0}},
        Assassin = {{31,366,0}},
        SoulReaper = {{31,366,0}},
        Mechanic = {{31,366,0}},
        Swbane = {{31,366,0}},
        newplayer_2 = {{31,366,0}}
        }
    },
    [18] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{31,5,0}},
        Wizard = {{32,5,0}},
        Assassin = {{31,5,0}},
        SoulReaper = {{31,5,0}},
        Mechanic = {{31,5,0}},
        Swbane = {{31,5,0}},
        newplayer_2 = {{31,5,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{31,6,0}},
        Wizard = {{32,6,0}},
        Assassin = {{31,6,0}},
        SoulReaper = {{31,6,0}},
        Mechanic = {{31,6,0}},
        Swbane = {{31,6,0}},
        newplayer_2 = {{31,6,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{31,8,0}},
        Wizard = {{32,8,0}},
        Assassin = {{31,8,0}},
        SoulReaper = {{31,8,0}},
        Mechanic = {{31,8,0}},
        Swbane = {{31,8,0}},
        newplayer_2 = {{31,8,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{31,10,0}},
        Wizard = {{32,10,0}},
        Assassin = {{31,10,0}},
        SoulReaper = {{31,10,0}},
        Mechanic = {{31,10,0}},
        Swbane = {{31,10,0}},
        newplayer_2 = {{31,10,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{31,19,0}},
        Wizard = {{32,19,0}},
        Assassin = {{31,19,0}},
        SoulReaper = {{31,19,0}},
        Mechanic = {{31,19,0}},
        Swbane = {{31,19,0}},
        newplayer_2 = {{31,19,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{31,34,0}},
        Wizard = {{32,34,0}},
        Assassin = {{31,34,0}},
        SoulReaper = {{31,34,0}},
        Mechanic = {{31,34,0}},
        Swbane = {{31,34,0}},
        newplayer_2 = {{31,34,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{31,62,0}},
        Wizard = {{32,62,0}},
        Assassin = {{31,62,0}},
        SoulReaper = {{31,62,0}},
        Mechanic = {{31,62,0}},
        Swbane = {{31,62,0}},
        newplayer_2 = {{31,62,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{31,112,0}},
        Wizard = {{32,112,0}},
        Assassin = {{31,112,0}},
        SoulReaper = {{31,112,0}},
        Mechanic = {{31,112,0}},
        Swbane = {{31,112,0}},
        newplayer_2 = {{31,112,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{31,203,0}},
        Wizard = {{32,203,0}},
        Assassin = {{31,203,0}},
        SoulReaper = {{31,203,0}},
        Mechanic = {{31,203,0}},
        Swbane = {{31,203,0}},
        newplayer_2 = {{31,203,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{31,366,0}},
        Wizard = {{32,366,0}},
        Assassin = {{31,366,0}},
        SoulReaper = {{31,366,0}},
        Mechanic = {{31,366,0}},
        Swbane = {{31,366,0}},
        newplayer_2 = {{31,366,0}}
        }
    },
    [19] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{4,15,0}},
        Wizard = {{4,15,0}},
        Assassin = {{4,15,0}},
        SoulReaper = {{4,15,0}},
        Mechanic = {{4,15,0}},
        Swbane = {{4,15,0}},
        newplayer_2 = {{4,15,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{4,18,0}},
        Wizard = {{4,18,0}},
        Assassin = {{4,18,0}},
        SoulReaper = {{4,18,0}},
        Mechanic = {{4,18,0}},
        Swbane = {{4,18,0}},
        newplayer_2 = {{4,18,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{4,24,0}},
        Wizard = {{4,24,0}},
        Assassin = {{4,24,0}},
        SoulReaper = {{4,24,0}},
        Mechanic = {{4,24,0}},
        Swbane = {{4,24,0}},
        newplayer_2 = {{4,24,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{4,30,0}},
        Wizard = {{4,30,0}},
        Assassin = {{4,30,0}},
        SoulReaper = {{4,30,0}},
        Mechanic = {{4,30,0}},
        Swbane = {{4,30,0}},
        newplayer_2 = {{4,30,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{4,57,0}},
        Wizard = {{4,57,0}},
        Assassin = {{4,57,0}},
        SoulReaper = {{4,57,0}},
        Mechanic = {{4,57,0}},
        Swbane = {{4,57,0}},
        newplayer_2 = {{4,57,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{4,102,0}},
        Wizard = {{4,102,0}},
        Assassin = {{4,102,0}},
        SoulReaper = {{4,102,0}},
        Mechanic = {{4,102,0}},
        Swbane = {{4,102,0}},
        newplayer_2 = {{4,102,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{4,186,0}},
        Wizard = {{4,186,0}},
        Assassin = {{4,186,0}},
        SoulReaper = {{4,186,0}},
        Mechanic = {{4,186,0}},
        Swbane = {{4,186,0}},
        newplayer_2 = {{4,186,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{4,336,0}},
        Wizard = {{4,336,0}},
        Assassin = {{4,336,0}},
        SoulReaper = {{4,336,0}},
        Mechanic = {{4,336,0}},
        Swbane = {{4,336,0}},
        newplayer_2 = {{4,336,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{4,609,0}},
        Wizard = {{4,609,0}},
        Assassin = {{4,609,0}},
        SoulReaper = {{4,609,0}},
        Mechanic = {{4,609,0}},
        Swbane = {{4,609,0}},
        newplayer_2 = {{4,609,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{4,1098,0}},
        Wizard = {{4,1098,0}},
        Assassin = {{4,1098,0}},
        SoulReaper = {{4,1098,0}},
        Mechanic = {{4,1098,0}},
        Swbane = {{4,1098,0}},
        newplayer_2 = {{4,1098,0}}
        }
    },
    [20] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{4,15,0}},
        Wizard = {{4,15,0}},
        Assassin = {{4,15,0}},
        SoulReaper = {{4,15,0}},
        Mechanic = {{4,15,0}},
        Swbane = {{4,15,0}},
        newplayer_2 = {{4,15,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{4,18,0}},
        Wizard = {{4,18,0}},
        Assassin = {{4,18,0}},
        SoulReaper = {{4,18,0}},
        Mechanic = {{4,18,0}},
        Swbane = {{4,18,0}},
        newplayer_2 = {{4,18,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{4,24,0}},
        Wizard = {{4,24,0}},
        Assassin = {{4,24,0}},
        SoulReaper = {{4,24,0}},
        Mechanic = {{4,24,0}},
        Swbane = {{4,24,0}},
        newplayer_2 = {{4,24,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{4,30,0}},
        Wizard = {{4,30,0}},
        Assassin = {{4,30,0}},
        SoulReaper = {{4,30,0}},
        Mechanic = {{4,30,0}},
        Swbane = {{4,30,0}},
        newplayer_2 = {{4,30,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{4,57,0}},
        Wizard = {{4,57,0}},
        Assassin = {{4,57,0}},
        SoulReaper = {{4,57,0}},
        Mechanic = {{4,57,0}},
        Swbane = {{4,57,0}},
        newplayer_2 = {{4,57,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{4,102,0}},
        Wizard = {{4,102,0}},
        Assassin = {{4,102,0}},
        SoulReaper = {{4,102,0}},
        Mechanic = {{4,102,0}},
        Swbane = {{4,102,0}},
        newplayer_2 = {{4,102,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{4,186,0}},
        Wizard = {{4,186,0}},
        Assassin = {{4,186,0}},
        SoulReaper = {{4,186,0}},
        Mechanic = {{4,186,0}},
        Swbane = {{4,186,0}},
        newplayer_2 = {{4,186,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{4,336,0}},
        Wizard = {{4,336,0}},
        Assassin = {{4,336,0}},
        SoulReaper = {{4,336,0}},
        Mechanic = {{4,336,0}},
        Swbane = {{4,336,0}},
        newplayer_2 = {{4,336,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{4,609,0}},
        Wizard = {{4,609,0}},
        Assassin = {{4,609,0}},
        SoulReaper = {{4,609,0}},
        Mechanic = {{4,609,0}},
        Swbane = {{4,609,0}},
        newplayer_2 = {{4,609,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{4,1098,0}},
        Wizard = {{4,1098,0}},
        Assassin = {{4,1098,0}},
        SoulReaper = {{4,1098,0}},
        Mechanic = {{4,1098,0}},
        Swbane = {{4,1098,0}},
        newplayer_2 = {{4,1098,0}}
        }
    },
    [21] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{4,15,0}},
        Wizard = {{4,15,0}},
        Assassin = {{4,15,0}},
        SoulReaper = {{4,15,0}},
        Mechanic = {{4,15,0}},
        Swbane = {{4,15,0}},
        newplayer_2 = {{4,15,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{4,18,0}},
        Wizard = {{4,18,0}},
        Assassin = {{4,18,0}},
        SoulReaper = {{4,18,0}},
        Mechanic = {{4,18,0}},
        Swbane = {{4,18,0}},
        newplayer_2 = {{4,18,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{4,24,0}},
        Wizard = {{4,24,0}},
        Assassin = {{4,24,0}},
        SoulReaper = {{4,24,0}},
        Mechanic = {{4,24,0}},
        Swbane = {{4,24,0}},
        newplayer_2 = {{4,24,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{4,30,0}},
        Wizard = {{4,30,0}},
        Assassin = {{4,30,0}},
        SoulReaper = {{4,30,0}},
        Mechanic = {{4,30,0}},
        Swbane = {{4,30,0}},
        newplayer_2 = {{4,30,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{4,57,0}},
        Wizard = {{4,57,0}},
        Assassin = {{4,57,0}},
        SoulReaper = {{4,57,0}},
        Mechanic = {{4,57,0}},
        Swbane = {{4,57,0}},
        newplayer_2 = {{4,57,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{4,102,0}},
        Wizard = {{4,102,0}},
        Assassin = {{4,102,0}},
        SoulReaper = {{4,102,0}},
        Mechanic = {{4,102,0}},
        Swbane = {{4,102,0}},
        newplayer_2 = {{4,102,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{4,186,0}},
        Wizard = {{4,186,0}},
        Assassin = {{4,186,0}},
        SoulReaper = {{4,186,0}},
        Mechanic = {{4,186,0}},
        Swbane = {{4,186,0}},
        newplayer_2 = {{4,186,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{4,336,0}},
        Wizard = {{4,336,0}},
        Assassin = {{4,336,0}},
        SoulReaper = {{4,336,0}},
        Mechanic = {{4,336,0}},
        Swbane = {{4,336,0}},
        newplayer_2 = {{4,336,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{4,609,0}},
        Wizard = {{4,609,0}},
        Assassin = {{4,609,0}},
        SoulReaper = {{4,609,0}},
        Mechanic = {{4,609,0}},
        Swbane = {{4,609,0}},
        newplayer_2 = {{4,609,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{4,1098,0}},
        Wizard = {{4,1098,0}},
        Assassin = {{4,1098,0}},
        SoulReaper = {{4,1098,0}},
        Mechanic = {{4,1098,0}},
        Swbane = {{4,1098,0}},
        newplayer_2 = {{4,1098,0}}
        }
    },
    [22] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{26,10,0},{28,10,0}},
        Wizard = {{26,10,0},{28,10,0}},
        Assassin = {{26,10,0},{28,10,0}},
        SoulReaper = {{26,10,0},{28,10,0}},
        Mechanic = {{26,10,0},{28,10,0}},
        Swbane = {{26,10,0},{28,10,0}},
        newplayer_2 = {{26,10,0},{28,10,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{26,12,0},{28,12,0}},
        Wizard = {{26,12,0},{28,12,0}},
        Assassin = {{26,12,0},{28,12,0}},
        SoulReaper = {{26,12,0},{28,12,0}},
        Mechanic = {{26,12,0},{28,12,0}},
        Swbane = {{26,12,0},{28,12,0}},
        newplayer_2 = {{26,12,0},{28,12,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{26,16,0},{28,16,0}},
        Wizard = {{26,16,0},{28,16,0}},
        Assassin = {{26,16,0},{28,16,0}},
        SoulReaper = {{26,16,0},{28,16,0}},
        Mechanic = {{26,16,0},{28,16,0}},
        Swbane = {{26,16,0},{28,16,0}},
        newplayer_2 = {{26,16,0},{28,16,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{26,20,0},{28,20,0}},
        Wizard = {{26,20,0},{28,20,0}},
        Assassin = {{26,20,0},{28,20,0}},
        SoulReaper = {{26,20,0},{28,20,0}},
        Mechanic = {{26,20,0},{28,20,0}},
        Swbane = {{26,20,0},{28,20,0}},
        newplayer_2 = {{26,20,0},{28,20,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{26,38,0},{28,38,0}},
        Wizard = {{26,38,0},{28,38,0}},
        Assassin = {{26,38,0},{28,38,0}},
        SoulReaper = {{26,38,0},{28,38,0}},
        Mechanic = {{26,38,0},{28,38,0}},
        Swbane = {{26,38,0},{28,38,0}},
        newplayer_2 = {{26,38,0},{28,38,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{26,68,0},{28,68,0}},
        Wizard = {{26,68,0},{28,68,0}},
        Assassin = {{26,68,0},{28,68,0}},
        SoulReaper = {{26,68,0},{28,68,0}},
        Mechanic = {{26,68,0},{28,68,0}},
        Swbane = {{26,68,0},{28,68,0}},
        newplayer_2 = {{26,68,0},{28,68,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{26,124,0},{28,124,0}},
        Wizard = {{26,124,0},{28,124,0}},
        Assassin = {{26,124,0},{28,124,0}},
        SoulReaper = {{26,124,0},{28,124,0}},
        Mechanic = {{26,124,0},{28,124,0}},
        Swbane = {{26,124,0},{28,124,0}},
        newplayer_2 = {{26,124,0},{28,124,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{26,224,0},{28,224,0}},
        Wizard = {{26,224,0},{28,224,0}},
        Assassin = {{26,224,0},{28,224,0}},
        SoulReaper = {{26,224,0},{28,224,0}},
        Mechanic = {{26,224,0},{28,224,0}},
        Swbane = {{26,224,0},{28,224,0}},
        newplayer_2 = {{26,224,0},{28,224,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{26,406,0},{28,406,0}},
        Wizard = {{26,406,0},{28,406,0}},
        Assassin = {{26,406,0},{28,406,0}},
        SoulReaper = {{26,406,0},{28,406,0}},
        Mechanic = {{26,406,0},{28,406,0}},
        Swbane = {{26,406,0},{28,406,0}},
        newplayer_2 = {{26,406,0},{28,406,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{26,732,0},{28,732,0}},
        Wizard = {{26,732,0},{28,732,0}},
        Assassin = {{26,732,0},{28,732,0}},
        SoulReaper = {{26,732,0},{28,732,0}},
        Mechanic = {{26,732,0},{28,732,0}},
        Swbane = {{26,732,0},{28,732,0}},
        newplayer_2 = {{26,732,0},{28,732,0}}
        }
    },
    [23] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{26,10,0},{28,10,0}},
        Wizard = {{26,10,0},{28,10,0}},
        Assassin = {{26,10,0},{28,10,0}},
        SoulReaper = {{26,10,0},{28,10,0}},
        Mechanic = {{26,10,0},{28,10,0}},
        Swbane = {{26,10,0},{28,10,0}},
        newplayer_2 = {{26,10,0},{28,10,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{26,12,0},{28,12,0}},
        Wizard = {{26,12,0},{28,12,0}},
        Assassin = {{26,12,0},{28,12,0}},
        SoulReaper = {{26,12,0},{28,12,0}},
        Mechanic = {{26,12,0},{28,12,0}},
        Swbane = {{26,12,0},{28,12,0}},
        newplayer_2 = {{26,12,0},{28,12,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{26,16,0},{28,16,0}},
        Wizard = {{26,16,0},{28,16,0}},
        Assassin = {{26,16,0},{28,16,0}},
        SoulReaper = {{26,16,0},{28,16,0}},
        Mechanic = {{26,16,0},{28,16,0}},
        Swbane = {{26,16,0},{28,16,0}},
        newplayer_2 = {{26,16,0},{28,16,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{26,20,0},{28,20,0}},
        Wizard = {{26,20,0},{28,20,0}},
        Assassin = {{26,20,0},{28,20,0}},
        SoulReaper = {{26,20,0},{28,20,0}},
        Mechanic = {{26,20,0},{28,20,0}},
        Swbane = {{26,20,0},{28,20,0}},
        newplayer_2 = {{26,20,0},{28,20,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{26,38,0},{28,38,0}},
        Wizard = {{26,38,0},{28,38,0}},
        Assassin = {{26,38,0},{28,38,0}},
        SoulReaper = {{26,38,0},{28,38,0}},
        Mechanic = {{26,38,0},{28,38,0}},
        Swbane = {{26,38,0},{28,38,0}},
        newplayer_2 = {{26,38,0},{28,38,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{26,68,0},{28,68,0}},
        Wizard = {{26,68,0},{28,68,0}},
        Assassin = {{26,68,0},{28,68,0}},
        SoulReaper = {{26,68,0},{28,68,0}},
        Mechanic = {{26,68,0},{28,68,0}},
        Swbane = {{26,68,0},{28,68,0}},
        newplayer_2 = {{26,68,0},{28,68,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{26,124,0},{28,124,0}},
        Wizard = {{26,124,0},{28,124,0}},
        Assassin = {{26,124,0},{28,124,0}},
        SoulReaper = {{26,124,0},{28,124,0}},
        Mechanic = {{26,124,0},{28,124,0}},
        Swbane = {{26,124,0},{28,124,0}},
        newplayer_2 = {{26,124,0},{28,124,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{26,224,0},{28,224,0}},
        Wizard = {{26,224,0},{28,224,0}},
        Assassin = {{26,224,0},{28,224,0}},
        SoulReaper = {{26,224,0},{28,224,0}},
        Mechanic = {{26,224,0},{28,224,0}},
        Swbane = {{26,224,0},{28,224,0}},
        newplayer_2 = {{26,224,0},{28,224,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{26,406,0},{28,406,0}},
        Wizard = {{26,406,0},{28,406,0}},
        Assassin = {{26,406,0},{28,406,0}},
        SoulReaper = {{26,406,0},{28,406,0}},
        Mechanic = {{26,406,0},{28,406,0}},
        Swbane = {{26,406,0},{28,406,0}},
        newplayer_2 = {{26,406,0},{28,406,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{26,732,0},{28,732,0}},
        Wizard = {{26,732,0},{28,732,0}},
        Assassin = {{26,732,0},{28,732,0}},
        SoulReaper = {{26,732,0},{28,732,0}},
        Mechanic = {{26,732,0},{28,732,0}},
        Swbane = {{26,732,0},{28,732,0}},
        newplayer_2 = {{26,732,0},{28,732,0}}
        }
    },
    [24] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{26,10,0},{28,10,0}},
        Wizard = {{26,10,0},{28,10,0}},
        Assassin = {{26,10,0},{28,10,0}},
        SoulReaper = {{26,10,0},{28,10,0}},
        Mechanic = {{26,10,0},{28,10,0}},
        Swbane = {{26,10,0},{28,10,0}},
        newplayer_2 = {{26,10,0},{28,10,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{26,12,0},{28,12,0}},
        Wizard = {{26,12,0},{28,12,0}},
        Assassin = {{26,12,0},{28,12,0}},
        SoulReaper = {{26,12,0},{28,12,0}},
        Mechanic = {{26,12,0},{28,12,0}},
        Swbane = {{26,12,0},{28,12,0}},
        newplayer_2 = {{26,12,0},{28,12,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{26,16,0},{28,16,0}},
        Wizard = {{26,16,0},{28,16,0}},
        Assassin = {{26,16,0},{28,16,0}},
        SoulReaper = {{26,16,0},{28,16,0}},
        Mechanic = {{26,16,0},{28,16,0}},
        Swbane = {{26,16,0},{28,16,0}},
        newplayer_2 = {{26,16,0},{28,16,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{26,20,0},{28,20,0}},
        Wizard = {{26,20,0},{28,20,0}},
        Assassin = {{26,20,0},{28,20,0}},
        SoulReaper = {{26,20,0},{28,20,0}},
        Mechanic = {{26,20,0},{28,20,0}},
        Swbane = {{26,20,0},{28,20,0}},
        newplayer_2 = {{26,20,0},{28,20,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{26,38,0},{28,38,0}},
        Wizard = {{26,38,0},{28,38,0}},
        Assassin = {{26,38,0},{28,38,0}},
        SoulReaper = {{26,38,0},{28,38,0}},
        Mechanic = {{26,38,0},{28,38,0}},
        Swbane = {{26,38,0},{28,38,0}},
        newplayer_2 = {{26,38,0},{28,38,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{26,68,0},{28,68,0}},
        Wizard = {{26,68,0},{28,68,0}},
        Assassin = {{26,68,0},{28,68,0}},
        SoulReaper = {{26,68,0},{28,68,0}},
        Mechanic = {{26,68,0},{28,68,0}},
        Swbane = {{26,68,0},{28,68,0}},
        newplayer_2 = {{26,68,0},{28,68,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{26,124,0},{28,124,0}},
        Wizard = {{26,124,0},{28,124,0}},
        Assassin = {{26,124,0},{28,124,0}},
        SoulReaper = {{26,124,0},{28,124,0}},
        Mechanic = {{26,124,0},{28,124,0}},
        Swbane = {{26,124,0},{28,124,0}},
        newplayer_2 = {{26,124,0},{28,124,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{26,224,0},{28,224,0}},
        Wizard = {{26,224,0},{28,224,0}},
        Assassin = {{26,224,0},{28,224,0}},
        SoulReaper = {{26,224,0},{28,224,0}},
        Mechanic = {{26,224,0},{28,224,0}},
        Swbane = {{26,224,0},{28,224,0}},
        newplayer_2 = {{26,224,0},{28,224,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{26,406,0},{28,406,0}},
        Wizard = {{26,406,0},{28,406,0}},
        Assassin = {{26,406,0},{28,406,0}},
        SoulReaper = {{26,406,0},{28,406,0}},
        Mechanic = {{26,406,0},{28,406,0}},
        Swbane = {{26,406,0},{28,406,0}},
        newplayer_2 = {{26,406,0},{28,406,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{26,732,0},{28,732,0}},
        Wizard = {{26,732,0},{28,732,0}},
        Assassin = {{26,732,0},{28,732,0}},
        SoulReaper = {{26,732,0},{28,732,0}},
        Mechanic = {{26,732,0},{28,732,0}},
        Swbane = {{26,732,0},{28,732,0}},
        newplayer_2 = {{26,732,0},{28,732,0}}
        }
    },
    [25] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{31,5,0}},
        Wizard = {{32,5,0}},
        Assassin = {{31,5,0}},
        SoulReaper = {{31,5,0}},
        Mechanic = {{31,5,0}},
        Swbane = {{31,5,0}},
        newplayer_2 = {{31,5,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{31,6,0}},
        Wizard = {{32,6,0}},
        Assassin = {{31,6,0}},
        SoulReaper = {{31,6,0}},
        Mechanic = {{31,6,0}},
        Swbane = {{31,6,0}},
        newplayer_2 = {{31,6,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{31,8,0}},
        Wizard = {{32,8,0}},
        Assassin = {{31,8,0}},
        SoulReaper = {{31,8,0}},
        Mechanic = {{31,8,0}},
        Swbane = {{31,8,0}},
        newplayer_2 = {{31,8,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{31,10,0}},
        Wizard = {{32,10,0}},
        Assassin = {{31,10,0}},
        SoulReaper = {{31,10,0}},
        Mechanic = {{31,10,0}},
        Swbane = {{31,10,0}},
        newplayer_2 = {{31,10,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{31,19,0}},
        Wizard = {{32,19,0}},
        Assassin = {{31,19,0}},
        SoulReaper = {{31,19,0}},
        Mechanic = {{31,19,0}},
        Swbane = {{31,19,0}},
        newplayer_2 = {{31,19,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{31,34,0}},
        Wizard = {{32,34,0}},
        Assassin = {{31,34,0}},
        SoulReaper = {{31,34,0}},
        Mechanic = {{31,34,0}},
        Swbane = {{31,34,0}},
        newplayer_2 = {{31,34,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{31,62,0}},
        Wizard = {{32,62,0}},
        Assassin = {{31,62,0}},
        SoulReaper = {{31,62,0}},
        Mechanic = {{31,62,0}},
        Swbane = {{31,62,0}},
        newplayer_2 = {{31,62,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{31,112,0}},
        Wizard = {{32,112,0}},
        Assassin = {{31,112,0}},
        SoulReaper = {{31,112,0}},
        Mechanic = {{31,112,0}},
        Swbane = {{31,112,0}},
        newplayer_2 = {{31,112,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{31,203,0}},
        Wizard = {{32,203,0}},
        Assassin = {{31,203,0}},
        SoulReaper = {{31,203,0}},
        Mechanic = {{31,203,0}},
        Swbane = {{31,203,0}},
        newplayer_2 = {{31,203,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{31,366,0}},
        Wizard = {{32,366,0}},
        Assassin = {{31,366,0}},
        SoulReaper = {{31,366,0}},
        Mechanic = {{31,366,0}},
        Swbane = {{31,366,0}},
        newplayer_2 = {{31,366,0}}
        }
    },
    [26] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{31,5,0}},
        Wizard = {{32,5,0}},
        Assassin = {{31,5,0}},
        SoulReaper = {{31,5,0}},
        Mechanic = {{31,5,0}},
        Swbane = {{31,5,0}},
        newplayer_2 = {{31,5,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{31,6,0}},
        Wizard = {{32,6,0}},
        Assassin = {{31,6,0}},
        SoulReaper = {{31,6,0}},
        Mechanic = {{31,6,0}},
        Swbane = {{31,6,0}},
        newplayer_2 = {{31,6,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{31,8,0}},
        Wizard = {{32,8,0}},
        Assassin = {{31,8,0}},
        SoulReaper = {{31,8,0}},
        Mechanic = {{31,8,0}},
        Swbane = {{31,8,0}},
        newplayer_2 = {{31,8,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{31,10,0}},
        Wizard = {{32,10,0}},
        Assassin = {{31,10,0}},
        SoulReaper = {{31,10,0}},
        Mechanic = {{31,10,0}},
        Swbane = {{31,10,0}},
        newplayer_2 = {{31,10,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{31,19,0}},
        Wizard = {{32,19,0}},
        Assassin = {{31,19,0}},
        SoulReaper = {{31,19,0}},
        Mechanic = {{31,19,0}},
        Swbane = {{31,19,0}},
        newplayer_2 = {{31,19,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{31,34,0}},
        Wizard = {{32,34,0}},
        Assassin = {{31,34,0}},
        SoulReaper = {{31,34,0}},
        Mechanic = {{31,34,0}},
        Swbane = {{31,34,0}},
        newplayer_2 = {{31,34,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{31,62,0}},
        Wizard = {{32,62,0}},
        Assassin = {{31,62,0}},
        SoulReaper = {{31,62,0}},
        Mechanic = {{31,62,0}},
        Swbane = {{31,62,0}},
        newplayer_2 = {{31,62,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{31,112,0}},
        Wizard = {{32,112,0}},
        Assassin = {{31,112,0}},
        SoulReaper = {{31,112,0}},
        Mechanic = {{31,112,0}},
        Swbane = {{31,112,0}},
        newplayer_2 = {{31,112,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{31,203,0}},
        Wizard = {{32,203,0}},
        Assassin = {{31,203,0}},
        SoulReaper = {{31,203,0}},
        Mechanic = {{31,203,0}},
        Swbane = {{31,203,0}},
        newplayer_2 = {{31,203,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{31,366,0}},
        Wizard = {{32,366,0}},
        Assassin = {{31,366,0}},
        SoulReaper = {{31,366,0}},
        Mechanic = {{31,366,0}},
        Swbane = {{31,366,0}},
        newplayer_2 = {{31,366,0}}
        }
    },
    [27] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{4,15,0}},
        Wizard = {{4,15,0}},
        Assassin = {{4,15,0}},
        SoulReaper = {{4,15,0}},
        Mechanic = {{4,15,0}},
        Swbane = {{4,15,0}},
        newplayer_2 = {{4,15,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{4,18,0}},
        Wizard = {{4,18,0}},
        Assassin = {{4,18,0}},
        SoulReaper = {{4,18,0}},
        Mechanic = {{4,18,0}},
        Swbane = {{4,18,0}},
        newplayer_2 = {{4,18,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{4,24,0}},
        Wizard = {{4,24,0}},
        Assassin = {{4,24,0}},
        SoulReaper = {{4,24,0}},
        Mechanic = {{4,24,0}},
        Swbane = {{4,24,0}},
        newplayer_2 = {{4,24,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{4,30,0}},
        Wizard = {{4,30,0}},
        Assassin = {{4,30,0}},
        SoulReaper = {{4,30,0}},
        Mechanic = {{4,30,0}},
        Swbane = {{4,30,0}},
        newplayer_2 = {{4,30,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{4,57,0}},
        Wizard = {{4,57,0}},
        Assassin = {{4,57,0}},
        SoulReaper = {{4,57,0}},
        Mechanic = {{4,57,0}},
        Swbane = {{4,57,0}},
        newplayer_2 = {{4,57,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{4,102,0}},
        Wizard = {{4,102,0}},
        Assassin = {{4,102,0}},
        SoulReaper = {{4,102,0}},
        Mechanic = {{4,102,0}},
        Swbane = {{4,102,0}},
        newplayer_2 = {{4,102,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{4,186,0}},
        Wizard = {{4,186,0}},
        Assassin = {{4,186,0}},
        SoulReaper = {{4,186,0}},
        Mechanic = {{4,186,0}},
        Swbane = {{4,186,0}},
        newplayer_2 = {{4,186,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{4,336,0}},
        Wizard = {{4,336,0}},
        Assassin = {{4,336,0}},
        SoulReaper = {{4,336,0}},
        Mechanic = {{4,336,0}},
        Swbane = {{4,336,0}},
        newplayer_2 = {{4,336,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{4,609,0}},
        Wizard = {{4,609,0}},
        Assassin = {{4,609,0}},
        SoulReaper = {{4,609,0}},
        Mechanic = {{4,609,0}},
        Swbane = {{4,609,0}},
        newplayer_2 = {{4,609,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{4,1098,0}},
        Wizard = {{4,1098,0}},
        Assassin = {{4,1098,0}},
        SoulReaper = {{4,1098,0}},
        Mechanic = {{4,1098,0}},
        Swbane = {{4,1098,0}},
        newplayer_2 = {{4,1098,0}}
        }
    },
    [28] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{4,15,0}},
        Wizard = {{4,15,0}},
        Assassin = {{4,15,0}},
        SoulReaper = {{4,15,0}},
        Mechanic = {{4,15,0}},
        Swbane = {{4,15,0}},
        newplayer_2 = {{4,15,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{4,18,0}},
        Wizard = {{4,18,0}},
        Assassin = {{4,18,0}},
        SoulReaper = {{4,18,0}},
        Mechanic = {{4,18,0}},
        Swbane = {{4,18,0}},
        newplayer_2 = {{4,18,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{4,24,0}},
        Wizard = {{4,24,0}},
        Assassin = {{4,24,0}},
        SoulReaper = {{4,24,0}},
        Mechanic = {{4,24,0}},
        Swbane = {{4,24,0}},
        newplayer_2 = {{4,24,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{4,30,0}},
        Wizard = {{4,30,0}},
        Assassin = {{4,30,0}},
        SoulReaper = {{4,30,0}},
        Mechanic = {{4,30,0}},
        Swbane = {{4,30,0}},
        newplayer_2 = {{4,30,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{4,57,0}},
        Wizard = {{4,57,0}},
        Assassin = {{4,57,0}},
        SoulReaper = {{4,57,0}},
        Mechanic = {{4,57,0}},
        Swbane = {{4,57,0}},
        newplayer_2 = {{4,57,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{4,102,0}},
        Wizard = {{4,102,0}},
        Assassin = {{4,102,0}},
        SoulReaper = {{4,102,0}},
        Mechanic = {{4,102,0}},
        Swbane = {{4,102,0}},
        newplayer_2 = {{4,102,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{4,186,0}},
        Wizard = {{4,186,0}},
        Assassin = {{4,186,0}},
        SoulReaper = {{4,186,0}},
        Mechanic = {{4,186,0}},
        Swbane = {{4,186,0}},
        newplayer_2 = {{4,186,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{4,336,0}},
        Wizard = {{4,336,0}},
        Assassin = {{4,336,0}},
        SoulReaper = {{4,336,0}},
        Mechanic = {{4,336,0}},
        Swbane = {{4,336,0}},
        newplayer_2 = {{4,336,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{4,609,0}},
        Wizard = {{4,609,0}},
        Assassin = {{4,609,0}},
        SoulReaper = {{4,609,0}},
        Mechanic = {{4,609,0}},
        Swbane = {{4,609,0}},
        newplayer_2 = {{4,609,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{4,1098,0}},
        Wizard = {{4,1098,0}},
        Assassin = {{4,1098,0}},
        SoulReaper = {{4,1098,0}},
        Mechanic = {{4,1098,0}},
        Swbane = {{4,1098,0}},
        newplayer_2 = {{4,1098,0}}
        }
    },
    [29] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{4,15,0}},
        Wizard = {{4,15,0}},
        Assassin = {{4,15,0}},
        SoulReaper = {{4,15,0}},
        Mechanic = {{4,15,0}},
        Swbane = {{4,15,0}},
        newplayer_2 = {{4,15,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{4,18,0}},
        Wizard = {{4,18,0}},
        Assassin = {{4,18,0}},
        SoulReaper = {{4,18,0}},
        Mechanic = {{4,18,0}},
        Swbane = {{4,18,0}},
        newplayer_2 = {{4,18,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{4,24,0}},
        Wizard = {{4,24,0}},
        Assassin = {{4,24,0}},
        SoulReaper = {{4,24,0}},
        Mechanic = {{4,24,0}},
        Swbane = {{4,24,0}},
        newplayer_2 = {{4,24,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{4,30,0}},
        Wizard = {{4,30,0}},
        Assassin = {{4,30,0}},
        SoulReaper = {{4,30,0}},
        Mechanic = {{4,30,0}},
        Swbane = {{4,30,0}},
        newplayer_2 = {{4,30,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{4,57,0}},
        Wizard = {{4,57,0}},
        Assassin = {{4,57,0}},
        SoulReaper = {{4,57,0}},
        Mechanic = {{4,57,0}},
        Swbane = {{4,57,0}},
        newplayer_2 = {{4,57,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{4,102,0}},
        Wizard = {{4,102,0}},
        Assassin = {{4,102,0}},
        SoulReaper = {{4,102,0}},
        Mechanic = {{4,102,0}},
        Swbane = {{4,102,0}},
        newplayer_2 = {{4,102,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{4,186,0}},
        Wizard = {{4,186,0}},
        Assassin = {{4,186,0}},
        SoulReaper = {{4,186,0}},
        Mechanic = {{4,186,0}},
        Swbane = {{4,186,0}},
        newplayer_2 = {{4,186,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{4,336,0}},
        Wizard = {{4,336,0}},
        Assassin = {{4,336,0}},
        SoulReaper = {{4,336,0}},
        Mechanic = {{4,336,0}},
        Swbane = {{4,336,0}},
        newplayer_2 = {{4,336,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{4,609,0}},
        Wizard = {{4,609,0}},
        Assassin = {{4,609,0}},
        SoulReaper = {{4,609,0}},
        Mechanic = {{4,609,0}},
        Swbane = {{4,609,0}},
        newplayer_2 = {{4,609,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{4,1098,0}},
        Wizard = {{4,1098,0}},
        Assassin = {{4,1098,0}},
        SoulReaper = {{4,1098,0}},
        Mechanic = {{4,1098,0}},
        Swbane = {{4,1098,0}},
        newplayer_2 = {{4,1098,0}}
        }
    },
    [30] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{26,10,0},{28,10,0}},
        Wizard = {{26,10,0},{28,10,0}},
        Assassin = {{26,10,0},{28,10,0}},
        SoulReaper = {{26,10,0},{28,10,0}},
        Mechanic = {{26,10,0},{28,10,0}},
        Swbane = {{26,10,0},{28,10,0}},
        newplayer_2 = {{26,10,0},{28,10,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{26,12,0},{28,12,0}},
        Wizard = {{26,12,0},{28,12,0}},
        Assassin = {{26,12,0},{28,12,0}},
        SoulReaper = {{26,12,0},{28,12,0}},
        Mechanic = {{26,12,0},{28,12,0}},
        Swbane = {{26,12,0},{28,12,0}},
        newplayer_2 = {{26,12,0},{28,12,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{26,16,0},{28,16,0}},
        Wizard = {{26,16,0},{28,16,0}},
        Assassin = {{26,16,0},{28,16,0}},
        SoulReaper = {{26,16,0},{28,16,0}},
        Mechanic = {{26,16,0},{28,16,0}},
        Swbane = {{26,16,0},{28,16,0}},
        newplayer_2 = {{26,16,0},{28,16,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{26,20,0},{28,20,0}},
        Wizard = {{26,20,0},{28,20,0}},
        Assassin = {{26,20,0},{28,20,0}},
        SoulReaper = {{26,20,0},{28,20,0}},
        Mechanic = {{26,20,0},{28,20,0}},
        Swbane = {{26,20,0},{28,20,0}},
        newplayer_2 = {{26,20,0},{28,20,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{26,38,0},{28,38,0}},
        Wizard = {{26,38,0},{28,38,0}},
        Assassin = {{26,38,0},{28,38,0}},
        SoulReaper = {{26,38,0},{28,38,0}},
        Mechanic = {{26,38,0},{28,38,0}},
        Swbane = {{26,38,0},{28,38,0}},
        newplayer_2 = {{26,38,0},{28,38,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{26,68,0},{28,68,0}},
        Wizard = {{26,68,0},{28,68,0}},
        Assassin = {{26,68,0},{28,68,0}},
        SoulReaper = {{26,68,0},{28,68,0}},
        Mechanic = {{26,68,0},{28,68,0}},
        Swbane = {{26,68,0},{28,68,0}},
        newplayer_2 = {{26,68,0},{28,68,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{26,124,0},{28,124,0}},
        Wizard = {{26,124,0},{28,124,0}},
        Assassin = {{26,124,0},{28,124,0}},
        SoulReaper = {{26,124,0},{28,124,0}},
        Mechanic = {{26,124,0},{28,124,0}},
        Swbane = {{26,124,0},{28,124,0}},
        newplayer_2 = {{26,124,0},{28,124,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{26,224,0},{28,224,0}},
        Wizard = {{26,224,0},{28,224,0}},
        Assassin = {{26,224,0},{28,224,0}},
        SoulReaper = {{26,224,0},{28,224,0}},
        Mechanic = {{26,224,0},{28,224,0}},
        Swbane = {{26,224,0},{28,224,0}},
        newplayer_2 = {{26,224,0},{28,224,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{26,406,0},{28,406,0}},
        Wizard = {{26,406,0},{28,406,0}},
        Assassin = {{26,406,0},{28,406,0}},
        SoulReaper = {{26,406,0},{28,406,0}},
        Mechanic = {{26,406,0},{28,406,0}},
        Swbane = {{26,406,0},{28,406,0}},
        newplayer_2 = {{26,406,0},{28,406,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{26,732,0},{28,732,0}},
        Wizard = {{26,732,0},{28,732,0}},
        Assassin = {{26,732,0},{28,732,0}},
        SoulReaper = {{26,732,0},{28,732,0}},
        Mechanic = {{26,732,0},{28,732,0}},
        Swbane = {{26,732,0},{28,732,0}},
        newplayer_2 = {{26,732,0},{28,732,0}}
        }
    },
    [31] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{26,10,0},{28,10,0}},
        Wizard = {{26,10,0},{28,10,0}},
        Assassin = {{26,10,0},{28,10,0}},
        SoulReaper = {{26,10,0},{28,10,0}},
        Mechanic = {{26,10,0},{28,10,0}},
        Swbane = {{26,10,0},{28,10,0}},
        newplayer_2 = {{26,10,0},{28,10,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{26,12,0},{28,12,0}},
        Wizard = {{26,12,0},{28,12,0}},
        Assassin = {{26,12,0},{28,12,0}},
        SoulReaper = {{26,12,0},{28,12,0}},
        Mechanic = {{26,12,0},{28,12,0}},
        Swbane = {{26,12,0},{28,12,0}},
        newplayer_2 = {{26,12,0},{28,12,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{26,16,0},{28,16,0}},
        Wizard = {{26,16,0},{28,16,0}},
        Assassin = {{26,16,0},{28,16,0}},
        SoulReaper = {{26,16,0},{28,16,0}},
        Mechanic = {{26,16,0},{28,16,0}},
        Swbane = {{26,16,0},{28,16,0}},
        newplayer_2 = {{26,16,0},{28,16,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{26,20,0},{28,20,0}},
        Wizard = {{26,20,0},{28,20,0}},
        Assassin = {{26,20,0},{28,20,0}},
        SoulReaper = {{26,20,0},{28,20,0}},
        Mechanic = {{26,20,0},{28,20,0}},
        Swbane = {{26,20,0},{28,20,0}},
        newplayer_2 = {{26,20,0},{28,20,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{26,38,0},{28,38,0}},
        Wizard = {{26,38,0},{28,38,0}},
        Assassin = {{26,38,0},{28,38,0}},
        SoulReaper = {{26,38,0},{28,38,0}},
        Mechanic = {{26,38,0},{28,38,0}},
        Swbane = {{26,38,0},{28,38,0}},
        newplayer_2 = {{26,38,0},{28,38,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{26,68,0},{28,68,0}},
        Wizard = {{26,68,0},{28,68,0}},
        Assassin = {{26,68,0},{28,68,0}},
        SoulReaper = {{26,68,0},{28,68,0}},
        Mechanic = {{26,68,0},{28,68,0}},
        Swbane = {{26,68,0},{28,68,0}},
        newplayer_2 = {{26,68,0},{28,68,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{26,124,0},{28,124,0}},
        Wizard = {{26,124,0},{28,124,0}},
        Assassin = {{26,124,0},{28,124,0}},
        SoulReaper = {{26,124,0},{28,124,0}},
        Mechanic = {{26,124,0},{28,124,0}},
        Swbane = {{26,124,0},{28,124,0}},
        newplayer_2 = {{26,124,0},{28,124,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{26,224,0},{28,224,0}},
        Wizard = {{26,224,0},{28,224,0}},
        Assassin = {{26,224,0},{28,224,0}},
        SoulReaper = {{26,224,0},{28,224,0}},
        Mechanic = {{26,224,0},{28,224,0}},
        Swbane = {{26,224,0},{28,224,0}},
        newplayer_2 = {{26,224,0},{28,224,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{26,406,0},{28,406,0}},
        Wizard = {{26,406,0},{28,406,0}},
        Assassin = {{26,406,0},{28,406,0}},
        SoulReaper = {{26,406,0},{28,406,0}},
        Mechanic = {{26,406,0},{28,406,0}},
        Swbane = {{26,406,0},{28,406,0}},
        newplayer_2 = {{26,406,0},{28,406,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{26,732,0},{28,732,0}},
        Wizard = {{26,732,0},{28,732,0}},
        Assassin = {{26,732,0},{28,732,0}},
        SoulReaper = {{26,732,0},{28,732,0}},
        Mechanic = {{26,732,0},{28,732,0}},
        Swbane = {{26,732,0},{28,732,0}},
        newplayer_2 = {{26,732,0},{28,732,0}}
        }
    },
    [32] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{26,10,0},{28,10,0}},
        Wizard = {{26,10,0},{28,10,0}},
        Assassin = {{26,10,0},{28,10,0}},
        SoulReaper = {{26,10,0},{28,10,0}},
        Mechanic = {{26,10,0},{28,10,0}},
        Swbane = {{26,10,0},{28,10,0}},
        newplayer_2 = {{26,10,0},{28,10,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{26,12,0},{28,12,0}},
        Wizard = {{26,12,0},{28,12,0}},
        Assassin = {{26,12,0},{28,12,0}},
        SoulReaper = {{26,12,0},{28,12,0}},
        Mechanic = {{26,12,0},{28,12,0}},
        Swbane = {{26,12,0},{28,12,0}},
        newplayer_2 = {{26,12,0},{28,12,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{26,16,0},{28,16,0}},
        Wizard = {{26,16,0},{28,16,0}},
        Assassin = {{26,16,0},{28,16,0}},
        SoulReaper = {{26,16,0},{28,16,0}},
        Mechanic = {{26,16,0},{28,16,0}},
        Swbane = {{26,16,0},{28,16,0}},
        newplayer_2 = {{26,16,0},{28,16,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{26,20,0},{28,20,0}},
        Wizard = {{26,20,0},{28,20,0}},
        Assassin = {{26,20,0},{28,20,0}},
        SoulReaper = {{26,20,0},{28,20,0}},
        Mechanic = {{26,20,0},{28,20,0}},
        Swbane = {{26,20,0},{28,20,0}},
        newplayer_2 = {{26,20,0},{28,20,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{26,38,0},{28,38,0}},
        Wizard = {{26,38,0},{28,38,0}},
        Assassin = {{26,38,0},{28,38,0}},
        SoulReaper = {{26,38,0},{28,38,0}},
        Mechanic = {{26,38,0},{28,38,0}},
        Swbane = {{26,38,0},{28,38,0}},
        newplayer_2 = {{26,38,0},{28,38,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{26,68,0},{28,68,0}},
        Wizard = {{26,68,0},{28,68,0}},
        Assassin = {{26,68,0},{28,68,0}},
        SoulReaper = {{26,68,0},{28,68,0}},
        Mechanic = {{26,68,0},{28,68,0}},
        Swbane = {{26,68,0},{28,68,0}},
        newplayer_2 = {{26,68,0},{28,68,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{26,124,0},{28,124,0}},
        Wizard = {{26,124,0},{28,124,0}},
        Assassin = {{26,124,0},{28,124,0}},
        SoulReaper = {{26,124,0},{28,124,0}},
        Mechanic = {{26,124,0},{28,124,0}},
        Swbane = {{26,124,0},{28,124,0}},
        newplayer_2 = {{26,124,0},{28,124,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{26,224,0},{28,224,0}},
        Wizard = {{26,224,0},{28,224,0}},
        Assassin = {{26,224,0},{28,224,0}},
        SoulReaper = {{26,224,0},{28,224,0}},
        Mechanic = {{26,224,0},{28,224,0}},
        Swbane = {{26,224,0},{28,224,0}},
        newplayer_2 = {{26,224,0},{28,224,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{26,406,0},{28,406,0}},
        Wizard = {{26,406,0},{28,406,0}},
        Assassin = {{26,406,0},{28,406,0}},
        SoulReaper = {{26,406,0},{28,406,0}},
        Mechanic = {{26,406,0},{28,406,0}},
        Swbane = {{26,406,0},{28,406,0}},
        newplayer_2 = {{26,406,0},{28,406,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{26,732,0},{28,732,0}},
        Wizard = {{26,732,0},{28,732,0}},
        Assassin = {{26,732,0},{28,732,0}},
        SoulReaper = {{26,732,0},{28,732,0}},
        Mechanic = {{26,732,0},{28,732,0}},
        Swbane = {{26,732,0},{28,732,0}},
        newplayer_2 = {{26,732,0},{28,732,0}}
        }
    },
    [33] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{115,150,0},{4,15,0},{59,0.00384,0}},
        Wizard = {{115,150,0},{4,15,0},{59,0.00384,0}},
        Assassin = {{115,150,0},{4,15,0},{59,0.00384,0}},
        SoulReaper = {{115,150,0},{4,15,0},{59,0.00384,0}},
        Mechanic = {{115,150,0},{4,15,0},{59,0.00384,0}},
        Swbane = {{115,150,0},{4,15,0},{59,0.00384,0}},
        newplayer_2 = {{115,150,0},{4,15,0},{59,0.00384,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{115,181,0},{4,24,0},{59,0.00483,0}},
        Wizard = {{115,181,0},{4,24,0},{59,0.00483,0}},
        Assassin = {{115,181,0},{4,24,0},{59,0.00483,0}},
        SoulReaper = {{115,181,0},{4,24,0},{59,0.00483,0}},
        Mechanic = {{115,181,0},{4,24,0},{59,0.00483,0}},
        Swbane = {{115,181,0},{4,24,0},{59,0.00483,0}},
        newplayer_2 = {{115,181,0},{4,24,0},{59,0.00483,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{115,219,0},{4,39,0},{59,0.00606,0}},
        Wizard = {{115,219,0},{4,39,0},{59,0.00606,0}},
        Assassin = {{115,219,0},{4,39,0},{59,0.00606,0}},
        SoulReaper = {{115,219,0},{4,39,0},{59,0.00606,0}},
        Mechanic = {{115,219,0},{4,39,0},{59,0.00606,0}},
        Swbane = {{115,219,0},{4,39,0},{59,0.00606,0}},
        newplayer_2 = {{115,219,0},{4,39,0},{59,0.00606,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{115,265,0},{4,63,0},{59,0.00762,0}},
        Wizard = {{115,265,0},{4,63,0},{59,0.00762,0}},
        Assassin = {{115,265,0},{4,63,0},{59,0.00762,0}},
        SoulReaper = {{115,265,0},{4,63,0},{59,0.00762,0}},
        Mechanic = {{115,265,0},{4,63,0},{59,0.00762,0}},
        Swbane = {{115,265,0},{4,63,0},{59,0.00762,0}},
        newplayer_2 = {{115,265,0},{4,63,0},{59,0.00762,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{115,320,0},{4,101,0},{59,0.00957,0}},
        Wizard = {{115,320,0},{4,101,0},{59,0.00957,0}},
        Assassin = {{115,320,0},{4,101,0},{59,0.00957,0}},
        SoulReaper = {{115,320,0},{4,101,0},{59,0.00957,0}},
        Mechanic = {{115,320,0},{4,101,0},{59,0.00957,0}},
        Swbane = {{115,320,0},{4,101,0},{59,0.00957,0}},
        newplayer_2 = {{115,320,0},{4,101,0},{59,0.00957,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{115,387,0},{4,163,0},{59,0.01203,0}},
        Wizard = {{115,387,0},{4,163,0},{59,0.01203,0}},
        Assassin = {{115,387,0},{4,163,0},{59,0.01203,0}},
        SoulReaper = {{115,387,0},{4,163,0},{59,0.01203,0}},
        Mechanic = {{115,387,0},{4,163,0},{59,0.01203,0}},
        Swbane = {{115,387,0},{4,163,0},{59,0.01203,0}},
        newplayer_2 = {{115,387,0},{4,163,0},{59,0.01203,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{115,467,0},{4,263,0},{59,0.01512,0}},
        Wizard = {{115,467,0},{4,263,0},{59,0.01512,0}},
        Assassin = {{115,467,0},{4,263,0},{59,0.01512,0}},
        SoulReaper = {{115,467,0},{4,263,0},{59,0.01512,0}},
        Mechanic = {{115,467,0},{4,263,0},{59,0.01512,0}},
        Swbane = {{115,467,0},{4,263,0},{59,0.01512,0}},
        newplayer_2 = {{115,467,0},{4,263,0},{59,0.01512,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{115,565,0},{4,423,0},{59,0.019,0}},
        Wizard = {{115,565,0},{4,423,0},{59,0.019,0}},
        Assassin = {{115,565,0},{4,423,0},{59,0.019,0}},
        SoulReaper = {{115,565,0},{4,423,0},{59,0.019,0}},
        Mechanic = {{115,565,0},{4,423,0},{59,0.019,0}},
        Swbane = {{115,565,0},{4,423,0},{59,0.019,0}},
        newplayer_2 = {{115,565,0},{4,423,0},{59,0.019,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{115,683,0},{4,682,0},{59,0.02387,0}},
        Wizard = {{115,683,0},{4,682,0},{59,0.02387,0}},
        Assassin = {{115,683,0},{4,682,0},{59,0.02387,0}},
        SoulReaper = {{115,683,0},{4,682,0},{59,0.02387,0}},
        Mechanic = {{115,683,0},{4,682,0},{59,0.02387,0}},
        Swbane = {{115,683,0},{4,682,0},{59,0.02387,0}},
        newplayer_2 = {{115,683,0},{4,682,0},{59,0.02387,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{115,825,0},{4,1099,0},{59,0.03,0}},
        Wizard = {{115,825,0},{4,1099,0},{59,0.03,0}},
        Assassin = {{115,825,0},{4,1099,0},{59,0.03,0}},
        SoulReaper = {{115,825,0},{4,1099,0},{59,0.03,0}},
        Mechanic = {{115,825,0},{4,1099,0},{59,0.03,0}},
        Swbane = {{115,825,0},{4,1099,0},{59,0.03,0}},
        newplayer_2 = {{115,825,0},{4,1099,0},{59,0.03,0}}
        }
    },
    [34] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{115,150,0},{4,15,0},{59,0.00384,0}},
        Wizard = {{115,150,0},{4,15,0},{59,0.00384,0}},
        Assassin = {{115,150,0},{4,15,0},{59,0.00384,0}},
        SoulReaper = {{115,150,0},{4,15,0},{59,0.00384,0}},
        Mechanic = {{115,150,0},{4,15,0},{59,0.00384,0}},
        Swbane = {{115,150,0},{4,15,0},{59,0.00384,0}},
        newplayer_2 = {{115,150,0},{4,15,0},{59,0.00384,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{115,181,0},{4,24,0},{59,0.00483,0}},
        Wizard = {{115,181,0},{4,24,0},{59,0.00483,0}},
        Assassin = {{115,181,0},{4,24,0},{59,0.00483,0}},
        SoulReaper = {{115,181,0},{4,24,0},{59,0.00483,0}},
        Mechanic = {{115,181,0},{4,24,0},{59,0.00483,0}},
        Swbane = {{115,181,0},{4,24,0},{59,0.00483,0}},
        newplayer_2 = {{115,181,0},{4,24,0},{59,0.00483,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{115,219,0},{4,39,0},{59,0.00606,0}},
        Wizard = {{115,219,0},{4,39,0},{59,0.00606,0}},
        Assassin = {{115,219,0},{4,39,0},{59,0.00606,0}},
        SoulReaper = {{115,219,0},{4,39,0},{59,0.00606,0}},
        Mechanic = {{115,219,0},{4,39,0},{59,0.00606,0}},
        Swbane = {{115,219,0},{4,39,0},{59,0.00606,0}},
        newplayer_2 = {{115,219,0},{4,39,0},{59,0.00606,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{115,265,0},{4,63,0},{59,0.00762,0}},
        Wizard = {{115,265,0},{4,63,0},{59,0.00762,0}},
        Assassin = {{115,265,0},{4,63,0},{59,0.00762,0}},
        SoulReaper = {{115,265,0},{4,63,0},{59,0.00762,0}},
        Mechanic = {{115,265,0},{4,63,0},{59,0.00762,0}},
        Swbane = {{115,265,0},{4,63,0},{59,0.00762,0}},
        newplayer_2 = {{115,265,0},{4,63,0},{59,0.00762,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{115,320,0},{4,101,0},{59,0.00957,0}},
        Wizard = {{115,320,0},{4,101,0},{59,0.00957,0}},
        Assassin = {{115,320,0},{4,101,0},{59,0.00957,0}},
        SoulReaper = {{115,320,0},{4,101,0},{59,0.00957,0}},
        Mechanic = {{115,320,0},{4,101,0},{59,0.00957,0}},
        Swbane = {{115,320,0},{4,101,0},{59,0.00957,0}},
        newplayer_2 = {{115,320,0},{4,101,0},{59,0.00957,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{115,387,0},{4,163,0},{59,0.01203,0}},
        Wizard = {{115,387,0},{4,163,0},{59,0.01203,0}},
        Assassin = {{115,387,0},{4,163,0},{59,0.01203,0}},
        SoulReaper = {{115,387,0},{4,163,0},{59,0.01203,0}},
        Mechanic = {{115,387,0},{4,163,0},{59,0.01203,0}},
        Swbane = {{115,387,0},{4,163,0},{59,0.01203,0}},
        newplayer_2 = {{115,387,0},{4,163,0},{59,0.01203,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{115,467,0},{4,263,0},{59,0.01512,0}},
        Wizard = {{115,467,0},{4,263,0},{59,0.01512,0}},
        Assassin = {{115,467,0},{4,263,0},{59,0.01512,0}},
        SoulReaper = {{115,467,0},{4,263,0},{59,0.01512,0}},
        Mechanic = {{115,467,0},{4,263,0},{59,0.01512,0}},
        Swbane = {{115,467,0},{4,263,0},{59,0.01512,0}},
        newplayer_2 = {{115,467,0},{4,263,0},{59,0.01512,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{115,565,0},{4,423,0},{59,0.019,0}},
        Wizard = {{115,565,0},{4,423,0},{59,0.019,0}},
        Assassin = {{115,565,0},{4,423,0},{59,0.019,0}},
        SoulReaper = {{115,565,0},{4,423,0},{59,0.019,0}},
        Mechanic = {{115,565,0},{4,423,0},{59,0.019,0}},
        Swbane = {{115,565,0},{4,423,0},{59,0.019,0}},
        newplayer_2 = {{115,565,0},{4,423,0},{59,0.019,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{115,683,0},{4,682,0},{59,0.02387,0}},
        Wizard = {{115,683,0},{4,682,0},{59,0.02387,0}},
        Assassin = {{115,683,0},{4,682,0},{59,0.02387,0}},
        SoulReaper = {{115,683,0},{4,682,0},{59,0.02387,0}},
        Mechanic = {{115,683,0},{4,682,0},{59,0.02387,0}},
        Swbane = {{115,683,0},{4,682,0},{59,0.02387,0}},
        newplayer_2 = {{115,683,0},{4,682,0},{59,0.02387,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{115,825,0},{4,1099,0},{59,0.03,0}},
        Wizard = {{115,825,0},{4,1099,0},{59,0.03,0}},
        Assassin = {{115,825,0},{4,1099,0},{59,0.03,0}},
        SoulReaper = {{115,825,0},{4,1099,0},{59,0.03,0}},
        Mechanic = {{115,825,0},{4,1099,0},{59,0.03,0}},
        Swbane = {{115,825,0},{4,1099,0},{59,0.03,0}},
        newplayer_2 = {{115,825,0},{4,1099,0},{59,0.03,0}}
        }
    },
    [35] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{115,150,0},{4,15,0},{59,0.00384,0}},
        Wizard = {{115,150,0},{4,15,0},{59,0.00384,0}},
        Assassin = {{115,150,0},{4,15,0},{59,0.00384,0}},
        SoulReaper = {{115,150,0},{4,15,0},{59,0.00384,0}},
        Mechanic = {{115,150,0},{4,15,0},{59,0.00384,0}},
        Swbane = {{115,150,0},{4,15,0},{59,0.00384,0}},
        newplayer_2 = {{115,150,0},{4,15,0},{59,0.00384,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{115,181,0},{4,24,0},{59,0.00483,0}},
        Wizard = {{115,181,0},{4,24,0},{59,0.00483,0}},
        Assassin = {{115,181,0},{4,24,0},{59,0.00483,0}},
        SoulReaper = {{115,181,0},{4,24,0},{59,0.00483,0}},
        Mechanic = {{115,181,0},{4,24,0},{59,0.00483,0}},
        Swbane = {{115,181,0},{4,24,0},{59,0.00483,0}},
        newplayer_2 = {{115,181,0},{4,24,0},{59,0.00483,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{115,219,0},{4,39,0},{59,0.00606,0}},
        Wizard = {{115,219,0},{4,39,0},{59,0.00606,0}},
        Assassin = {{115,219,0},{4,39,0},{59,0.00606,0}},
        SoulReaper = {{115,219,0},{4,39,0},{59,0.00606,0}},
        Mechanic = {{115,219,0},{4,39,0},{59,0.00606,0}},
        Swbane = {{115,219,0},{4,39,0},{59,0.00606,0}},
        newplayer_2 = {{115,219,0},{4,39,0},{59,0.00606,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{115,265,0},{4,63,0},{59,0.00762,0}},
        Wizard = {{115,265,0},{4,63,0},{59,0.00762,0}},
        Assassin = {{115,265,0},{4,63,0},{59,0.00762,0}},
        SoulReaper = {{115,265,0},{4,63,0},{59,0.00762,0}},
        Mechanic = {{115,265,0},{4,63,0},{59,0.00762,0}},
        Swbane = {{115,265,0},{4,63,0},{59,0.00762,0}},
        newplayer_2 = {{115,265,0},{4,63,0},{59,0.00762,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{115,320,0},{4,101,0},{59,0.00957,0}},
        Wizard = {{115,320,0},{4,101,0},{59,0.00957,0}},
        Assassin = {{115,320,0},{4,101,0},{59,0.00957,0}},
        SoulReaper = {{115,320,0},{4,101,0},{59,0.00957,0}},
        Mechanic = {{115,320,0},{4,101,0},{59,0.00957,0}},
        Swbane = {{115,320,0},{4,101,0},{59,0.00957,0}},
        newplayer_2 = {{115,320,0},{4,101,0},{59,0.00957,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{115,387,0},{4,163,0},{59,0.01203,0}},
        Wizard = {{115,387,0},{4,163,0},{59,0.01203,0}},
        Assassin = {{115,387,0},{4,163,0},{59,0.01203,0}},
        SoulReaper = {{115,387,0},{4,163,0},{59,0.01203,0}},
        Mechanic = {{115,387,0},{4,163,0},{59,0.01203,0}},
        Swbane = {{115,387,0},{4,163,0},{59,0.01203,0}},
        newplayer_2 = {{115,387,0},{4,163,0},{59,0.01203,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{115,467,0},{4,263,0},{59,0.01512,0}},
        Wizard = {{115,467,0},{4,263,0},{59,0.01512,0}},
        Assassin = {{115,467,0},{4,263,0},{59,0.01512,0}},
        SoulReaper = {{115,467,0},{4,263,0},{59,0.01512,0}},
        Mechanic = {{115,467,0},{4,263,0},{59,0.01512,0}},
        Swbane = {{115,467,0},{4,263,0},{59,0.01512,0}},
        newplayer_2 = {{115,467,0},{4,263,0},{59,0.01512,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{115,565,0},{4,423,0},{59,0.019,0}},
        Wizard = {{115,565,0},{4,423,0},{59,0.019,0}},
        Assassin = {{115,565,0},{4,423,0},{59,0.019,0}},
        SoulReaper = {{115,565,0},{4,423,0},{59,0.019,0}},
        Mechanic = {{115,565,0},{4,423,0},{59,0.019,0}},
        Swbane = {{115,565,0},{4,423,0},{59,0.019,0}},
        newplayer_2 = {{115,565,0},{4,423,0},{59,0.019,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{115,683,0},{4,682,0},{59,0.02387,0}},
        Wizard = {{115,683,0},{4,682,0},{59,0.02387,0}},
        Assassin = {{115,683,0},{4,682,0},{59,0.02387,0}},
        SoulReaper = {{115,683,0},{4,682,0},{59,0.02387,0}},
        Mechanic = {{115,683,0},{4,682,0},{59,0.02387,0}},
        Swbane = {{115,683,0},{4,682,0},{59,0.02387,0}},
        newplayer_2 = {{115,683,0},{4,682,0},{59,0.02387,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{115,825,0},{4,1099,0},{59,0.03,0}},
        Wizard = {{115,825,0},{4,1099,0},{59,0.03,0}},
        Assassin = {{115,825,0},{4,1099,0},{59,0.03,0}},
        SoulReaper = {{115,825,0},{4,1099,0},{59,0.03,0}},
        Mechanic = {{115,825,0},{4,1099,0},{59,0.03,0}},
        Swbane = {{115,825,0},{4,1099,0},{59,0.03,0}},
        newplayer_2 = {{115,825,0},{4,1099,0},{59,0.03,0}}
        }
    },
    [36] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{115,150,0},{4,15,0},{59,0.00384,0}},
        Wizard = {{115,150,0},{4,15,0},{59,0.00384,0}},
        Assassin = {{115,150,0},{4,15,0},{59,0.00384,0}},
        SoulReaper = {{115,150,0},{4,15,0},{59,0.00384,0}},
        Mechanic = {{115,150,0},{4,15,0},{59,0.00384,0}},
        Swbane = {{115,150,0},{4,15,0},{59,0.00384,0}},
        newplayer_2 = {{115,150,0},{4,15,0},{59,0.00384,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{115,181,0},{4,24,0},{59,0.00483,0}},
        Wizard = {{115,181,0},{4,24,0},{59,0.00483,0}},
        Assassin = {{115,181,0},{4,24,0},{59,0.00483,0}},
        SoulReaper = {{115,181,0},{4,24,0},{59,0.00483,0}},
        Mechanic = {{115,181,0},{4,24,0},{59,0.00483,0}},
        Swbane = {{115,181,0},{4,24,0},{59,0.00483,0}},
        newplayer_2 = {{115,181,0},{4,24,0},{59,0.00483,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{115,219,0},{4,39,0},{59,0.00606,0}},
        Wizard = {{115,219,0},{4,39,0},{59,0.00606,0}},
        Assassin = {{115,219,0},{4,39,0},{59,0.00606,0}},
        SoulReaper = {{115,219,0},{4,39,0},{59,0.00606,0}},
        Mechanic = {{115,219,0},{4,39,0},{59,0.00606,0}},
        Swbane = {{115,219,0},{4,39,0},{59,0.00606,0}},
        newplayer_2 = {{115,219,0},{4,39,0},{59,0.00606,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{115,265,0},{4,63,0},{59,0.00762,0}},
        Wizard = {{115,265,0},{4,63,0},{59,0.00762,0}},
        Assassin = {{115,265,0},{4,63,0},{59,0.00762,0}},
        SoulReaper = {{115,265,0},{4,63,0},{59,0.00762,0}},
        Mechanic = {{115,265,0},{4,63,0},{59,0.00762,0}},
        Swbane = {{115,265,0},{4,63,0},{59,0.00762,0}},
        newplayer_2 = {{115,265,0},{4,63,0},{59,0.00762,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{115,320,0},{4,101,0},{59,0.00957,0}},
        Wizard = {{115,320,0},{4,101,0},{59,0.00957,0}},
        Assassin = {{115,320,0},{4,101,0},{59,0.00957,0}},
        SoulReaper = {{115,320,0},{4,101,0},{59,0.00957,0}},
        Mechanic = {{115,320,0},{4,101,0},{59,0.00957,0}},
        Swbane = {{115,320,0},{4,101,0},{59,0.00957,0}},
        newplayer_2 = {{115,320,0},{4,101,0},{59,0.00957,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{115,387,0},{4,163,0},{59,0.01203,0}},
        Wizard = {{115,387,0},{4,163,0},{59,0.01203,0}},
        Assassin = {{115,387,0},{4,163,0},{59,0.01203,0}},
        SoulReaper = {{115,387,0},{4,163,0},{59,0.01203,0}},
        Mechanic = {{115,387,0},{4,163,0},{59,0.01203,0}},
        Swbane = {{115,387,0},{4,163,0},{59,0.01203,0}},
        newplayer_2 = {{115,387,0},{4,163,0},{59,0.01203,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{115,467,0},{4,263,0},{59,0.01512,0}},
        Wizard = {{115,467,0},{4,263,0},{59,0.01512,0}},
        Assassin = {{115,467,0},{4,263,0},{59,0.01512,0}},
        SoulReaper = {{115,467,0},{4,263,0},{59,0.01512,0}},
        Mechanic = {{115,467,0},{4,263,0},{59,0.01512,0}},
        Swbane = {{115,467,0},{4,263,0},{59,0.01512,0}},
        newplayer_2 = {{115,467,0},{4,263,0},{59,0.01512,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{115,565,0},{4,423,0},{59,0.019,0}},
        Wizard = {{115,565,0},{4,423,0},{59,0.019,0}},
        Assassin = {{115,565,0},{4,423,0},{59,0.019,0}},
        SoulReaper = {{115,565,0},{4,423,0},{59,0.019,0}},
        Mechanic = {{115,565,0},{4,423,0},{59,0.019,0}},
        Swbane = {{115,565,0},{4,423,0},{59,0.019,0}},
        newplayer_2 = {{115,565,0},{4,423,0},{59,0.019,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{115,683,0},{4,682,0},{59,0.02387,0}},
        Wizard = {{115,683,0},{4,682,0},{59,0.02387,0}},
        Assassin = {{115,683,0},{4,682,0},{59,0.02387,0}},
        SoulReaper = {{115,683,0},{4,682,0},{59,0.02387,0}},
        Mechanic = {{115,683,0},{4,682,0},{59,0.02387,0}},
        Swbane = {{115,683,0},{4,682,0},{59,0.02387,0}},
        newplayer_2 = {{115,683,0},{4,682,0},{59,0.02387,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{115,825,0},{4,1099,0},{59,0.03,0}},
        Wizard = {{115,825,0},{4,1099,0},{59,0.03,0}},
        Assassin = {{115,825,0},{4,1099,0},{59,0.03,0}},
        SoulReaper = {{115,825,0},{4,1099,0},{59,0.03,0}},
        Mechanic = {{115,825,0},{4,1099,0},{59,0.03,0}},
        Swbane = {{115,825,0},{4,1099,0},{59,0.03,0}},
        newplayer_2 = {{115,825,0},{4,1099,0},{59,0.03,0}}
        }
    },
    [37] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{115,150,0},{4,15,0},{59,0.00384,0}},
        Wizard = {{115,150,0},{4,15,0},{59,0.00384,0}},
        Assassin = {{115,150,0},{4,15,0},{59,0.00384,0}},
        SoulReaper = {{115,150,0},{4,15,0},{59,0.00384,0}},
        Mechanic = {{115,150,0},{4,15,0},{59,0.00384,0}},
        Swbane = {{115,150,0},{4,15,0},{59,0.00384,0}},
        newplayer_2 = {{115,150,0},{4,15,0},{59,0.00384,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{115,181,0},{4,24,0},{59,0.00483,0}},
        Wizard = {{115,181,0},{4,24,0},{59,0.00483,0}},
        Assassin = {{115,181,0},{4,24,0},{59,0.00483,0}},
        SoulReaper = {{115,181,0},{4,24,0},{59,0.00483,0}},
        Mechanic = {{115,181,0},{4,24,0},{59,0.00483,0}},
        Swbane = {{115,181,0},{4,24,0},{59,0.00483,0}},
        newplayer_2 = {{115,181,0},{4,24,0},{59,0.00483,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{115,219,0},{4,39,0},{59,0.00606,0}},
        Wizard = {{115,219,0},{4,39,0},{59,0.00606,0}},
        Assassin = {{115,219,0},{4,39,0},{59,0.00606,0}},
        SoulReaper = {{115,219,0},{4,39,0},{59,0.00606,0}},
        Mechanic = {{115,219,0},{4,39,0},{59,0.00606,0}},
        Swbane = {{115,219,0},{4,39,0},{59,0.00606,0}},
        newplayer_2 = {{115,219,0},{4,39,0},{59,0.00606,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{115,265,0},{4,63,0},{59,0.00762,0}},
        Wizard = {{115,265,0},{4,63,0},{59,0.00762,0}},
        Assassin = {{115,265,0},{4,63,0},{59,0.00762,0}},
        SoulReaper = {{115,265,0},{4,63,0},{59,0.00762,0}},
        Mechanic = {{115,265,0},{4,63,0},{59,0.00762,0}},
        Swbane = {{115,265,0},{4,63,0},{59,0.00762,0}},
        newplayer_2 = {{115,265,0},{4,63,0},{59,0.00762,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{115,320,0},{4,101,0},{59,0.00957,0}},
        Wizard = {{115,320,0},{4,101,0},{59,0.00957,0}},
        Assassin = {{115,320,0},{4,101,0},{59,0.00957,0}},
        SoulReaper = {{115,320,0},{4,101,0},{59,0.00957,0}},
        Mechanic = {{115,320,0},{4,101,0},{59,0.00957,0}},
        Swbane = {{115,320,0},{4,101,0},{59,0.00957,0}},
        newplayer_2 = {{115,320,0},{4,101,0},{59,0.00957,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{115,387,0},{4,163,0},{59,0.01203,0}},
        Wizard = {{115,387,0},{4,163,0},{59,0.01203,0}},
        Assassin = {{115,387,0},{4,163,0},{59,0.01203,0}},
        SoulReaper = {{115,387,0},{4,163,0},{59,0.01203,0}},
        Mechanic = {{115,387,0},{4,163,0},{59,0.01203,0}},
        Swbane = {{115,387,0},{4,163,0},{59,0.01203,0}},
        newplayer_2 = {{115,387,0},{4,163,0},{59,0.01203,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{115,467,0},{4,263,0},{59,0.01512,0}},
        Wizard = {{115,467,0},{4,263,0},{59,0.01512,0}},
        Assassin = {{115,467,0},{4,263,0},{59,0.01512,0}},
        SoulReaper = {{115,467,0},{4,263,0},{59,0.01512,0}},
        Mechanic = {{115,467,0},{4,263,0},{59,0.01512,0}},
        Swbane = {{115,467,0},{4,263,0},{59,0.01512,0}},
        newplayer_2 = {{115,467,0},{4,263,0},{59,0.01512,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{115,565,0},{4,423,0},{59,0.019,0}},
        Wizard = {{115,565,0},{4,423,0},{59,0.019,0}},
        Assassin = {{115,565,0},{4,423,0},{59,0.019,0}},
        SoulReaper = {{115,565,0},{4,423,0},{59,0.019,0}},
        Mechanic = {{115,565,0},{4,423,0},{59,0.019,0}},
        Swbane = {{115,565,0},{4,423,0},{59,0.019,0}},
        newplayer_2 = {{115,565,0},{4,423,0},{59,0.019,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{115,683,0},{4,682,0},{59,0.02387,0}},
        Wizard = {{115,683,0},{4,682,0},{59,0.02387,0}},
        Assassin = {{115,683,0},{4,682,0},{59,0.02387,0}},
        SoulReaper = {{115,683,0},{4,682,0},{59,0.02387,0}},
        Mechanic = {{115,683,0},{4,682,0},{59,0.02387,0}},
        Swbane = {{115,683,0},{4,682,0},{59,0.02387,0}},
        newplayer_2 = {{115,683,0},{4,682,0},{59,0.02387,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{115,825,0},{4,1099,0},{59,0.03,0}},
        Wizard = {{115,825,0},{4,1099,0},{59,0.03,0}},
        Assassin = {{115,825,0},{4,1099,0},{59,0.03,0}},
        SoulReaper = {{115,825,0},{4,1099,0},{59,0.03,0}},
        Mechanic = {{115,825,0},{4,1099,0},{59,0.03,0}},
        Swbane = {{115,825,0},{4,1099,0},{59,0.03,0}},
        newplayer_2 = {{115,825,0},{4,1099,0},{59,0.03,0}}
        }
    },
    [38] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{115,150,0},{4,15,0},{59,0.00384,0}},
        Wizard = {{115,150,0},{4,15,0},{59,0.00384,0}},
        Assassin = {{115,150,0},{4,15,0},{59,0.00384,0}},
        SoulReaper = {{115,150,0},{4,15,0},{59,0.00384,0}},
        Mechanic = {{115,150,0},{4,15,0},{59,0.00384,0}},
        Swbane = {{115,150,0},{4,15,0},{59,0.00384,0}},
        newplayer_2 = {{115,150,0},{4,15,0},{59,0.00384,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{115,181,0},{4,24,0},{59,0.00483,0}},
        Wizard = {{115,181,0},{4,24,0},{59,0.00483,0}},
        Assassin = {{115,181,0},{4,24,0},{59,0.00483,0}},
        SoulReaper = {{115,181,0},{4,24,0},{59,0.00483,0}},
        Mechanic = {{115,181,0},{4,24,0},{59,0.00483,0}},
        Swbane = {{115,181,0},{4,24,0},{59,0.00483,0}},
        newplayer_2 = {{115,181,0},{4,24,0},{59,0.00483,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{115,219,0},{4,39,0},{59,0.00606,0}},
        Wizard = {{115,219,0},{4,39,0},{59,0.00606,0}},
        Assassin = {{115,219,0},{4,39,0},{59,0.00606,0}},
        SoulReaper = {{115,219,0},{4,39,0},{59,0.00606,0}},
        Mechanic = {{115,219,0},{4,39,0},{59,0.00606,0}},
        Swbane = {{115,219,0},{4,39,0},{59,0.00606,0}},
        newplayer_2 = {{115,219,0},{4,39,0},{59,0.00606,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{115,265,0},{4,63,0},{59,0.00762,0}},
        Wizard = {{115,265,0},{4,63,0},{59,0.00762,0}},
        Assassin = {{115,265,0},{4,63,0},{59,0.00762,0}},
        SoulReaper = {{115,265,0},{4,63,0},{59,0.00762,0}},
        Mechanic = {{115,265,0},{4,63,0},{59,0.00762,0}},
        Swbane = {{115,265,0},{4,63,0},{59,0.00762,0}},
        newplayer_2 = {{115,265,0},{4,63,0},{59,0.00762,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{115,320,0},{4,101,0},{59,0.00957,0}},
        Wizard = {{115,320,0},{4,101,0},{59,0.00957,0}},
        Assassin = {{115,320,0},{4,101,0},{59,0.00957,0}},
        SoulReaper = {{115,320,0},{4,101,0},{59,0.00957,0}},
        Mechanic = {{115,320,0},{4,101,0},{59,0.00957,0}},
        Swbane = {{115,320,0},{4,101,0},{59,0.00957,0}},
        newplayer_2 = {{115,320,0},{4,101,0},{59,0.00957,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{115,387,0},{4,163,0},{59,0.01203,0}},
        Wizard = {{115,387,0},{4,163,0},{59,0.01203,0}},
        Assassin = {{115,387,0},{4,163,0},{59,0.01203,0}},
        SoulReaper = {{115,387,0},{4,163,0},{59,0.01203,0}},
        Mechanic = {{115,387,0},{4,163,0},{59,0.01203,0}},
        Swbane = {{115,387,0},{4,163,0},{59,0.01203,0}},
        newplayer_2 = {{115,387,0},{4,163,0},{59,0.01203,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{115,467,0},{4,263,0},{59,0.01512,0}},
        Wizard = {{115,467,0},{4,263,0},{59,0.01512,0}},
        Assassin = {{115,467,0},{4,263,0},{59,0.01512,0}},
        SoulReaper = {{115,467,0},{4,263,0},{59,0.01512,0}},
        Mechanic = {{115,467,0},{4,263,0},{59,0.01512,0}},
        Swbane = {{115,467,0},{4,263,0},{59,0.01512,0}},
        newplayer_2 = {{115,467,0},{4,263,0},{59,0.01512,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{115,565,0},{4,423,0},{59,0.019,0}},
        Wizard = {{115,565,0},{4,423,0},{59,0.019,0}},
        Assassin = {{115,565,0},{4,423,0},{59,0.019,0}},
        SoulReaper = {{115,565,0},{4,423,0},{59,0.019,0}},
        Mechanic = {{115,565,0},{4,423,0},{59,0.019,0}},
        Swbane = {{115,565,0},{4,423,0},{59,0.019,0}},
        newplayer_2 = {{115,565,0},{4,423,0},{59,0.019,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{115,683,0},{4,682,0},{59,0.02387,0}},
        Wizard = {{115,683,0},{4,682,0},{59,0.02387,0}},
        Assassin = {{115,683,0},{4,682,0},{59,0.02387,0}},
        SoulReaper = {{115,683,0},{4,682,0},{59,0.02387,0}},
        Mechanic = {{115,683,0},{4,682,0},{59,0.02387,0}},
        Swbane = {{115,683,0},{4,682,0},{59,0.02387,0}},
        newplayer_2 = {{115,683,0},{4,682,0},{59,0.02387,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{115,825,0},{4,1099,0},{59,0.03,0}},
        Wizard = {{115,825,0},{4,1099,0},{59,0.03,0}},
        Assassin = {{115,825,0},{4,1099,0},{59,0.03,0}},
        SoulReaper = {{115,825,0},{4,1099,0},{59,0.03,0}},
        Mechanic = {{115,825,0},{4,1099,0},{59,0.03,0}},
        Swbane = {{115,825,0},{4,1099,0},{59,0.03,0}},
        newplayer_2 = {{115,825,0},{4,1099,0},{59,0.03,0}}
        }
    },
    [39] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{115,150,0},{4,15,0},{59,0.00384,0}},
        Wizard = {{115,150,0},{4,15,0},{59,0.00384,0}},
        Assassin = {{115,150,0},{4,15,0},{59,0.00384,0}},
        SoulReaper = {{115,150,0},{4,15,0},{59,0.00384,0}},
        Mechanic = {{115,150,0},{4,15,0},{59,0.00384,0}},
        Swbane = {{115,150,0},{4,15,0},{59,0.00384,0}},
        newplayer_2 = {{115,150,0},{4,15,0},{59,0.00384,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{115,181,0},{4,24,0},{59,0.00483,0}},
        Wizard = {{115,181,0},{4,24,0},{59,0.00483,0}},
        Assassin = {{115,181,0},{4,24,0},{59,0.00483,0}},
        SoulReaper = {{115,181,0},{4,24,0},{59,0.00483,0}},
        Mechanic = {{115,181,0},{4,24,0},{59,0.00483,0}},
        Swbane = {{115,181,0},{4,24,0},{59,0.00483,0}},
        newplayer_2 = {{115,181,0},{4,24,0},{59,0.00483,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{115,219,0},{4,39,0},{59,0.00606,0}},
        Wizard = {{115,219,0},{4,39,0},{59,0.00606,0}},
        Assassin = {{115,219,0},{4,39,0},{59,0.00606,0}},
        SoulReaper = {{115,219,0},{4,39,0},{59,0.00606,0}},
        Mechanic = {{115,219,0},{4,39,0},{59,0.00606,0}},
        Swbane = {{115,219,0},{4,39,0},{59,0.00606,0}},
        newplayer_2 = {{115,219,0},{4,39,0},{59,0.00606,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{115,265,0},{4,63,0},{59,0.00762,0}},
        Wizard = {{115,265,0},{4,63,0},{59,0.00762,0}},
        Assassin = {{115,265,0},{4,63,0},{59,0.00762,0}},
        SoulReaper = {{115,265,0},{4,63,0},{59,0.00762,0}},
        Mechanic = {{115,265,0},{4,63,0},{59,0.00762,0}},
        Swbane = {{115,265,0},{4,63,0},{59,0.00762,0}},
        newplayer_2 = {{115,265,0},{4,63,0},{59,0.00762,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{115,320,0},{4,101,0},{59,0.00957,0}},
        Wizard = {{115,320,0},{4,101,0},{59,0.00957,0}},
        Assassin = {{115,320,0},{4,101,0},{59,0.00957,0}},
        SoulReaper = {{115,320,0},{4,101,0},{59,0.00957,0}},
        Mechanic = {{115,320,0},{4,101,0},{59,0.00957,0}},
        Swbane = {{115,320,0},{4,101,0},{59,0.00957,0}},
        newplayer_2 = {{115,320,0},{4,101,0},{59,0.00957,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{115,387,0},{4,163,0},{59,0.01203,0}},
        Wizard = {{115,387,0},{4,163,0},{59,0.01203,0}},
        Assassin = {{115,387,0},{4,163,0},{59,0.01203,0}},
        SoulReaper = {{115,387,0},{4,163,0},{59,0.01203,0}},
        Mechanic = {{115,387,0},{4,163,0},{59,0.01203,0}},
        Swbane = {{115,387,0},{4,163,0},{59,0.01203,0}},
        newplayer_2 = {{115,387,0},{4,163,0},{59,0.01203,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{115,467,0},{4,263,0},{59,0.01512,0}},
        Wizard = {{115,467,0},{4,263,0},{59,0.01512,0}},
        Assassin = {{115,467,0},{4,263,0},{59,0.01512,0}},
        SoulReaper = {{115,467,0},{4,263,0},{59,0.01512,0}},
        Mechanic = {{115,467,0},{4,263,0},{59,0.01512,0}},
        Swbane = {{115,467,0},{4,263,0},{59,0.01512,0}},
        newplayer_2 = {{115,467,0},{4,263,0},{59,0.01512,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{115,565,0},{4,423,0},{59,0.019,0}},
        Wizard = {{115,565,0},{4,423,0},{59,0.019,0}},
        Assassin = {{115,565,0},{4,423,0},{59,0.019,0}},
        SoulReaper = {{115,565,0},{4,423,0},{59,0.019,0}},
        Mechanic = {{115,565,0},{4,423,0},{59,0.019,0}},
        Swbane = {{115,565,0},{4,423,0},{59,0.019,0}},
        newplayer_2 = {{115,565,0},{4,423,0},{59,0.019,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{115,683,0},{4,682,0},{59,0.02387,0}},
        Wizard = {{115,683,0},{4,682,0},{59,0.02387,0}},
        Assassin = {{115,683,0},{4,682,0},{59,0.02387,0}},
        SoulReaper = {{115,683,0},{4,682,0},{59,0.02387,0}},
        Mechanic = {{115,683,0},{4,682,0},{59,0.02387,0}},
        Swbane = {{115,683,0},{4,682,0},{59,0.02387,0}},
        newplayer_2 = {{115,683,0},{4,682,0},{59,0.02387,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{115,825,0},{4,1099,0},{59,0.03,0}},
        Wizard = {{115,825,0},{4,1099,0},{59,0.03,0}},
        Assassin = {{115,825,0},{4,1099,0},{59,0.03,0}},
        SoulReaper = {{115,825,0},{4,1099,0},{59,0.03,0}},
        Mechanic = {{115,825,0},{4,1099,0},{59,0.03,0}},
        Swbane = {{115,825,0},{4,1099,0},{59,0.03,0}},
        newplayer_2 = {{115,825,0},{4,1099,0},{59,0.03,0}}
        }
    },
    [40] =
    {
        [1] =
        {
        Target = 1,
        Paladin = {{115,150,0},{4,15,0},{59,0.00384,0}},
        Wizard = {{115,150,0},{4,15,0},{59,0.00384,0}},
        Assassin = {{115,150,0},{4,15,0},{59,0.00384,0}},
        SoulReaper = {{115,150,0},{4,15,0},{59,0.00384,0}},
        Mechanic = {{115,150,0},{4,15,0},{59,0.00384,0}},
        Swbane = {{115,150,0},{4,15,0},{59,0.00384,0}},
        newplayer_2 = {{115,150,0},{4,15,0},{59,0.00384,0}}
        },
        [2] =
        {
        Target = 1,
        Paladin = {{115,181,0},{4,24,0},{59,0.00483,0}},
        Wizard = {{115,181,0},{4,24,0},{59,0.00483,0}},
        Assassin = {{115,181,0},{4,24,0},{59,0.00483,0}},
        SoulReaper = {{115,181,0},{4,24,0},{59,0.00483,0}},
        Mechanic = {{115,181,0},{4,24,0},{59,0.00483,0}},
        Swbane = {{115,181,0},{4,24,0},{59,0.00483,0}},
        newplayer_2 = {{115,181,0},{4,24,0},{59,0.00483,0}}
        },
        [3] =
        {
        Target = 1,
        Paladin = {{115,219,0},{4,39,0},{59,0.00606,0}},
        Wizard = {{115,219,0},{4,39,0},{59,0.00606,0}},
        Assassin = {{115,219,0},{4,39,0},{59,0.00606,0}},
        SoulReaper = {{115,219,0},{4,39,0},{59,0.00606,0}},
        Mechanic = {{115,219,0},{4,39,0},{59,0.00606,0}},
        Swbane = {{115,219,0},{4,39,0},{59,0.00606,0}},
        newplayer_2 = {{115,219,0},{4,39,0},{59,0.00606,0}}
        },
        [4] =
        {
        Target = 1,
        Paladin = {{115,265,0},{4,63,0},{59,0.00762,0}},
        Wizard = {{115,265,0},{4,63,0},{59,0.00762,0}},
        Assassin = {{115,265,0},{4,63,0},{59,0.00762,0}},
        SoulReaper = {{115,265,0},{4,63,0},{59,0.00762,0}},
        Mechanic = {{115,265,0},{4,63,0},{59,0.00762,0}},
        Swbane = {{115,265,0},{4,63,0},{59,0.00762,0}},
        newplayer_2 = {{115,265,0},{4,63,0},{59,0.00762,0}}
        },
        [5] =
        {
        Target = 1,
        Paladin = {{115,320,0},{4,101,0},{59,0.00957,0}},
        Wizard = {{115,320,0},{4,101,0},{59,0.00957,0}},
        Assassin = {{115,320,0},{4,101,0},{59,0.00957,0}},
        SoulReaper = {{115,320,0},{4,101,0},{59,0.00957,0}},
        Mechanic = {{115,320,0},{4,101,0},{59,0.00957,0}},
        Swbane = {{115,320,0},{4,101,0},{59,0.00957,0}},
        newplayer_2 = {{115,320,0},{4,101,0},{59,0.00957,0}}
        },
        [6] =
        {
        Target = 1,
        Paladin = {{115,387,0},{4,163,0},{59,0.01203,0}},
        Wizard = {{115,387,0},{4,163,0},{59,0.01203,0}},
        Assassin = {{115,387,0},{4,163,0},{59,0.01203,0}},
        SoulReaper = {{115,387,0},{4,163,0},{59,0.01203,0}},
        Mechanic = {{115,387,0},{4,163,0},{59,0.01203,0}},
        Swbane = {{115,387,0},{4,163,0},{59,0.01203,0}},
        newplayer_2 = {{115,387,0},{4,163,0},{59,0.01203,0}}
        },
        [7] =
        {
        Target = 1,
        Paladin = {{115,467,0},{4,263,0},{59,0.01512,0}},
        Wizard = {{115,467,0},{4,263,0},{59,0.01512,0}},
        Assassin = {{115,467,0},{4,263,0},{59,0.01512,0}},
        SoulReaper = {{115,467,0},{4,263,0},{59,0.01512,0}},
        Mechanic = {{115,467,0},{4,263,0},{59,0.01512,0}},
        Swbane = {{115,467,0},{4,263,0},{59,0.01512,0}},
        newplayer_2 = {{115,467,0},{4,263,0},{59,0.01512,0}}
        },
        [8] =
        {
        Target = 1,
        Paladin = {{115,565,0},{4,423,0},{59,0.019,0}},
        Wizard = {{115,565,0},{4,423,0},{59,0.019,0}},
        Assassin = {{115,565,0},{4,423,0},{59,0.019,0}},
        SoulReaper = {{115,565,0},{4,423,0},{59,0.019,0}},
        Mechanic = {{115,565,0},{4,423,0},{59,0.019,0}},
        Swbane = {{115,565,0},{4,423,0},{59,0.019,0}},
        newplayer_2 = {{115,565,0},{4,423,0},{59,0.019,0}}
        },
        [9] =
        {
        Target = 1,
        Paladin = {{115,683,0},{4,682,0},{59,0.02387,0}},
        Wizard = {{115,683,0},{4,682,0},{59,0.02387,0}},
        Assassin = {{115,683,0},{4,682,0},{59,0.02387,0}},
        SoulReaper = {{115,683,0},{4,682,0},{59,0.02387,0}},
        Mechanic = {{115,683,0},{4,682,0},{59,0.02387,0}},
        Swbane = {{115,683,0},{4,682,0},{59,0.02387,0}},
        newplayer_2 = {{115,683,0},{4,682,0},{59,0.02387,0}}
        },
        [10] =
        {
        Target = 1,
        Paladin = {{115,825,0},{4,1099,0},{59,0.03,0}},
        Wizard = {{115,825,0},{4,1099,0},{59,0.03,0}},
        Assassin = {{115,825,0},{4,1099,0},{59,0.03,0}},
        SoulReaper = {{115,825,0},{4,1099,0},{59,0.03,0}},
        Mechanic = {{115,825,0},{4,1099,0},{59,0.03,0}},
        Swbane = {{115,825,0},{4,1099,0},{59,0.03,0}},
        newplayer_2 = {{115,825,0},{4,1099,0},{59,0.03,0}}
        }
    }
}
return gemproperty
