local angel_investment = 
{
    {
    },
}
return angel_investment
