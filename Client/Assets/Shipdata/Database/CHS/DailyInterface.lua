local DailyInterface = 
{
    {
    },
}
return DailyInterface
