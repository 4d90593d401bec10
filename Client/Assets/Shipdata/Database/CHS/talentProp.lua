local talentProp = 
{
    {
    },
}
return talentProp
