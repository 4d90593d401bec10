local Accessresources = 
{
    {
    },
}
return Accessresources
