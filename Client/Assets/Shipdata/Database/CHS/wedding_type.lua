local wedding_type = 
{
    {
    },
}
return wedding_type
