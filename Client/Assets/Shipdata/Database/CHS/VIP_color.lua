local VIP_color = 
{
    {
    },
}
return VIP_color
