local guildbuff = 
{
    {
    },
}
return guildbuff
