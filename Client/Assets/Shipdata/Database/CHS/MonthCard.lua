local MonthCard = 
{
    {
    },
}
return MonthCard
