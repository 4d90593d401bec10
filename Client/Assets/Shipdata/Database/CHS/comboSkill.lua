local comboSkill = 
{
    {
    },
}
return comboSkill
