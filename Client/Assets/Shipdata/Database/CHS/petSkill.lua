local petSkill = 
{
    [1109] = {
    },
}
return petSkill
