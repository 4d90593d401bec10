local petfairy_point = 
{
    {
    },
}
return petfairy_point
