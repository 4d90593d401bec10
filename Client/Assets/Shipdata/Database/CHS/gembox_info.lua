local gembox_info = 
{
    {
    },
}
return gembox_info
