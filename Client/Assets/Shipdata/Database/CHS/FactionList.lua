local FactionList = 
{
    [1] =
    {
    Faction = "Player",
    Player = 1,
    AlliedMonster = 0,
    HostileMonster = 2,
    BattleBlue = 0,
    BattleRed = 0,
    TeamMate = 0,
    NonTeamMate = 0,
    MemberShip = 0,
    NonMemberShip = 0
    },
    [2] =
    {
    Faction = "BattleRed",
    HostileMonster = 2,
    BattleBlue = 2,
    BattleRed = 1,
    TeamMate = 1,
    NonTeamMate = 1
    },
    [3] =
    {
    Faction = "BattleBlue",
    HostileMonster = 2,
    BattleBlue = 1,
    BattleRed = 2,
    TeamMate = 1,
    NonTeamMate = 1
    },
    [4] =
    {
    Faction = "AlliedMonster",
    AlliedMonster = 1,
    HostileMonster = 2
    },
    [5] =
    {
    Faction = "HostileMonster",
    Player = 2,
    AlliedMonster = 2,
    HostileMonster = 1,
    BattleBlue = 2,
    BattleRed = 2
    },
    [6] =
    {
    Faction = "PeaceMode",
    TeamMate = 1
    },
    [7] =
    {
    Faction = "SoleMode",
    TeamMate = 1,
    NonTeamMate = 2
    },
    [8] =
    {
    Faction = "BeastMode",
    TeamMate = 1,
    NonMemberShip = 2
    }
}
return FactionList
