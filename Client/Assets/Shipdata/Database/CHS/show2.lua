local show2 = 
{
    {
    },
}
return show2
