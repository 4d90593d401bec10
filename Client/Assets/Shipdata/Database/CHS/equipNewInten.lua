local equipNewInten = 
{
    [1] =
    {
    MainHandBonus = {{30,1,0}},
    OffHandBonus = {{4,0.3334,0},{6,0.3334,0}},
    ChestBonus = {{4,0.3334,0},{6,0.3334,0}},
    BootBonus = {{26,0.5,0},{28,0.5,0}},
    RingBonus = {{1,0.5,0}},
    AmuletBonus = {{1,0.5,0}},
    HelmBonus = {{4,0.3334,0},{6,0.3334,0}},
    PantBonus = {{26,0.5,0},{28,0.5,0}}
    },
    [2] =
    {
    MainHandBonus = {{33,1,0}},
    OffHandBonus = {{4,0.3334,0},{6,0.3334,0}},
    ChestBonus = {{4,0.3334,0},{6,0.3334,0}},
    BootBonus = {{26,0.5,0},{28,0.5,0}},
    RingBonus = {{3,0.5,0}},
    AmuletBonus = {{3,0.5,0}},
    HelmBonus = {{4,0.3334,0},{6,0.3334,0}},
    PantBonus = {{26,0.5,0},{28,0.5,0}}
    },
    [3] =
    {
    MainHandBonus = {{31,1,0}},
    OffHandBonus = {{4,0.3334,0},{6,0.3334,0}},
    ChestBonus = {{4,0.3334,0},{6,0.3334,0}},
    BootBonus = {{26,0.5,0},{28,0.5,0}},
    RingBonus = {{2,0.5,0}},
    AmuletBonus = {{2,0.5,0}},
    HelmBonus = {{4,0.3334,0},{6,0.3334,0}},
    PantBonus = {{26,0.5,0},{28,0.5,0}}
    },
    [4] =
    {
    MainHandBonus = {{32,1,0}},
    OffHandBonus = {{4,0.3334,0},{6,0.3334,0}},
    ChestBonus = {{4,0.3334,0},{6,0.3334,0}},
    BootBonus = {{26,0.5,0},{28,0.5,0}},
    RingBonus = {{1,0.5,0}},
    AmuletBonus = {{1,0.5,0}},
    HelmBonus = {{4,0.3334,0},{6,0.3334,0}},
    PantBonus = {{26,0.5,0},{28,0.5,0}}
    },
    [5] =
    {
    MainHandBonus = {{33,1,0}},
    OffHandBonus = {{4,0.3334,0},{6,0.3334,0}},
    ChestBonus = {{4,0.3334,0},{6,0.3334,0}},
    BootBonus = {{26,0.5,0},{28,0.5,0}},
    RingBonus = {{2,0.5,0}},
    AmuletBonus = {{2,0.5,0}},
    HelmBonus = {{4,0.3334,0},{6,0.3334,0}},
    PantBonus = {{26,0.5,0},{28,0.5,0}}
    },
    [6] =
    {
    MainHandBonus = {{30,1,0}},
    OffHandBonus = {{4,0.3334,0},{6,0.3334,0}},
    ChestBonus = {{4,0.3334,0},{6,0.3334,0}},
    BootBonus = {{26,0.5,0},{28,0.5,0}},
    RingBonus = {{1,0.5,0}},
    AmuletBonus = {{1,0.5,0}},
    HelmBonus = {{4,0.3334,0},{6,0.3334,0}},
    PantBonus = {{26,0.5,0},{28,0.5,0}}
    }
}
return equipNewInten
