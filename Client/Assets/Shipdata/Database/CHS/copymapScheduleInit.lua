local copymapScheduleInit = 
{
    {
    },
}
return copymapScheduleInit
