local skill = 
{
    {
        ChargeSfx = "0",
        SkillAbsorbSfx = "0",
        SkillAttackSfx = "0",
        SkillBeAtkSfx = "0",
        SkillMissileSfx = "0",
        SkillPrepareSfx = "0",
    },
}
return skill
