local wedding_ring = 
{
    {
    },
}
return wedding_ring
