local demonBattleLoc = 
{
    [1] =
    {
    Turns = 5,
    MonsterLoc = {{35,48},{36,35},{38,22}},
    BossLoc = {50,34}
    },
    [2] =
    {
    Turns = 10,
    MonsterLoc = {{29,47},{28,24},{43,48},{42,22}},
    BossLoc = {50,34}
    },
    [3] =
    {
    Turns = 15,
    MonsterLoc = {{28,47},{27,23},{43,49},{41,21},{39,35}},
    BossLoc = {50,34}
    },
    [4] =
    {
    Turns = 20,
    MonsterLoc = {{26,49},{28,36},{27,22},{41,50},{40,35},{41,22}},
    BossLoc = {50,34}
    },
    [5] =
    {
    Turns = 10000,
    MonsterLoc = {{26,46},{26,24},{38,50},{38,35},{38,20},{48,46},{48,22}},
    BossLoc = {50,34}
    }
}
return demonBattleLoc
