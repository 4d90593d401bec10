local equipment = 
{
    {
    },
}
return equipment
