local battlepower = 
{
    {
    },
}
return battlepower
