local TierBonus = 
{
    {
        [2] = {
            ID = 1,
            MulityOrPlus1 = 0,
            MulityOrPlus2 = 0,
            MulityOrPlus3 = 0,
            MulityOrPlus4 = 0,
            PropType1 = 25,
            PropType2 = 26,
            PropType3 = 0,
            PropType4 = 0,
            Skill1 = 1031,
            Skill2 = 1032,
            Skill3 = 0,
            Skill4 = 0,
            TierName = "品阶加成",
            Value1 = 10,
            Value2 = 10,
            Value3 = 0,
            Value4 = 0,
        },
        [3] = {
            ID = 2,
            PropType1 = 27,
            PropType2 = 28,
            Skill1 = 1033,
            Skill2 = 1034,
            TierName = "品阶加成",
            Value1 = 10,
            Value2 = 10,
        },
    },
}
return TierBonus
