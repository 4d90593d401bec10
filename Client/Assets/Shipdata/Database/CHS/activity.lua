local activity = 
{
    {
    },
}
return activity
