local skill_effect = 
{
    {
    },
}
return skill_effect
