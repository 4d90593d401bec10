local equipstar = 
{
    {
    },
}
return equipstar
