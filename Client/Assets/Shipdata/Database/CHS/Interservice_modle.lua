local Interservice_modle = 
{
    [1] =
    {
    dress = "player_1_25",
    weapon_primary = "w_1_49",
    weapon_assistant = "w_1_119",
    wing = 8
    },
    [2] =
    {
    dress = "player_2_25",
    weapon_primary = "w_2_49",
    weapon_assistant = "w_1_119",
    wing = 8
    },
    [3] =
    {
    dress = "player_3_25",
    weapon_primary = "w_3_49",
    weapon_assistant = "w_3_49",
    wing = 8
    },
    [4] =
    {
    dress = "player_4_25",
    weapon_primary = "w_4_49",
    weapon_assistant = "w_1_118",
    wing = 8
    },
    [5] =
    {
    dress = "player_5_25",
    weapon_primary = "w_5_49",
    wing = 8
    },
    [6] =
    {
    dress = "player_6_25",
    weapon_primary = "w_6_49",
    wing = 8
    },
    [7] =
    {
    dress = "player_7_25",
    weapon_primary = "w_7_49",
    wing = 8
    },
}
return Interservice_modle
