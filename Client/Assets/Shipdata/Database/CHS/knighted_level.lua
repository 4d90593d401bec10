local knighted_level = 
{
    {
    },
}
return knighted_level
