local mapsetting = 
{
    {
    },
}
return mapsetting
