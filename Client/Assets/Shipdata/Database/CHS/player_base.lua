local player_base = 
{
    [1] =
    {
        [1] =
        {
        Strength = 1,
        Agility = 1,
        Intelligence = 1,
        Constitution = 1,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 40,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 1,
        Agility = 1,
        Intelligence = 1,
        Constitution = 1,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 40,
        DropRate = 100,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 1,
        Agility = 1,
        Intelligence = 1,
        Constitution = 1,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 40,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 1,
        Agility = 1,
        Intelligence = 1,
        Constitution = 1,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 40,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 1,
        Agility = 1,
        Intelligence = 1,
        Constitution = 1,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 40,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 1,
        Agility = 1,
        Intelligence = 1,
        Constitution = 1,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 40,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [2] =
    {
        [1] =
        {
        Strength = 2,
        Agility = 1,
        Intelligence = 1,
        Constitution = 2,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 60,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 1,
        Agility = 1,
        Intelligence = 2,
        Constitution = 2,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 60,
        DropRate = 100,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 1,
        Agility = 2,
        Intelligence = 1,
        Constitution = 2,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 60,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 2,
        Agility = 1,
        Intelligence = 1,
        Constitution = 2,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 60,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 1,
        Agility = 2,
        Intelligence = 1,
        Constitution = 2,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 60,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 2,
        Agility = 1,
        Intelligence = 1,
        Constitution = 2,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 60,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [3] =
    {
        [1] =
        {
        Strength = 3,
        Agility = 2,
        Intelligence = 2,
        Constitution = 3,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 70,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 2,
        Agility = 2,
        Intelligence = 3,
        Constitution = 3,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 70,
        DropRate = 100,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 2,
        Agility = 3,
        Intelligence = 2,
        Constitution = 3,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 70,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 3,
        Agility = 2,
        Intelligence = 2,
        Constitution = 3,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 70,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 2,
        Agility = 3,
        Intelligence = 2,
        Constitution = 3,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 70,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 3,
        Agility = 2,
        Intelligence = 2,
        Constitution = 3,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 70,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [4] =
    {
        [1] =
        {
        Strength = 4,
        Agility = 2,
        Intelligence = 2,
        Constitution = 4,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 80,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 2,
        Agility = 2,
        Intelligence = 4,
        Constitution = 4,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 80,
        DropRate = 100,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 2,
        Agility = 4,
        Intelligence = 2,
        Constitution = 4,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 80,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 4,
        Agility = 2,
        Intelligence = 2,
        Constitution = 4,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 80,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 2,
        Agility = 4,
        Intelligence = 2,
        Constitution = 4,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 80,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 4,
        Agility = 2,
        Intelligence = 2,
        Constitution = 4,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 80,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [5] =
    {
        [1] =
        {
        Strength = 5,
        Agility = 3,
        Intelligence = 3,
        Constitution = 5,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 100,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 3,
        Agility = 3,
        Intelligence = 5,
        Constitution = 5,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 100,
        DropRate = 100,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 3,
        Agility = 5,
        Intelligence = 3,
        Constitution = 5,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 100,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 5,
        Agility = 3,
        Intelligence = 3,
        Constitution = 5,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 100,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 3,
        Agility = 5,
        Intelligence = 3,
        Constitution = 5,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 100,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 5,
        Agility = 3,
        Intelligence = 3,
        Constitution = 5,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 100,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [6] =
    {
        [1] =
        {
        Strength = 6,
        Agility = 3,
        Intelligence = 3,
        Constitution = 6,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 120,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 3,
        Agility = 3,
        Intelligence = 6,
        Constitution = 6,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 120,
        DropRate = 100,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 3,
        Agility = 6,
        Intelligence = 3,
        Constitution = 6,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 120,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 6,
        Agility = 3,
        Intelligence = 3,
        Constitution = 6,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 120,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 3,
        Agility = 6,
        Intelligence = 3,
        Constitution = 6,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 120,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 6,
        Agility = 3,
        Intelligence = 3,
        Constitution = 6,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 120,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [7] =
    {
        [1] =
        {
        Strength = 7,
        Agility = 4,
        Intelligence = 4,
        Constitution = 7,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 140,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 4,
        Agility = 4,
        Intelligence = 7,
        Constitution = 7,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 140,
        DropRate = 100,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 4,
        Agility = 7,
        Intelligence = 4,
        Constitution = 7,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 140,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 7,
        Agility = 4,
        Intelligence = 4,
        Constitution = 7,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 140,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 4,
        Agility = 7,
        Intelligence = 4,
        Constitution = 7,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 140,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 7,
        Agility = 4,
        Intelligence = 4,
        Constitution = 7,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 140,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [8] =
    {
        [1] =
        {
        Strength = 8,
        Agility = 4,
        Intelligence = 4,
        Constitution = 8,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 160,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 4,
        Agility = 4,
        Intelligence = 8,
        Constitution = 8,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 160,
        DropRate = 100,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 4,
        Agility = 8,
        Intelligence = 4,
        Constitution = 8,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 160,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 8,
        Agility = 4,
        Intelligence = 4,
        Constitution = 8,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 160,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 4,
        Agility = 8,
        Intelligence = 4,
        Constitution = 8,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 160,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 8,
        Agility = 4,
        Intelligence = 4,
        Constitution = 8,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 160,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [9] =
    {
        [1] =
        {
        Strength = 9,
        Agility = 5,
        Intelligence = 5,
        Constitution = 9,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 190,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 5,
        Agility = 5,
        Intelligence = 9,
        Constitution = 9,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 190,
        DropRate = 100,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 5,
        Agility = 9,
        Intelligence = 5,
        Constitution = 9,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 190,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 9,
        Agility = 5,
        Intelligence = 5,
        Constitution = 9,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 190,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 5,
        Agility = 9,
        Intelligence = 5,
        Constitution = 9,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 190,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 9,
        Agility = 5,
        Intelligence = 5,
        Constitution = 9,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 190,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [10] =
    {
        [1] =
        {
        Strength = 10,
        Agility = 5,
        Intelligence = 5,
        Constitution = 10,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 220,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 5,
        Agility = 5,
        Intelligence = 10,
        Constitution = 10,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 220,
        DropRate = 100,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 5,
        Agility = 10,
        Intelligence = 5,
        Constitution = 10,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 220,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 10,
        Agility = 5,
        Intelligence = 5,
        Constitution = 10,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 220,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 5,
        Agility = 10,
        Intelligence = 5,
        Constitution = 10,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 220,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 10,
        Agility = 5,
        Intelligence = 5,
        Constitution = 10,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 220,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [11] =
    {
        [1] =
        {
        Strength = 11,
        Agility = 6,
        Intelligence = 6,
        Constitution = 11,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 260,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 6,
        Agility = 6,
        Intelligence = 11,
        Constitution = 11,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 260,
        DropRate = 100,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 6,
        Agility = 11,
        Intelligence = 6,
        Constitution = 11,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 260,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 11,
        Agility = 6,
        Intelligence = 6,
        Constitution = 11,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 260,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 6,
        Agility = 11,
        Intelligence = 6,
        Constitution = 11,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 260,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 11,
        Agility = 6,
        Intelligence = 6,
        Constitution = 11,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 260,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [12] =
    {
        [1] =
        {
        Strength = 12,
        Agility = 6,
        Intelligence = 6,
        Constitution = 12,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 310,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 6,
        Agility = 6,
        Intelligence = 12,
        Constitution = 12,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 310,
        DropRate = 100,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 6,
        Agility = 12,
        Intelligence = 6,
        Constitution = 12,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 310,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 12,
        Agility = 6,
        Intelligence = 6,
        Constitution = 12,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 310,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 6,
        Agility = 12,
        Intelligence = 6,
        Constitution = 12,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 310,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 12,
        Agility = 6,
        Intelligence = 6,
        Constitution = 12,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 310,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [13] =
    {
        [1] =
        {
        Strength = 13,
        Agility = 7,
        Intelligence = 7,
        Constitution = 13,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 370,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 7,
        Agility = 7,
        Intelligence = 13,
        Constitution = 13,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 370,
        DropRate = 100,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 7,
        Agility = 13,
        Intelligence = 7,
        Constitution = 13,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 370,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 13,
        Agility = 7,
        Intelligence = 7,
        Constitution = 13,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 370,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 7,
        Agility = 13,
        Intelligence = 7,
        Constitution = 13,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 370,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 13,
        Agility = 7,
        Intelligence = 7,
        Constitution = 13,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 370,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [14] =
    {
        [1] =
        {
        Strength = 14,
        Agility = 7,
        Intelligence = 7,
        Constitution = 14,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 430,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 7,
        Agility = 7,
        Intelligence = 14,
        Constitution = 14,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 430,
        DropRate = 100,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 7,
        Agility = 14,
        Intelligence = 7,
        Constitution = 14,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 430,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 14,
        Agility = 7,
        Intelligence = 7,
        Constitution = 14,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 430,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 7,
        Agility = 14,
        Intelligence = 7,
        Constitution = 14,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 430,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 14,
        Agility = 7,
        Intelligence = 7,
        Constitution = 14,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 430,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [15] =
    {
        [1] =
        {
        Strength = 15,
        Agility = 8,
        Intelligence = 8,
        Constitution = 15,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 510,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 8,
        Agility = 8,
        Intelligence = 15,
        Constitution = 15,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 510,
        DropRate = 100,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 8,
        Agility = 15,
        Intelligence = 8,
        Constitution = 15,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 510,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 15,
        Agility = 8,
        Intelligence = 8,
        Constitution = 15,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 510,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 8,
        Agility = 15,
        Intelligence = 8,
        Constitution = 15,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 510,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 15,
        Agility = 8,
        Intelligence = 8,
        Constitution = 15,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 510,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [16] =
    {
        [1] =
        {
        Strength = 16,
        Agility = 8,
        Intelligence = 8,
        Constitution = 16,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 600,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 8,
        Agility = 8,
        Intelligence = 16,
        Constitution = 16,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 600,
        DropRate = 100,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 8,
        Agility = 16,
        Intelligence = 8,
        Constitution = 16,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 600,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 16,
        Agility = 8,
        Intelligence = 8,
        Constitution = 16,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 600,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 8,
        Agility = 16,
        Intelligence = 8,
        Constitution = 16,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 600,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 16,
        Agility = 8,
        Intelligence = 8,
        Constitution = 16,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 600,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [17] =
    {
        [1] =
        {
        Strength = 17,
        Agility = 9,
        Intelligence = 9,
        Constitution = 17,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 710,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 9,
        Agility = 9,
        Intelligence = 17,
        Constitution = 17,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 710,
        DropRate = 100,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 9,
        Agility = 17,
        Intelligence = 9,
        Constitution = 17,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 710,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 17,
        Agility = 9,
        Intelligence = 9,
        Constitution = 17,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 710,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 9,
        Agility = 17,
        Intelligence = 9,
        Constitution = 17,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 710,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 17,
        Agility = 9,
        Intelligence = 9,
        Constitution = 17,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 710,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [18] =
    {
        [1] =
        {
        Strength = 18,
        Agility = 9,
        Intelligence = 9,
        Constitution = 18,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 830,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 9,
        Agility = 9,
        Intelligence = 18,
        Constitution = 18,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 830,
        DropRate = 100,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 9,
        Agility = 18,
        Intelligence = 9,
        Constitution = 18,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 830,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 18,
        Agility = 9,
        Intelligence = 9,
        Constitution = 18,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 830,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 9,
        Agility = 18,
        Intelligence = 9,
        Constitution = 18,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 830,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 18,
        Agility = 9,
        Intelligence = 9,
        Constitution = 18,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 830,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [19] =
    {
        [1] =
        {
        Strength = 19,
        Agility = 10,
        Intelligence = 10,
        Constitution = 19,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 980,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 10,
        Agility = 10,
        Intelligence = 19,
        Constitution = 19,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 980,
        DropRate = 100,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 10,
        Agility = 19,
        Intelligence = 10,
        Constitution = 19,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 980,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 19,
        Agility = 10,
        Intelligence = 10,
        Constitution = 19,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 980,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 10,
        Agility = 19,
        Intelligence = 10,
        Constitution = 19,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 980,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 19,
        Agility = 10,
        Intelligence = 10,
        Constitution = 19,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 980,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [20] =
    {
        [1] =
        {
        Strength = 20,
        Agility = 10,
        Intelligence = 10,
        Constitution = 20,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1150,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 10,
        Agility = 10,
        Intelligence = 20,
        Constitution = 20,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1150,
        DropRate = 100,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 10,
        Agility = 20,
        Intelligence = 10,
        Constitution = 20,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1150,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 20,
        Agility = 10,
        Intelligence = 10,
        Constitution = 20,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1150,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 10,
        Agility = 20,
        Intelligence = 10,
        Constitution = 20,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1150,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 20,
        Agility = 10,
        Intelligence = 10,
        Constitution = 20,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1150,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [21] =
    {
        [1] =
        {
        Strength = 21,
        Agility = 11,
        Intelligence = 11,
        Constitution = 21,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1360,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 11,
        Agility = 11,
        Intelligence = 21,
        Constitution = 21,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1360,
        DropRate = 100,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 11,
        Agility = 21,
        Intelligence = 11,
        Constitution = 21,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1360,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 21,
        Agility = 11,
        Intelligence = 11,
        Constitution = 21,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1360,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 11,
        Agility = 21,
        Intelligence = 11,
        Constitution = 21,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1360,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 21,
        Agility = 11,
        Intelligence = 11,
        Constitution = 21,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1360,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [22] =
    {
        [1] =
        {
        Strength = 22,
        Agility = 11,
        Intelligence = 11,
        Constitution = 22,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1600,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 11,
        Agility = 11,
        Intelligence = 22,
        Constitution = 22,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1600,
        DropRate = 100,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 11,
        Agility = 22,
        Intelligence = 11,
        Constitution = 22,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1600,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 22,
        Agility = 11,
        Intelligence = 11,
        Constitution = 22,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1600,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 11,
        Agility = 22,
        Intelligence = 11,
        Constitution = 22,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1600,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 22,
        Agility = 11,
        Intelligence = 11,
        Constitution = 22,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1600,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [23] =
    {
        [1] =
        {
        Strength = 23,
        Agility = 12,
        Intelligence = 12,
        Constitution = 23,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1890,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 12,
        Agility = 12,
        Intelligence = 23,
        Constitution = 23,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1890,
        DropRate = 100,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 12,
        Agility = 23,
        Intelligence = 12,
        Constitution = 23,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1890,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 23,
        Agility = 12,
        Intelligence = 12,
        Constitution = 23,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1890,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 12,
        Agility = 23,
        Intelligence = 12,
        Constitution = 23,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1890,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 23,
        Agility = 12,
        Intelligence = 12,
        Constitution = 23,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1890,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [24] =
    {
        [1] =
        {
        Strength = 24,
        Agility = 12,
        Intelligence = 12,
        Constitution = 24,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 2230,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 12,
        Agility = 12,
        Intelligence = 24,
        Constitution = 24,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 2230,
        DropRate = 100,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 12,
        Agility = 24,
        Intelligence = 12,
        Constitution = 24,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 2230,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 24,
        Agility = 12,
        Intelligence = 12,
        Constitution = 24,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 2230,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 12,
        Agility = 24,
        Intelligence = 12,
        Constitution = 24,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 2230,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 24,
        Agility = 12,
        Intelligence = 12,
        Constitution = 24,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 2230,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [25] =
    {
        [1] =
        {
        Strength = 25,
        Agility = 13,
        Intelligence = 13,
        Constitution = 25,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 2630,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 13,
        Agility = 13,
        Intelligence = 25,
        Constitution = 25,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 2630,
        DropRate = 100,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 13,
        Agility = 25,
        Intelligence = 13,
        Constitution = 25,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 2630,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 25,
        Agility = 13,
        Intelligence = 13,
        Constitution = 25,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 2630,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 13,
        Agility = 25,
        Intelligence = 13,
        Constitution = 25,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 2630,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 25,
        Agility = 13,
        Intelligence = 13,
        Constitution = 25,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 2630,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [26] =
    {
        [1] =
        {
        Strength = 26,
        Agility = 13,
        Intelligence = 13,
        Constitution = 26,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 3090,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 13,
        Agility = 13,
        Intelligence = 26,
        Constitution = 26,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 3090,
        DropRate = 100,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 13,
        Agility = 26,
        Intelligence = 13,
        Constitution = 26,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 3090,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 26,
        Agility = 13,
        Intelligence = 13,
        Constitution = 26,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 3090,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 13,
        Agility = 26,
        Intelligence = 13,
        Constitution = 26,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 3090,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 26,
        Agility = 13,
        Intelligence = 13,
        Constitution = 26,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 3090,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [27] =
    {
        [1] =
        {
        Strength = 27,
        Agility = 14,
        Intelligence = 14,
        Constitution = 27,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 3650,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 14,
        Agility = 14,
        Intelligence = 27,
        Constitution = 27,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 3650,
        DropRate = 100,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 14,
        Agility = 27,
        Intelligence = 14,
        Constitution = 27,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 3650,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 27,
        Agility = 14,
        Intelligence = 14,
        Constitution = 27,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 3650,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 14,
        Agility = 27,
        Intelligence = 14,
        Constitution = 27,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 3650,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 27,
        Agility = 14,
        Intelligence = 14,
        Constitution = 27,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 3650,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [28] =
    {
        [1] =
        {
        Strength = 28,
        Agility = 14,
        Intelligence = 14,
        Constitution = 28,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 4300,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 14,
        Agility = 14,
        Intelligence = 28,
        Constitution = 28,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 4300,
        DropRate = 100,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 14,
        Agility = 28,
        Intelligence = 14,
        Constitution = 28,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 4300,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 28,
        Agility = 14,
        Intelligence = 14,
        Constitution = 28,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 4300,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 14,
        Agility = 28,
        Intelligence = 14,
        Constitution = 28,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 4300,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 28,
        Agility = 14,
        Intelligence = 14,
        Constitution = 28,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 4300,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [29] =
    {
        [1] =
        {
        Strength = 29,
        Agility = 15,
        Intelligence = 15,
        Constitution = 29,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 5060,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 15,
        Agility = 15,
        Intelligence = 29,
        Constitution = 29,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 5060,
        DropRate = 100,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 15,
        Agility = 29,
        Intelligence = 15,
        Constitution = 29,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 5060,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 29,
        Agility = 15,
        Intelligence = 15,
        Constitution = 29,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 5060,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 15,
        Agility = 29,
        Intelligence = 15,
        Constitution = 29,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 5060,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 29,
        Agility = 15,
        Intelligence = 15,
        Constitution = 29,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 5060,
        DropRate = 100,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [30] =
    {
        [1] =
        {
        Strength = 30,
        Agility = 15,
        Intelligence = 15,
        Constitution = 30,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 5970,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 15,
        Agility = 15,
        Intelligence = 30,
        Constitution = 30,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 5970,
        DropRate = 150,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 15,
        Agility = 30,
        Intelligence = 15,
        Constitution = 30,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 5970,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 30,
        Agility = 15,
        Intelligence = 15,
        Constitution = 30,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 5970,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 15,
        Agility = 30,
        Intelligence = 15,
        Constitution = 30,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 5970,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 30,
        Agility = 15,
        Intelligence = 15,
        Constitution = 30,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 5970,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [31] =
    {
        [1] =
        {
        Strength = 31,
        Agility = 16,
        Intelligence = 16,
        Constitution = 31,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 7030,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 16,
        Agility = 16,
        Intelligence = 31,
        Constitution = 31,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 7030,
        DropRate = 150,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 16,
        Agility = 31,
        Intelligence = 16,
        Constitution = 31,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 7030,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 31,
        Agility = 16,
        Intelligence = 16,
        Constitution = 31,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 7030,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 16,
        Agility = 31,
        Intelligence = 16,
        Constitution = 31,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 7030,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 31,
        Agility = 16,
        Intelligence = 16,
        Constitution = 31,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 7030,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [32] =
    {
        [1] =
        {
        Strength = 32,
        Agility = 16,
        Intelligence = 16,
        Constitution = 32,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 8290,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 16,
        Agility = 16,
        Intelligence = 32,
        Constitution = 32,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 8290,
        DropRate = 150,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 16,
        Agility = 32,
        Intelligence = 16,
        Constitution = 32,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 8290,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 32,
        Agility = 16,
        Intelligence = 16,
        Constitution = 32,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 8290,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 16,
        Agility = 32,
        Intelligence = 16,
        Constitution = 32,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 8290,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 32,
        Agility = 16,
        Intelligence = 16,
        Constitution = 32,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 8290,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [33] =
    {
        [1] =
        {
        Strength = 33,
        Agility = 17,
        Intelligence = 17,
        Constitution = 33,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 9770,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 17,
        Agility = 17,
        Intelligence = 33,
        Constitution = 33,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 9770,
        DropRate = 150,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 17,
        Agility = 33,
        Intelligence = 17,
        Constitution = 33,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 9770,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 33,
        Agility = 17,
        Intelligence = 17,
        Constitution = 33,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 9770,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 17,
        Agility = 33,
        Intelligence = 17,
        Constitution = 33,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 9770,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 33,
        Agility = 17,
        Intelligence = 17,
        Constitution = 33,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 9770,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [34] =
    {
        [1] =
        {
        Strength = 34,
        Agility = 17,
        Intelligence = 17,
        Constitution = 34,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 11520,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 17,
        Agility = 17,
        Intelligence = 34,
        Constitution = 34,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 11520,
        DropRate = 150,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 17,
        Agility = 34,
        Intelligence = 17,
        Constitution = 34,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 11520,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 34,
        Agility = 17,
        Intelligence = 17,
        Constitution = 34,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 11520,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 17,
        Agility = 34,
        Intelligence = 17,
        Constitution = 34,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 11520,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 34,
        Agility = 17,
        Intelligence = 17,
        Constitution = 34,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 11520,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [35] =
    {
        [1] =
        {
        Strength = 35,
        Agility = 18,
        Intelligence = 18,
        Constitution = 35,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 13570,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 18,
        Agility = 18,
        Intelligence = 35,
        Constitution = 35,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 13570,
        DropRate = 150,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 18,
        Agility = 35,
        Intelligence = 18,
        Constitution = 35,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 13570,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 35,
        Agility = 18,
        Intelligence = 18,
        Constitution = 35,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 13570,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 18,
        Agility = 35,
        Intelligence = 18,
        Constitution = 35,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 13570,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 35,
        Agility = 18,
        Intelligence = 18,
        Constitution = 35,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 13570,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [36] =
    {
        [1] =
        {
        Strength = 36,
        Agility = 18,
        Intelligence = 18,
        Constitution = 36,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 16000,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 18,
        Agility = 18,
        Intelligence = 36,
        Constitution = 36,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 16000,
        DropRate = 150,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 18,
        Agility = 36,
        Intelligence = 18,
        Constitution = 36,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 16000,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 36,
        Agility = 18,
        Intelligence = 18,
        Constitution = 36,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 16000,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 18,
        Agility = 36,
        Intelligence = 18,
        Constitution = 36,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 16000,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 36,
        Agility = 18,
        Intelligence = 18,
        Constitution = 36,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 16000,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [37] =
    {
        [1] =
        {
        Strength = 37,
        Agility = 19,
        Intelligence = 19,
        Constitution = 37,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 18850,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 19,
        Agility = 19,
        Intelligence = 37,
        Constitution = 37,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 18850,
        DropRate = 150,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 19,
        Agility = 37,
        Intelligence = 19,
        Constitution = 37,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 18850,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 37,
        Agility = 19,
        Intelligence = 19,
        Constitution = 37,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 18850,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 19,
        Agility = 37,
        Intelligence = 19,
        Constitution = 37,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 18850,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 37,
        Agility = 19,
        Intelligence = 19,
        Constitution = 37,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 18850,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [38] =
    {
        [1] =
        {
        Strength = 38,
        Agility = 19,
        Intelligence = 19,
        Constitution = 38,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 22220,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 19,
        Agility = 19,
        Intelligence = 38,
        Constitution = 38,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 22220,
        DropRate = 150,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 19,
        Agility = 38,
        Intelligence = 19,
        Constitution = 38,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 22220,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 38,
        Agility = 19,
        Intelligence = 19,
        Constitution = 38,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 22220,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 19,
        Agility = 38,
        Intelligence = 19,
        Constitution = 38,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 22220,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 38,
        Agility = 19,
        Intelligence = 19,
        Constitution = 38,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 22220,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [39] =
    {
        [1] =
        {
        Strength = 39,
        Agility = 20,
        Intelligence = 20,
        Constitution = 39,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 26180,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 20,
        Agility = 20,
        Intelligence = 39,
        Constitution = 39,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 26180,
        DropRate = 150,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 20,
        Agility = 39,
        Intelligence = 20,
        Constitution = 39,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 26180,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 39,
        Agility = 20,
        Intelligence = 20,
        Constitution = 39,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 26180,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 20,
        Agility = 39,
        Intelligence = 20,
        Constitution = 39,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 26180,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 39,
        Agility = 20,
        Intelligence = 20,
        Constitution = 39,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 26180,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [40] =
    {
        [1] =
        {
        Strength = 40,
        Agility = 20,
        Intelligence = 20,
        Constitution = 40,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 30860,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 20,
        Agility = 20,
        Intelligence = 40,
        Constitution = 40,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 30860,
        DropRate = 150,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 20,
        Agility = 40,
        Intelligence = 20,
        Constitution = 40,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 30860,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 40,
        Agility = 20,
        Intelligence = 20,
        Constitution = 40,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 30860,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 20,
        Agility = 40,
        Intelligence = 20,
        Constitution = 40,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 30860,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 40,
        Agility = 20,
        Intelligence = 20,
        Constitution = 40,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 30860,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [41] =
    {
        [1] =
        {
        Strength = 41,
        Agility = 21,
        Intelligence = 21,
        Constitution = 41,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 36370,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 21,
        Agility = 21,
        Intelligence = 41,
        Constitution = 41,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 36370,
        DropRate = 150,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 21,
        Agility = 41,
        Intelligence = 21,
        Constitution = 41,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 36370,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 41,
        Agility = 21,
        Intelligence = 21,
        Constitution = 41,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 36370,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 21,
        Agility = 41,
        Intelligence = 21,
        Constitution = 41,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 36370,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 41,
        Agility = 21,
        Intelligence = 21,
        Constitution = 41,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 36370,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [42] =
    {
        [1] =
        {
        Strength = 42,
        Agility = 21,
        Intelligence = 21,
        Constitution = 42,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 42860,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 21,
        Agility = 21,
        Intelligence = 42,
        Constitution = 42,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 42860,
        DropRate = 150,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 21,
        Agility = 42,
        Intelligence = 21,
        Constitution = 42,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 42860,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 42,
        Agility = 21,
        Intelligence = 21,
        Constitution = 42,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 42860,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 21,
        Agility = 42,
        Intelligence = 21,
        Constitution = 42,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 42860,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 42,
        Agility = 21,
        Intelligence = 21,
        Constitution = 42,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 42860,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [43] =
    {
        [1] =
        {
        Strength = 43,
        Agility = 22,
        Intelligence = 22,
        Constitution = 43,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 50520,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 22,
        Agility = 22,
        Intelligence = 43,
        Constitution = 43,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 50520,
        DropRate = 150,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 22,
        Agility = 43,
        Intelligence = 22,
        Constitution = 43,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 50520,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 43,
        Agility = 22,
        Intelligence = 22,
        Constitution = 43,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 50520,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 22,
        Agility = 43,
        Intelligence = 22,
        Constitution = 43,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 50520,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 43,
        Agility = 22,
        Intelligence = 22,
        Constitution = 43,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 50520,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [44] =
    {
        [1] =
        {
        Strength = 44,
        Agility = 22,
        Intelligence = 22,
        Constitution = 44,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 59540,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 22,
        Agility = 22,
        Intelligence = 44,
        Constitution = 44,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 59540,
        DropRate = 150,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 22,
        Agility = 44,
        Intelligence = 22,
        Constitution = 44,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 59540,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 44,
        Agility = 22,
        Intelligence = 22,
        Constitution = 44,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 59540,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 22,
        Agility = 44,
        Intelligence = 22,
        Constitution = 44,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 59540,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 44,
        Agility = 22,
        Intelligence = 22,
        Constitution = 44,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 59540,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [45] =
    {
        [1] =
        {
        Strength = 45,
        Agility = 23,
        Intelligence = 23,
        Constitution = 45,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 70170,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 23,
        Agility = 23,
        Intelligence = 45,
        Constitution = 45,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 70170,
        DropRate = 150,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 23,
        Agility = 45,
        Intelligence = 23,
        Constitution = 45,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 70170,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 45,
        Agility = 23,
        Intelligence = 23,
        Constitution = 45,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 70170,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 23,
        Agility = 45,
        Intelligence = 23,
        Constitution = 45,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 70170,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 45,
        Agility = 23,
        Intelligence = 23,
        Constitution = 45,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 70170,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [46] =
    {
        [1] =
        {
        Strength = 46,
        Agility = 23,
        Intelligence = 23,
        Constitution = 46,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 82700,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 23,
        Agility = 23,
        Intelligence = 46,
        Constitution = 46,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 82700,
        DropRate = 150,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 23,
        Agility = 46,
        Intelligence = 23,
        Constitution = 46,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 82700,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 46,
        Agility = 23,
        Intelligence = 23,
        Constitution = 46,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 82700,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 23,
        Agility = 46,
        Intelligence = 23,
        Constitution = 46,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 82700,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 46,
        Agility = 23,
        Intelligence = 23,
        Constitution = 46,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 82700,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [47] =
    {
        [1] =
        {
        Strength = 47,
        Agility = 24,
        Intelligence = 24,
        Constitution = 47,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 97460,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 24,
        Agility = 24,
        Intelligence = 47,
        Constitution = 47,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 97460,
        DropRate = 150,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 24,
        Agility = 47,
        Intelligence = 24,
        Constitution = 47,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 97460,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 47,
        Agility = 24,
        Intelligence = 24,
        Constitution = 47,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 97460,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 24,
        Agility = 47,
        Intelligence = 24,
        Constitution = 47,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 97460,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 47,
        Agility = 24,
        Intelligence = 24,
        Constitution = 47,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 97460,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [48] =
    {
        [1] =
        {
        Strength = 48,
        Agility = 24,
        Intelligence = 24,
        Constitution = 48,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 114870,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 24,
        Agility = 24,
        Intelligence = 48,
        Constitution = 48,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 114870,
        DropRate = 150,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 24,
        Agility = 48,
        Intelligence = 24,
        Constitution = 48,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 114870,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 48,
        Agility = 24,
        Intelligence = 24,
        Constitution = 48,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 114870,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 24,
        Agility = 48,
        Intelligence = 24,
        Constitution = 48,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 114870,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 48,
        Agility = 24,
        Intelligence = 24,
        Constitution = 48,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 114870,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [49] =
    {
        [1] =
        {
        Strength = 49,
        Agility = 25,
        Intelligence = 25,
        Constitution = 49,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 135370,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 25,
        Agility = 25,
        Intelligence = 49,
        Constitution = 49,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 135370,
        DropRate = 150,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 25,
        Agility = 49,
        Intelligence = 25,
        Constitution = 49,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 135370,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 49,
        Agility = 25,
        Intelligence = 25,
        Constitution = 49,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 135370,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 25,
        Agility = 49,
        Intelligence = 25,
        Constitution = 49,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 135370,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 49,
        Agility = 25,
        Intelligence = 25,
        Constitution = 49,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 135370,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [50] =
    {
        [1] =
        {
        Strength = 50,
        Agility = 25,
        Intelligence = 25,
        Constitution = 50,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 159550,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 25,
        Agility = 25,
        Intelligence = 50,
        Constitution = 50,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 159550,
        DropRate = 150,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 25,
        Agility = 50,
        Intelligence = 25,
        Constitution = 50,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 159550,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 50,
        Agility = 25,
        Intelligence = 25,
        Constitution = 50,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 159550,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 25,
        Agility = 50,
        Intelligence = 25,
        Constitution = 50,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 159550,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 50,
        Agility = 25,
        Intelligence = 25,
        Constitution = 50,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 159550,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [51] =
    {
        [1] =
        {
        Strength = 51,
        Agility = 26,
        Intelligence = 26,
        Constitution = 51,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 188030,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 26,
        Agility = 26,
        Intelligence = 51,
        Constitution = 51,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 188030,
        DropRate = 150,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 26,
        Agility = 51,
        Intelligence = 26,
        Constitution = 51,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 188030,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 51,
        Agility = 26,
        Intelligence = 26,
        Constitution = 51,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 188030,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 26,
        Agility = 51,
        Intelligence = 26,
        Constitution = 51,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 188030,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 51,
        Agility = 26,
        Intelligence = 26,
        Constitution = 51,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 188030,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [52] =
    {
        [1] =
        {
        Strength = 52,
        Agility = 26,
        Intelligence = 26,
        Constitution = 52,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 221610,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 26,
        Agility = 26,
        Intelligence = 52,
        Constitution = 52,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 221610,
        DropRate = 150,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 26,
        Agility = 52,
        Intelligence = 26,
        Constitution = 52,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 221610,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 52,
        Agility = 26,
        Intelligence = 26,
        Constitution = 52,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 221610,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 26,
        Agility = 52,
        Intelligence = 26,
        Constitution = 52,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 221610,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 52,
        Agility = 26,
        Intelligence = 26,
        Constitution = 52,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 221610,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [53] =
    {
        [1] =
        {
        Strength = 53,
        Agility = 27,
        Intelligence = 27,
        Constitution = 53,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 261180,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 27,
        Agility = 27,
        Intelligence = 53,
        Constitution = 53,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 261180,
        DropRate = 150,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 27,
        Agility = 53,
        Intelligence = 27,
        Constitution = 53,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 261180,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 53,
        Agility = 27,
        Intelligence = 27,
        Constitution = 53,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 261180,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 27,
        Agility = 53,
        Intelligence = 27,
        Constitution = 53,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 261180,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 53,
        Agility = 27,
        Intelligence = 27,
        Constitution = 53,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 261180,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [54] =
    {
        [1] =
        {
        Strength = 54,
        Agility = 27,
        Intelligence = 27,
        Constitution = 54,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 307810,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 27,
        Agility = 27,
        Intelligence = 54,
        Constitution = 54,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 307810,
        DropRate = 150,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 27,
        Agility = 54,
        Intelligence = 27,
        Constitution = 54,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 307810,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 54,
        Agility = 27,
        Intelligence = 27,
        Constitution = 54,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 307810,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 27,
        Agility = 54,
        Intelligence = 27,
        Constitution = 54,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 307810,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 54,
        Agility = 27,
        Intelligence = 27,
        Constitution = 54,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 307810,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [55] =
    {
        [1] =
        {
        Strength = 55,
        Agility = 28,
        Intelligence = 28,
        Constitution = 55,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 362770,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 28,
        Agility = 28,
        Intelligence = 55,
        Constitution = 55,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 362770,
        DropRate = 150,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 28,
        Agility = 55,
        Intelligence = 28,
        Constitution = 55,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 362770,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 55,
        Agility = 28,
        Intelligence = 28,
        Constitution = 55,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 362770,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 28,
        Agility = 55,
        Intelligence = 28,
        Constitution = 55,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 362770,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 55,
        Agility = 28,
        Intelligence = 28,
        Constitution = 55,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 362770,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [56] =
    {
        [1] =
        {
        Strength = 56,
        Agility = 28,
        Intelligence = 28,
        Constitution = 56,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 427540,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 28,
        Agility = 28,
        Intelligence = 56,
        Constitution = 56,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 427540,
        DropRate = 150,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 28,
        Agility = 56,
        Intelligence = 28,
        Constitution = 56,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 427540,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 56,
        Agility = 28,
        Intelligence = 28,
        Constitution = 56,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 427540,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 28,
        Agility = 56,
        Intelligence = 28,
        Constitution = 56,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 427540,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 56,
        Agility = 28,
        Intelligence = 28,
        Constitution = 56,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 427540,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [57] =
    {
        [1] =
        {
        Strength = 57,
        Agility = 29,
        Intelligence = 29,
        Constitution = 57,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 503880,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 29,
        Agility = 29,
        Intelligence = 57,
        Constitution = 57,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 503880,
        DropRate = 150,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 29,
        Agility = 57,
        Intelligence = 29,
        Constitution = 57,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 503880,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 57,
        Agility = 29,
        Intelligence = 29,
        Constitution = 57,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 503880,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 29,
        Agility = 57,
        Intelligence = 29,
        Constitution = 57,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 503880,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 57,
        Agility = 29,
        Intelligence = 29,
        Constitution = 57,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 503880,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [58] =
    {
        [1] =
        {
        Strength = 58,
        Agility = 29,
        Intelligence = 29,
        Constitution = 58,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 593850,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 29,
        Agility = 29,
        Intelligence = 58,
        Constitution = 58,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 593850,
        DropRate = 150,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 29,
        Agility = 58,
        Intelligence = 29,
        Constitution = 58,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 593850,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 58,
        Agility = 29,
        Intelligence = 29,
        Constitution = 58,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 593850,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 29,
        Agility = 58,
        Intelligence = 29,
        Constitution = 58,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 593850,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 58,
        Agility = 29,
        Intelligence = 29,
        Constitution = 58,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 593850,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [59] =
    {
        [1] =
        {
        Strength = 59,
        Agility = 30,
        Intelligence = 30,
        Constitution = 59,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 699880,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 30,
        Agility = 30,
        Intelligence = 59,
        Constitution = 59,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 699880,
        DropRate = 150,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 30,
        Agility = 59,
        Intelligence = 30,
        Constitution = 59,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 699880,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 59,
        Agility = 30,
        Intelligence = 30,
        Constitution = 59,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 699880,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 30,
        Agility = 59,
        Intelligence = 30,
        Constitution = 59,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 699880,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 59,
        Agility = 30,
        Intelligence = 30,
        Constitution = 59,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 699880,
        DropRate = 150,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [60] =
    {
        [1] =
        {
        Strength = 60,
        Agility = 30,
        Intelligence = 30,
        Constitution = 60,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 824850,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 30,
        Agility = 30,
        Intelligence = 60,
        Constitution = 60,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 824850,
        DropRate = 200,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 30,
        Agility = 60,
        Intelligence = 30,
        Constitution = 60,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 824850,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 60,
        Agility = 30,
        Intelligence = 30,
        Constitution = 60,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 824850,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 30,
        Agility = 60,
        Intelligence = 30,
        Constitution = 60,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 824850,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 60,
        Agility = 30,
        Intelligence = 30,
        Constitution = 60,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 824850,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [61] =
    {
        [1] =
        {
        Strength = 61,
        Agility = 31,
        Intelligence = 31,
        Constitution = 61,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 972120,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 31,
        Agility = 31,
        Intelligence = 61,
        Constitution = 61,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 972120,
        DropRate = 200,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 31,
        Agility = 61,
        Intelligence = 31,
        Constitution = 61,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 972120,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 61,
        Agility = 31,
        Intelligence = 31,
        Constitution = 61,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 972120,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 31,
        Agility = 61,
        Intelligence = 31,
        Constitution = 61,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 972120,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 61,
        Agility = 31,
        Intelligence = 31,
        Constitution = 61,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 972120,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [62] =
    {
        [1] =
        {
        Strength = 62,
        Agility = 31,
        Intelligence = 31,
        Constitution = 62,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1145700,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 31,
        Agility = 31,
        Intelligence = 62,
        Constitution = 62,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1145700,
        DropRate = 200,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 31,
        Agility = 62,
        Intelligence = 31,
        Constitution = 62,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1145700,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 62,
        Agility = 31,
        Intelligence = 31,
        Constitution = 62,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1145700,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 31,
        Agility = 62,
        Intelligence = 31,
        Constitution = 62,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1145700,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 62,
        Agility = 31,
        Intelligence = 31,
        Constitution = 62,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1145700,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [63] =
    {
        [1] =
        {
        Strength = 63,
        Agility = 32,
        Intelligence = 32,
        Constitution = 63,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1350260,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 32,
        Agility = 32,
        Intelligence = 63,
        Constitution = 63,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1350260,
        DropRate = 200,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 32,
        Agility = 63,
        Intelligence = 32,
        Constitution = 63,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1350260,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 63,
        Agility = 32,
        Intelligence = 32,
        Constitution = 63,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1350260,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 32,
        Agility = 63,
        Intelligence = 32,
        Constitution = 63,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1350260,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 63,
        Agility = 32,
        Intelligence = 32,
        Constitution = 63,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1350260,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [64] =
    {
        [1] =
        {
        Strength = 64,
        Agility = 32,
        Intelligence = 32,
        Constitution = 64,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1591360,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 32,
        Agility = 32,
        Intelligence = 64,
        Constitution = 64,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1591360,
        DropRate = 200,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 32,
        Agility = 64,
        Intelligence = 32,
        Constitution = 64,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1591360,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 64,
        Agility = 32,
        Intelligence = 32,
        Constitution = 64,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1591360,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 32,
        Agility = 64,
        Intelligence = 32,
        Constitution = 64,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1591360,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 64,
        Agility = 32,
        Intelligence = 32,
        Constitution = 64,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1591360,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [65] =
    {
        [1] =
        {
        Strength = 65,
        Agility = 33,
        Intelligence = 33,
        Constitution = 65,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1875500,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 33,
        Agility = 33,
        Intelligence = 65,
        Constitution = 65,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1875500,
        DropRate = 200,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 33,
        Agility = 65,
        Intelligence = 33,
        Constitution = 65,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1875500,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 65,
        Agility = 33,
        Intelligence = 33,
        Constitution = 65,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1875500,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 33,
        Agility = 65,
        Intelligence = 33,
        Constitution = 65,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1875500,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 65,
        Agility = 33,
        Intelligence = 33,
        Constitution = 65,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 1875500,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [66] =
    {
        [1] =
        {
        Strength = 66,
        Agility = 33,
        Intelligence = 33,
        Constitution = 66,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 2210370,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 33,
        Agility = 33,
        Intelligence = 66,
        Constitution = 66,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 2210370,
        DropRate = 200,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 33,
        Agility = 66,
        Intelligence = 33,
        Constitution = 66,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 2210370,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 66,
        Agility = 33,
        Intelligence = 33,
        Constitution = 66,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 2210370,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 33,
        Agility = 66,
        Intelligence = 33,
        Constitution = 66,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 2210370,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 66,
        Agility = 33,
        Intelligence = 33,
        Constitution = 66,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 2210370,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [67] =
    {
        [1] =
        {
        Strength = 67,
        Agility = 34,
        Intelligence = 34,
        Constitution = 67,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 2605030,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 34,
        Agility = 34,
        Intelligence = 67,
        Constitution = 67,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 2605030,
        DropRate = 200,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 34,
        Agility = 67,
        Intelligence = 34,
        Constitution = 67,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 2605030,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 67,
        Agility = 34,
        Intelligence = 34,
        Constitution = 67,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 2605030,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 34,
        Agility = 67,
        Intelligence = 34,
        Constitution = 67,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 2605030,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 67,
        Agility = 34,
        Intelligence = 34,
        Constitution = 67,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 2605030,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [68] =
    {
        [1] =
        {
        Strength = 68,
        Agility = 34,
        Intelligence = 34,
        Constitution = 68,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 3070170,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 34,
        Agility = 34,
        Intelligence = 68,
        Constitution = 68,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 3070170,
        DropRate = 200,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 34,
        Agility = 68,
        Intelligence = 34,
        Constitution = 68,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 3070170,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 68,
        Agility = 34,
        Intelligence = 34,
        Constitution = 68,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 3070170,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 34,
        Agility = 68,
        Intelligence = 34,
        Constitution = 68,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 3070170,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 68,
        Agility = 34,
        Intelligence = 34,
        Constitution = 68,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 3070170,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [69] =
    {
        [1] =
        {
        Strength = 69,
        Agility = 35,
        Intelligence = 35,
        Constitution = 69,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 3618350,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 35,
        Agility = 35,
        Intelligence = 69,
        Constitution = 69,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 3618350,
        DropRate = 200,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 35,
        Agility = 69,
        Intelligence = 35,
        Constitution = 69,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 3618350,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 69,
        Agility = 35,
        Intelligence = 35,
        Constitution = 69,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 3618350,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 35,
        Agility = 69,
        Intelligence = 35,
        Constitution = 69,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 3618350,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 69,
        Agility = 35,
        Intelligence = 35,
        Constitution = 69,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 3618350,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [70] =
    {
        [1] =
        {
        Strength = 70,
        Agility = 35,
        Intelligence = 35,
        Constitution = 70,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 4264410,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 35,
        Agility = 35,
        Intelligence = 70,
        Constitution = 70,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 4264410,
        DropRate = 200,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 35,
        Agility = 70,
        Intelligence = 35,
        Constitution = 70,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 4264410,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 70,
        Agility = 35,
        Intelligence = 35,
        Constitution = 70,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 4264410,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 35,
        Agility = 70,
        Intelligence = 35,
        Constitution = 70,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 4264410,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 70,
        Agility = 35,
        Intelligence = 35,
        Constitution = 70,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 4264410,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [71] =
    {
        [1] =
        {
        Strength = 71,
        Agility = 36,
        Intelligence = 36,
        Constitution = 71,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 5025830,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 36,
        Agility = 36,
        Intelligence = 71,
        Constitution = 71,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 5025830,
        DropRate = 200,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 36,
        Agility = 71,
        Intelligence = 36,
        Constitution = 71,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 5025830,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 71,
        Agility = 36,
        Intelligence = 36,
        Constitution = 71,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 5025830,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 36,
        Agility = 71,
        Intelligence = 36,
        Constitution = 71,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 5025830,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 71,
        Agility = 36,
        Intelligence = 36,
        Constitution = 71,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 5025830,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [72] =
    {
        [1] =
        {
        Strength = 72,
        Agility = 36,
        Intelligence = 36,
        Constitution = 72,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 5923200,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 36,
        Agility = 36,
        Intelligence = 72,
        Constitution = 72,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 5923200,
        DropRate = 200,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 36,
        Agility = 72,
        Intelligence = 36,
        Constitution = 72,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 5923200,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 72,
        Agility = 36,
        Intelligence = 36,
        Constitution = 72,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 5923200,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 36,
        Agility = 72,
        Intelligence = 36,
        Constitution = 72,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 5923200,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 72,
        Agility = 36,
        Intelligence = 36,
        Constitution = 72,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 5923200,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [73] =
    {
        [1] =
        {
        Strength = 73,
        Agility = 37,
        Intelligence = 37,
        Constitution = 73,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 6980800,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 37,
        Agility = 37,
        Intelligence = 73,
        Constitution = 73,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 6980800,
        DropRate = 200,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 37,
        Agility = 73,
        Intelligence = 37,
        Constitution = 73,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 6980800,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 73,
        Agility = 37,
        Intelligence = 37,
        Constitution = 73,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 6980800,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 37,
        Agility = 73,
        Intelligence = 37,
        Constitution = 73,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 6980800,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 73,
        Agility = 37,
        Intelligence = 37,
        Constitution = 73,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 6980800,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [74] =
    {
        [1] =
        {
        Strength = 74,
        Agility = 37,
        Intelligence = 37,
        Constitution = 74,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 8227230,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 37,
        Agility = 37,
        Intelligence = 74,
        Constitution = 74,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 8227230,
        DropRate = 200,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 37,
        Agility = 74,
        Intelligence = 37,
        Constitution = 74,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 8227230,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 74,
        Agility = 37,
        Intelligence = 37,
        Constitution = 74,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 8227230,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 37,
        Agility = 74,
        Intelligence = 37,
        Constitution = 74,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 8227230,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 74,
        Agility = 37,
        Intelligence = 37,
        Constitution = 74,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 8227230,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [75] =
    {
        [1] =
        {
        Strength = 75,
        Agility = 38,
        Intelligence = 38,
        Constitution = 75,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 9696220,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 38,
        Agility = 38,
        Intelligence = 75,
        Constitution = 75,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 9696220,
        DropRate = 200,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 38,
        Agility = 75,
        Intelligence = 38,
        Constitution = 75,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 9696220,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 75,
        Agility = 38,
        Intelligence = 38,
        Constitution = 75,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 9696220,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 38,
        Agility = 75,
        Intelligence = 38,
        Constitution = 75,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 9696220,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 75,
        Agility = 38,
        Intelligence = 38,
        Constitution = 75,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 9696220,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [76] =
    {
        [1] =
        {
        Strength = 76,
        Agility = 38,
        Intelligence = 38,
        Constitution = 76,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 11427500,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 38,
        Agility = 38,
        Intelligence = 76,
        Constitution = 76,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 11427500,
        DropRate = 200,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 38,
        Agility = 76,
        Intelligence = 38,
        Constitution = 76,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 11427500,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 76,
        Agility = 38,
        Intelligence = 38,
        Constitution = 76,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 11427500,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 38,
        Agility = 76,
        Intelligence = 38,
        Constitution = 76,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 11427500,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 76,
        Agility = 38,
        Intelligence = 38,
        Constitution = 76,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 11427500,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [77] =
    {
        [1] =
        {
        Strength = 77,
        Agility = 39,
        Intelligence = 39,
        Constitution = 77,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 13467900,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 39,
        Agility = 39,
        Intelligence = 77,
        Constitution = 77,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 13467900,
        DropRate = 200,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 39,
        Agility = 77,
        Intelligence = 39,
        Constitution = 77,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 13467900,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 77,
        Agility = 39,
        Intelligence = 39,
        Constitution = 77,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 13467900,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 39,
        Agility = 77,
        Intelligence = 39,
        Constitution = 77,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 13467900,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 77,
        Agility = 39,
        Intelligence = 39,
        Constitution = 77,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 13467900,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [78] =
    {
        [1] =
        {
        Strength = 78,
        Agility = 39,
        Intelligence = 39,
        Constitution = 78,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 15872610,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 39,
        Agility = 39,
        Intelligence = 78,
        Constitution = 78,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 15872610,
        DropRate = 200,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 39,
        Agility = 78,
        Intelligence = 39,
        Constitution = 78,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 15872610,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 78,
        Agility = 39,
        Intelligence = 39,
        Constitution = 78,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 15872610,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 39,
        Agility = 78,
        Intelligence = 39,
        Constitution = 78,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 15872610,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 78,
        Agility = 39,
        Intelligence = 39,
        Constitution = 78,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 15872610,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [79] =
    {
        [1] =
        {
        Strength = 79,
        Agility = 40,
        Intelligence = 40,
        Constitution = 79,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 18706690,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 40,
        Agility = 40,
        Intelligence = 79,
        Constitution = 79,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 18706690,
        DropRate = 200,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 40,
        Agility = 79,
        Intelligence = 40,
        Constitution = 79,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 18706690,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 79,
        Agility = 40,
        Intelligence = 40,
        Constitution = 79,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 18706690,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 40,
        Agility = 79,
        Intelligence = 40,
        Constitution = 79,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 18706690,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 79,
        Agility = 40,
        Intelligence = 40,
        Constitution = 79,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 18706690,
        DropRate = 200,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [80] =
    {
        [1] =
        {
        Strength = 80,
        Agility = 40,
        Intelligence = 40,
        Constitution = 80,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 22046810,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 40,
        Agility = 40,
        Intelligence = 80,
        Constitution = 80,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 22046810,
        DropRate = 250,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 40,
        Agility = 80,
        Intelligence = 40,
        Constitution = 80,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 22046810,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 80,
        Agility = 40,
        Intelligence = 40,
        Constitution = 80,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 22046810,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 40,
        Agility = 80,
        Intelligence = 40,
        Constitution = 80,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 22046810,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 80,
        Agility = 40,
        Intelligence = 40,
        Constitution = 80,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 22046810,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [81] =
    {
        [1] =
        {
        Strength = 81,
        Agility = 41,
        Intelligence = 41,
        Constitution = 81,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 25983300,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 41,
        Agility = 41,
        Intelligence = 81,
        Constitution = 81,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 25983300,
        DropRate = 250,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 41,
        Agility = 81,
        Intelligence = 41,
        Constitution = 81,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 25983300,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 81,
        Agility = 41,
        Intelligence = 41,
        Constitution = 81,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 25983300,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 41,
        Agility = 81,
        Intelligence = 41,
        Constitution = 81,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 25983300,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 81,
        Agility = 41,
        Intelligence = 41,
        Constitution = 81,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 25983300,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [82] =
    {
        [1] =
        {
        Strength = 82,
        Agility = 41,
        Intelligence = 41,
        Constitution = 82,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 30622670,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 41,
        Agility = 41,
        Intelligence = 82,
        Constitution = 82,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 30622670,
        DropRate = 250,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 41,
        Agility = 82,
        Intelligence = 41,
        Constitution = 82,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 30622670,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 82,
        Agility = 41,
        Intelligence = 41,
        Constitution = 82,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 30622670,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 41,
        Agility = 82,
        Intelligence = 41,
        Constitution = 82,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 30622670,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 82,
        Agility = 41,
        Intelligence = 41,
        Constitution = 82,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 30622670,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [83] =
    {
        [1] =
        {
        Strength = 83,
        Agility = 42,
        Intelligence = 42,
        Constitution = 83,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 36090400,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 42,
        Agility = 42,
        Intelligence = 83,
        Constitution = 83,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 36090400,
        DropRate = 250,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 42,
        Agility = 83,
        Intelligence = 42,
        Constitution = 83,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 36090400,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 83,
        Agility = 42,
        Intelligence = 42,
        Constitution = 83,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 36090400,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 42,
        Agility = 83,
        Intelligence = 42,
        Constitution = 83,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 36090400,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 83,
        Agility = 42,
        Intelligence = 42,
        Constitution = 83,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 36090400,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [84] =
    {
        [1] =
        {
        Strength = 84,
        Agility = 42,
        Intelligence = 42,
        Constitution = 84,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 42534400,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 42,
        Agility = 42,
        Intelligence = 84,
        Constitution = 84,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 42534400,
        DropRate = 250,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 42,
        Agility = 84,
        Intelligence = 42,
        Constitution = 84,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 42534400,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 84,
        Agility = 42,
        Intelligence = 42,
        Constitution = 84,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 42534400,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 42,
        Agility = 84,
        Intelligence = 42,
        Constitution = 84,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 42534400,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 84,
        Agility = 42,
        Intelligence = 42,
        Constitution = 84,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 42534400,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [85] =
    {
        [1] =
        {
        Strength = 85,
        Agility = 43,
        Intelligence = 43,
        Constitution = 85,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 50128990,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 43,
        Agility = 43,
        Intelligence = 85,
        Constitution = 85,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 50128990,
        DropRate = 250,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 43,
        Agility = 85,
        Intelligence = 43,
        Constitution = 85,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 50128990,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 85,
        Agility = 43,
        Intelligence = 43,
        Constitution = 85,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 50128990,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 43,
        Agility = 85,
        Intelligence = 43,
        Constitution = 85,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 50128990,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 85,
        Agility = 43,
        Intelligence = 43,
        Constitution = 85,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 50128990,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [86] =
    {
        [1] =
        {
        Strength = 86,
        Agility = 43,
        Intelligence = 43,
        Constitution = 86,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 59079610,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 43,
        Agility = 43,
        Intelligence = 86,
        Constitution = 86,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 59079610,
        DropRate = 250,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 43,
        Agility = 86,
        Intelligence = 43,
        Constitution = 86,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 59079610,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 86,
        Agility = 43,
        Intelligence = 43,
        Constitution = 86,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 59079610,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 43,
        Agility = 86,
        Intelligence = 43,
        Constitution = 86,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 59079610,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 86,
        Agility = 43,
        Intelligence = 43,
        Constitution = 86,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 59079610,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [87] =
    {
        [1] =
        {
        Strength = 87,
        Agility = 44,
        Intelligence = 44,
        Constitution = 87,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 69628370,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 44,
        Agility = 44,
        Intelligence = 87,
        Constitution = 87,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 69628370,
        DropRate = 250,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 44,
        Agility = 87,
        Intelligence = 44,
        Constitution = 87,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 69628370,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 87,
        Agility = 44,
        Intelligence = 44,
        Constitution = 87,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 69628370,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 44,
        Agility = 87,
        Intelligence = 44,
        Constitution = 87,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 69628370,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 87,
        Agility = 44,
        Intelligence = 44,
        Constitution = 87,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 69628370,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [88] =
    {
        [1] =
        {
        Strength = 88,
        Agility = 44,
        Intelligence = 44,
        Constitution = 88,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 82060640,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 44,
        Agility = 44,
        Intelligence = 88,
        Constitution = 88,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 82060640,
        DropRate = 250,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 44,
        Agility = 88,
        Intelligence = 44,
        Constitution = 88,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 82060640,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 88,
        Agility = 44,
        Intelligence = 44,
        Constitution = 88,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 82060640,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 44,
        Agility = 88,
        Intelligence = 44,
        Constitution = 88,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 82060640,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 88,
        Agility = 44,
        Intelligence = 44,
        Constitution = 88,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 82060640,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [89] =
    {
        [1] =
        {
        Strength = 89,
        Agility = 45,
        Intelligence = 45,
        Constitution = 89,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 96712710,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 45,
        Agility = 45,
        Intelligence = 89,
        Constitution = 89,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 96712710,
        DropRate = 250,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 45,
        Agility = 89,
        Intelligence = 45,
        Constitution = 89,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 96712710,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 89,
        Agility = 45,
        Intelligence = 45,
        Constitution = 89,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 96712710,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 45,
        Agility = 89,
        Intelligence = 45,
        Constitution = 89,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 96712710,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 89,
        Agility = 45,
        Intelligence = 45,
        Constitution = 89,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 96712710,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [90] =
    {
        [1] =
        {
        Strength = 90,
        Agility = 45,
        Intelligence = 45,
        Constitution = 90,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 113980930,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 45,
        Agility = 45,
        Intelligence = 90,
        Constitution = 90,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 113980930,
        DropRate = 250,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 45,
        Agility = 90,
        Intelligence = 45,
        Constitution = 90,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 113980930,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 90,
        Agility = 45,
        Intelligence = 45,
        Constitution = 90,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 113980930,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 45,
        Agility = 90,
        Intelligence = 45,
        Constitution = 90,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 113980930,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 90,
        Agility = 45,
        Intelligence = 45,
        Constitution = 90,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 113980930,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [91] =
    {
        [1] =
        {
        Strength = 91,
        Agility = 46,
        Intelligence = 46,
        Constitution = 91,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 134332420,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 46,
        Agility = 46,
        Intelligence = 91,
        Constitution = 91,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 134332420,
        DropRate = 250,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 46,
        Agility = 91,
        Intelligence = 46,
        Constitution = 91,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 134332420,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 91,
        Agility = 46,
        Intelligence = 46,
        Constitution = 91,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 134332420,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 46,
        Agility = 91,
        Intelligence = 46,
        Constitution = 91,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 134332420,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 91,
        Agility = 46,
        Intelligence = 46,
        Constitution = 91,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 134332420,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [92] =
    {
        [1] =
        {
        Strength = 92,
        Agility = 46,
        Intelligence = 46,
        Constitution = 92,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 158317700,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 46,
        Agility = 46,
        Intelligence = 92,
        Constitution = 92,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 158317700,
        DropRate = 250,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 46,
        Agility = 92,
        Intelligence = 46,
        Constitution = 92,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 158317700,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 92,
        Agility = 46,
        Intelligence = 46,
        Constitution = 92,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 158317700,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 46,
        Agility = 92,
        Intelligence = 46,
        Constitution = 92,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 158317700,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 92,
        Agility = 46,
        Intelligence = 46,
        Constitution = 92,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 158317700,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [93] =
    {
        [1] =
        {
        Strength = 93,
        Agility = 47,
        Intelligence = 47,
        Constitution = 93,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 186585600,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 47,
        Agility = 47,
        Intelligence = 93,
        Constitution = 93,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 186585600,
        DropRate = 250,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 47,
        Agility = 93,
        Intelligence = 47,
        Constitution = 93,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 186585600,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 93,
        Agility = 47,
        Intelligence = 47,
        Constitution = 93,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 186585600,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 47,
        Agility = 93,
        Intelligence = 47,
        Constitution = 93,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 186585600,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 93,
        Agility = 47,
        Intelligence = 47,
        Constitution = 93,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 186585600,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [94] =
    {
        [1] =
        {
        Strength = 94,
        Agility = 47,
        Intelligence = 47,
        Constitution = 94,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 219900780,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 47,
        Agility = 47,
        Intelligence = 94,
        Constitution = 94,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 219900780,
        DropRate = 250,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 47,
        Agility = 94,
        Intelligence = 47,
        Constitution = 94,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 219900780,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 94,
        Agility = 47,
        Intelligence = 47,
        Constitution = 94,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 219900780,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 47,
        Agility = 94,
        Intelligence = 47,
        Constitution = 94,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 219900780,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 94,
        Agility = 47,
        Intelligence = 47,
        Constitution = 94,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 219900780,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [95] =
    {
        [1] =
        {
        Strength = 95,
        Agility = 48,
        Intelligence = 48,
        Constitution = 95,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 259164440,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 48,
        Agility = 48,
        Intelligence = 95,
        Constitution = 95,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 259164440,
        DropRate = 250,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 48,
        Agility = 95,
        Intelligence = 48,
        Constitution = 95,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 259164440,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 95,
        Agility = 48,
        Intelligence = 48,
        Constitution = 95,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 259164440,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 48,
        Agility = 95,
        Intelligence = 48,
        Constitution = 95,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 259164440,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 95,
        Agility = 48,
        Intelligence = 48,
        Constitution = 95,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 259164440,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [96] =
    {
        [1] =
        {
        Strength = 96,
        Agility = 48,
        Intelligence = 48,
        Constitution = 96,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 305438700,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 48,
        Agility = 48,
        Intelligence = 96,
        Constitution = 96,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 305438700,
        DropRate = 250,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 48,
        Agility = 96,
        Intelligence = 48,
        Constitution = 96,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 305438700,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 96,
        Agility = 48,
        Intelligence = 48,
        Constitution = 96,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 305438700,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 48,
        Agility = 96,
        Intelligence = 48,
        Constitution = 96,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 305438700,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 96,
        Agility = 48,
        Intelligence = 48,
        Constitution = 96,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 305438700,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [97] =
    {
        [1] =
        {
        Strength = 97,
        Agility = 49,
        Intelligence = 49,
        Constitution = 97,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 359975310,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 49,
        Agility = 49,
        Intelligence = 97,
        Constitution = 97,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 359975310,
        DropRate = 250,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 49,
        Agility = 97,
        Intelligence = 49,
        Constitution = 97,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 359975310,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 97,
        Agility = 49,
        Intelligence = 49,
        Constitution = 97,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 359975310,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 49,
        Agility = 97,
        Intelligence = 49,
        Constitution = 97,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 359975310,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 97,
        Agility = 49,
        Intelligence = 49,
        Constitution = 97,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 359975310,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [98] =
    {
        [1] =
        {
        Strength = 98,
        Agility = 49,
        Intelligence = 49,
        Constitution = 98,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 424249520,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 49,
        Agility = 49,
        Intelligence = 98,
        Constitution = 98,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 424249520,
        DropRate = 250,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 49,
        Agility = 98,
        Intelligence = 49,
        Constitution = 98,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 424249520,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 98,
        Agility = 49,
        Intelligence = 49,
        Constitution = 98,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 424249520,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 49,
        Agility = 98,
        Intelligence = 49,
        Constitution = 98,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 424249520,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 98,
        Agility = 49,
        Intelligence = 49,
        Constitution = 98,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 424249520,
        DropRate = 250,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    },
    [99] =
    {
        [1] =
        {
        Strength = 99,
        Agility = 50,
        Intelligence = 50,
        Constitution = 99,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 500000000,
        DropRate = 300,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        },
        [2] =
        {
        Strength = 50,
        Agility = 50,
        Intelligence = 99,
        Constitution = 99,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 500000000,
        DropRate = 300,
        Tough = 0.15,
        score = 1
        },
        [3] =
        {
        Strength = 50,
        Agility = 99,
        Intelligence = 50,
        Constitution = 99,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 500000000,
        DropRate = 300,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [4] =
        {
        Strength = 99,
        Agility = 50,
        Intelligence = 50,
        Constitution = 99,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 500000000,
        DropRate = 300,
        Tough = 0.15,
        ExraAttribute = {55,0.1,1},
        score = 1
        },
        [5] =
        {
        Strength = 50,
        Agility = 99,
        Intelligence = 50,
        Constitution = 99,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 500000000,
        DropRate = 300,
        Tough = 0.15,
        ExraAttribute = {56,0.15,1},
        score = 1
        },
        [6] =
        {
        Strength = 99,
        Agility = 50,
        Intelligence = 50,
        Constitution = 99,
        MaxHP = 100,
        MaxMana = 100,
        Exp = 500000000,
        DropRate = 300,
        Tough = 0.15,
        ExraAttribute = {57,0.3,1},
        score = 1
        }
    }
}
return player_base
