local achievement = 
{
    {
    },
}
return achievement
