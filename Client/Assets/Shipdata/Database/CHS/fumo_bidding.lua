local fumo_bidding = 
{
    [8000] =
    {
    itemid = {0},
    currencytype = 0,
    price = 0,
    addmoney = 0,
    time = 0,
    mapid = 6042,
    auctionnumber = 0,
    airwall = 0,
    monsterintegral = 10,
    bidding = 0,
    ceiling = 0,
    premium = 0
    },
    [8001] =
    {
    mapid = 6042,
    monsterintegral = 10
    },
    [8002] =
    {
    mapid = 6042,
    monsterintegral = 10
    },
    [8003] =
    {
    itemid = {{224,10,60,1},{3501,1,20,2},{4592,1,10,3},{4594,1,10,3}},
    currencytype = 6,
    price = 15,
    addmoney = 5,
    time = 10,
    mapid = 6042,
    auctionnumber = 999,
    airwall = 1,
    monsterintegral = 100,
    ceiling = 999999,
    premium = 100
    },
    [8004] =
    {
    mapid = 6042,
    monsterintegral = 10
    },
    [8005] =
    {
    mapid = 6042,
    monsterintegral = 10
    },
    [8006] =
    {
    mapid = 6042,
    monsterintegral = 10
    },
    [8007] =
    {
    mapid = 6042,
    monsterintegral = 10
    },
    [8008] =
    {
    itemid = {{4590,1,70,1},{21202,1,30,1}},
    currencytype = 3,
    price = 50,
    addmoney = 10,
    time = 10,
    mapid = 6042,
    auctionnumber = 999,
    airwall = 2,
    monsterintegral = 200,
    ceiling = 999999,
    premium = 200
    },
    [8009] =
    {
    itemid = {{21203,1,85,2},{21204,1,15,4}},
    currencytype = 3,
    price = 50,
    addmoney = 10,
    time = 10,
    mapid = 6042,
    auctionnumber = 999,
    airwall = 3,
    monsterintegral = 500,
    ceiling = 999999,
    premium = 100
    },
    [8010] =
    {
    mapid = 6042,
    monsterintegral = 10
    },
    [8011] =
    {
    mapid = 6042,
    monsterintegral = 10
    },
    [8012] =
    {
    mapid = 6042,
    monsterintegral = 10
    },
    [8013] =
    {
    mapid = 6042,
    monsterintegral = 10
    },
    [8014] =
    {
    itemid = {{3512,1,25,1},{3502,1,25,1},{26001,1,25,1},{11000,1,25,2}},
    currencytype = 3,
    price = 100,
    addmoney = 10,
    time = 10,
    mapid = 6042,
    auctionnumber = 999,
    airwall = 4,
    monsterintegral = 700,
    ceiling = 999999,
    premium = 200
    },
    [8015] =
    {
    itemid = {{27200,1,95,1},{27201,1,5,18}},
    currencytype = 3,
    price = 500,
    addmoney = 50,
    time = 10,
    mapid = 6042,
    auctionnumber = 999,
    monsterintegral = 1000,
    bidding = 1,
    ceiling = 999999,
    premium = 500
    }
}
return fumo_bidding
