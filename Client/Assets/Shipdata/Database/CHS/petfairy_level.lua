local petfairy_level = 
{
    {
    },
    [0] = {
    },
}
return petfairy_level
