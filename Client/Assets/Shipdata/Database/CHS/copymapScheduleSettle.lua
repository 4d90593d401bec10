local copymapScheduleSettle = 
{
    {
    },
}
return copymapScheduleSettle
