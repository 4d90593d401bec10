local escort_event = 
{
    {
    },
}
return escort_event
