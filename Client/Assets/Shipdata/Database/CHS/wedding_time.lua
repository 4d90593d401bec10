local wedding_time = 
{
    {
    },
}
return wedding_time
