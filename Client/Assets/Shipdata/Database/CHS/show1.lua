local show1 = 
{
    {
    },
}
return show1
