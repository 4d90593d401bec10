local ImprovePower = 
{
    {
    },
}
return ImprovePower
