local Dailyrecharge = 
{
    {
    },
}
return Dailyrecharge
