local buddy_dailytask = 
{
    {
    },
    {
    },
    [5] = {
    },
}
return buddy_dailytask
