local equipdrop = 
{
    {
    },
}
return equipdrop
