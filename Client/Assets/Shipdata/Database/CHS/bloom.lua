local bloom = 
{
    {
    },
}
return bloom
