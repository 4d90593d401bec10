local divine = 
{
    {
        {
        },
    },
}
return divine
