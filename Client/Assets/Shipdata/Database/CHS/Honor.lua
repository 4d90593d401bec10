local Honor = 
{
    {
    },
}
return Honor
