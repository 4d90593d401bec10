local buff = 
{
    {
        BuffDelay = 0,
        BuffDescribe = 0,
        BuffRemove = 0,
        BuffSfx = "qs/ns_10064",
        BuffStart = 0,
        BuffType = 0,
        Buffstore = 0,
        CheckResult = 0,
        CriAble = 0,
        DamFactor = 0,
        DamageType = 0,
        HealProperty = 0,
        MultiBuffMultiCaster = 0,
        MultiBuffOneCaster = 0,
        OneBuffMultiCaster = 0,
        OneBuffOneCaster = 0,
        OutSenceDel = 0,
        PlusDamType = 0,
        ResultSkill = 0,
        SaveCheck = 0,
    },
    {
        BuffSfx = "0",
    },
}
return buff
