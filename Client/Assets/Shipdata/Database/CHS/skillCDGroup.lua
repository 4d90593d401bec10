local skillCDGroup = 
{
    {
    },
}
return skillCDGroup
