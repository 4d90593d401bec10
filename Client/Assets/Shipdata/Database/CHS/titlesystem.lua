local titlesystem = 
{
    {
    },
}
return titlesystem
