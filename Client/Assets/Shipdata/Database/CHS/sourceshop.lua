local sourceshop = 
{
    {
    },
}
return sourceshop
