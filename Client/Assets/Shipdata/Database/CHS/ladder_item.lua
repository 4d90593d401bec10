local ladder_item = 
{
    {
    },
}
return ladder_item
