local pet_stronger = 
{
    {
    },
}
return pet_stronger
