local mapshadow = 
{
    [1] =
    {
    mapname = "map9",
    day_r = 62,
    day_g = 62,
    day_b = 62,
    night_r = 62,
    night_g = 62,
    night_b = 62
    },
}
return mapshadow
