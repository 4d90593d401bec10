local petSkill = 
{
    [1109] =
    {
    Quality = 0,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.1,
    PetSkillType = 1,
    Weight = 2000,
    Skilltype = 2
    },
    [1110] =
    {
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.1,
    PetSkillType = 2,
    Weight = 2000,
    Skilltype = 2
    },
    [1111] =
    {
    Quality = 3,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.25,
    PetSkillType = 3,
    Weight = 2000,
    Skilltype = 1
    },
    [1112] =
    {
    Quality = 3,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.25,
    PetSkillType = 4,
    Weight = 2000,
    Skilltype = 1
    },
    [1113] =
    {
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.1,
    PetSkillType = 5,
    Weight = 2000,
    Skilltype = 3
    },
    [1114] =
    {
    Quality = 1,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.15,
    PetSkillType = 6,
    Weight = 2000,
    Skilltype = 1
    },
    [1115] =
    {
    Quality = 1,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.15,
    PetSkillType = 7,
    Weight = 2000,
    Skilltype = 1
    },
    [1116] =
    {
    Quality = 1,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.15,
    PetSkillType = 8,
    Weight = 2000,
    Skilltype = 1
    },
    [1117] =
    {
    Quality = 2,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.2,
    PetSkillType = 9,
    Weight = 2000,
    Skilltype = 1
    },
    [1118] =
    {
    Quality = 2,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.2,
    PetSkillType = 10,
    Weight = 2000,
    Skilltype = 3
    },
    [1119] =
    {
    Quality = 1,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.15,
    PetSkillType = 11,
    Weight = 2000,
    Skilltype = 1
    },
    [1120] =
    {
    Quality = 1,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.15,
    PetSkillType = 12,
    Weight = 2000,
    Skilltype = 1
    },
    [1122] =
    {
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.5,
    PetSkillType = 13,
    Weight = 2000,
    Skilltype = -1
    },
    [1123] =
    {
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.1,
    PetSkillType = 14,
    Weight = 2000,
    Skilltype = 1
    },
    [1124] =
    {
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.1,
    PetSkillType = 14,
    Weight = 2000,
    Skilltype = 1
    },
    [1125] =
    {
    Quality = 1,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.15,
    PetSkillType = 14,
    Weight = 2000,
    Skilltype = 1
    },
    [1126] =
    {
    Quality = 1,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.15,
    PetSkillType = 14,
    Weight = 2000,
    Skilltype = 1
    },
    [1127] =
    {
    Quality = 2,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.2,
    PetSkillType = 14,
    Weight = 2000,
    Skilltype = 1
    },
    [1128] =
    {
    Quality = 3,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.25,
    PetSkillType = 14,
    Weight = 2000,
    Skilltype = 1
    },
    [1129] =
    {
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.1,
    PetSkillType = 15,
    Weight = 2000,
    Skilltype = 2
    },
    [1130] =
    {
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.1,
    PetSkillType = 15,
    Weight = 2000,
    Skilltype = 2
    },
    [1131] =
    {
    Quality = 1,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.15,
    PetSkillType = 15,
    Weight = 2000,
    Skilltype = 2
    },
    [1132] =
    {
    Quality = 1,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.15,
    PetSkillType = 15,
    Weight = 2000,
    Skilltype = 2
    },
    [1133] =
    {
    Quality = 2,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.2,
    PetSkillType = 15,
    Weight = 2000,
    Skilltype = 2
    },
    [1134] =
    {
    Quality = 3,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.25,
    PetSkillType = 15,
    Weight = 2000,
    Skilltype = 2
    },
    [1135] =
    {
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.1,
    PetSkillType = 16,
    Weight = 2000,
    Skilltype = 3
    },
    [1136] =
    {
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.1,
    PetSkillType = 16,
    Weight = 2000,
    Skilltype = 3
    },
    [1137] =
    {
    Quality = 1,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.15,
    PetSkillType = 16,
    Weight = 2000,
    Skilltype = 3
    },
    [1138] =
    {
    Quality = 1,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.15,
    PetSkillType = 16,
    Weight = 2000,
    Skilltype = 3
    },
    [1139] =
    {
    Quality = 2,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.2,
    PetSkillType = 16,
    Weight = 2000,
    Skilltype = 3
    },
    [1140] =
    {
    Quality = 3,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.25,
    PetSkillType = 16,
    Weight = 2000,
    Skilltype = 3
    },
    [1141] =
    {
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.1,
    PetSkillType = 17,
    Weight = 2000,
    Skilltype = 1
    },
    [1142] =
    {
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.1,
    PetSkillType = 17,
    Weight = 2000,
    Skilltype = 1
    },
    [1143] =
    {
    Quality = 1,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.15,
    PetSkillType = 17,
    Weight = 2000,
    Skilltype = 1
    },
    [1144] =
    {
    Quality = 1,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.15,
    PetSkillType = 17,
    Weight = 2000,
    Skilltype = 1
    },
    [1145] =
    {
    Quality = 2,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.2,
    PetSkillType = 17,
    Weight = 2000,
    Skilltype = 1
    },
    [1146] =
    {
    Quality = 3,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.25,
    PetSkillType = 17,
    Weight = 2000,
    Skilltype = 1
    },
    [1147] =
    {
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.1,
    PetSkillType = 18,
    Weight = 2000,
    Skilltype = 2
    },
    [1148] =
    {
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.1,
    PetSkillType = 18,
    Weight = 2000,
    Skilltype = 2
    },
    [1149] =
    {
    Quality = 1,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.15,
    PetSkillType = 18,
    Weight = 2000,
    Skilltype = 2
    },
    [1150] =
    {
    Quality = 1,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.15,
    PetSkillType = 18,
    Weight = 2000,
    Skilltype = 2
    },
    [1151] =
    {
    Quality = 2,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.2,
    PetSkillType = 18,
    Weight = 2000,
    Skilltype = 2
    },
    [1152] =
    {
    Quality = 3,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.25,
    PetSkillType = 18,
    Weight = 2000,
    Skilltype = 2
    },
    [1153] =
    {
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.1,
    PetSkillType = 19,
    Weight = 2000,
    Skilltype = 3
    },
    [1154] =
    {
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.1,
    PetSkillType = 19,
    Weight = 2000,
    Skilltype = 3
    },
    [1155] =
    {
    Quality = 1,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.15,
    PetSkillType = 19,
    Weight = 2000,
    Skilltype = 3
    },
    [1156] =
    {
    Quality = 1,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.15,
    PetSkillType = 19,
    Weight = 2000,
    Skilltype = 3
    },
    [1157] =
    {
    Quality = 2,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.2,
    PetSkillType = 19,
    Weight = 2000,
    Skilltype = 3
    },
    [1158] =
    {
    Quality = 3,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.25,
    PetSkillType = 19,
    Weight = 2000,
    Skilltype = 3
    },
    [1159] =
    {
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.1,
    PetSkillType = 20,
    Weight = 2000,
    Skilltype = 1
    },
    [1160] =
    {
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.1,
    PetSkillType = 20,
    Weight = 2000,
    Skilltype = 1
    },
    [1161] =
    {
    Quality = 1,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.15,
    PetSkillType = 20,
    Weight = 2000,
    Skilltype = 1
    },
    [1162] =
    {
    Quality = 1,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.15,
    PetSkillType = 20,
    Weight = 2000,
    Skilltype = 1
    },
    [1163] =
    {
    Quality = 2,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.2,
    PetSkillType = 20,
    Weight = 2000,
    Skilltype = 1
    },
    [1164] =
    {
    Quality = 3,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.25,
    PetSkillType = 20,
    Weight = 2000,
    Skilltype = 1
    },
    [1165] =
    {
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.1,
    PetSkillType = 21,
    Weight = 2000,
    Skilltype = 2
    },
    [1166] =
    {
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.1,
    PetSkillType = 21,
    Weight = 2000,
    Skilltype = 2
    },
    [1167] =
    {
    Quality = 1,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.15,
    PetSkillType = 21,
    Weight = 2000,
    Skilltype = 2
    },
    [1168] =
    {
    Quality = 1,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.15,
    PetSkillType = 21,
    Weight = 2000,
    Skilltype = 2
    },
    [1169] =
    {
    Quality = 2,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.2,
    PetSkillType = 21,
    Weight = 2000,
    Skilltype = 2
    },
    [1170] =
    {
    Quality = 3,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.25,
    PetSkillType = 21,
    Weight = 2000,
    Skilltype = 2
    },
    [1171] =
    {
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.1,
    PetSkillType = 22,
    Weight = 2000,
    Skilltype = 3
    },
    [1172] =
    {
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.1,
    PetSkillType = 22,
    Weight = 2000,
    Skilltype = 3
    },
    [1173] =
    {
    Quality = 1,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.15,
    PetSkillType = 22,
    Weight = 2000,
    Skilltype = 3
    },
    [1174] =
    {
    Quality = 1,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.15,
    PetSkillType = 22,
    Weight = 2000,
    Skilltype = 3
    },
    [1175] =
    {
    Quality = 2,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.2,
    PetSkillType = 22,
    Weight = 2000,
    Skilltype = 3
    },
    [1176] =
    {
    Quality = 3,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.25,
    PetSkillType = 22,
    Weight = 2000,
    Skilltype = 3
    },
    [1177] =
    {
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.1,
    PetSkillType = 23,
    Weight = 2000,
    Skilltype = 1
    },
    [1178] =
    {
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.1,
    PetSkillType = 23,
    Weight = 2000,
    Skilltype = 1
    },
    [1179] =
    {
    Quality = 1,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.15,
    PetSkillType = 23,
    Weight = 2000,
    Skilltype = 1
    },
    [1180] =
    {
    Quality = 1,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 0.15,
    PetSkillType = 23,
    Weight = 2000,
    Skilltype = 1
    },
    [1181] =
    {
    Quality = 4,
    MinLv = 1,
    MaxLv = 5,
    BattleEffi = 2.5,
    PetSkillType = 24,
    Weight = 2000,
    Skilltype = 2
    }
}
return petSkill
