local shop_deal = 
{
    [1] =
    {
    shop_item = 100,
    deal_item = 102,
    deal_number = 5,
    daily = 10
    }
}
return shop_deal
