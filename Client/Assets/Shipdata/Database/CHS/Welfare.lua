local Welfare = 
{
    {
    },
}
return Welfare
