local pet_pvp = 
{
    {
    },
}
return pet_pvp
