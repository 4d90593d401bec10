local gemproperty = 
{
    {
    },
}
return gemproperty
