local wedding_fireworkshow = 
{
    {
    },
}
return wedding_fireworkshow
