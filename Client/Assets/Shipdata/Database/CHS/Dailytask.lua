local Dailytask = 
{
    {
    },
}
return Dailytask
