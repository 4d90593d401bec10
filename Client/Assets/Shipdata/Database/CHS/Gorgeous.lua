local Gorgeous = 
{
    {
    },
    [0] = {
    },
}
return Gorgeous
