local guildsupplies = 
{
    {
    },
}
return guildsupplies
