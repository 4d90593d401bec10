local wedding_type_candy = 
{
    {
    },
}
return wedding_type_candy
