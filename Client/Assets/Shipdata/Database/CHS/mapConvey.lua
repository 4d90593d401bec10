local mapConvey = 
{
    {
    },
}
return mapConvey
