local buddy_gift = 
{
    {
    },
}
return buddy_gift
