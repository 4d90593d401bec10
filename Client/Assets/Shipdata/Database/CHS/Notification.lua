local Notification = 
{
    {
    },
}
return Notification
