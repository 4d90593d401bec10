local activitylist = 
{
    {
    },
}
return activitylist
