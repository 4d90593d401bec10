local mysterious_shop = 
{
    {
        [10001] = {
        },
    },
}
return mysterious_shop
