local DailyActive = 
{
    {
    },
}
return DailyActive
