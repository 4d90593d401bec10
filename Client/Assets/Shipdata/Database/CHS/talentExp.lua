local talentExp = 
{
    {
    },
}
return talentExp
