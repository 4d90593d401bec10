local partner_animation = 
{
    {
    },
}
return partner_animation
