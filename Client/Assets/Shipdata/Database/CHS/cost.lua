local cost = 
{
    [1] =
    {
    itemid = 4300,
    number = 1,
    InternalPurchase = 0,
    diamond = 300,
    bind_diamond = -1,
    use_integral = -1,
    limit_buy = 0,
    buy_reset = 0,
    coinUseCode = 10021,
    ItemSourceCode = 35
    },
    [2] =
    {
    itemid = 750,
    number = 1,
    InternalPurchase = 0,
    diamond = 10,
    use_integral = -1,
    limit_buy = 0,
    buy_reset = 0,
    coinUseCode = 10029,
    ItemSourceCode = 47
    },
    [3] =
    {
    itemid = 751,
    number = 1,
    InternalPurchase = 0,
    diamond = 10,
    use_integral = -1,
    limit_buy = 0,
    buy_reset = 0,
    coinUseCode = 10029,
    ItemSourceCode = 47
    },
    [4] =
    {
    itemid = 752,
    number = 1,
    InternalPurchase = 0,
    diamond = 30,
    use_integral = -1,
    limit_buy = 0,
    buy_reset = 0,
    coinUseCode = 10029,
    ItemSourceCode = 47
    },
    [5] =
    {
    itemid = 753,
    number = 1,
    InternalPurchase = 0,
    diamond = 50,
    use_integral = -1,
    limit_buy = 0,
    buy_reset = 0,
    coinUseCode = 10029,
    ItemSourceCode = 47
    },
    [6] =
    {
    itemid = 754,
    number = 1,
    InternalPurchase = 0,
    diamond = 10,
    use_integral = -1,
    limit_buy = 0,
    buy_reset = 0,
    coinUseCode = 10029,
    ItemSourceCode = 47
    },
    [7] =
    {
    itemid = 755,
    number = 1,
    InternalPurchase = 0,
    diamond = 10,
    use_integral = -1,
    limit_buy = 0,
    buy_reset = 0,
    coinUseCode = 10029,
    ItemSourceCode = 47
    },
    [8] =
    {
    itemid = 756,
    number = 1,
    InternalPurchase = 0,
    diamond = 50,
    use_integral = -1,
    limit_buy = 0,
    buy_reset = 0,
    coinUseCode = 10029,
    ItemSourceCode = 47
    }
}
return cost
