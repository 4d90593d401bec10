local skill_up = 
{
    {
    },
}
return skill_up
