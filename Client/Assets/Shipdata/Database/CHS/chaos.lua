local chaos = 
{
    {
    },
}
return chaos
