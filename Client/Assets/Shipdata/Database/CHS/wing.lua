local wing = 
{
    {
    },
}
return wing
