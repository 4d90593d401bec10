local npcstore = 
{
    [1] =
    {
        [31002] =
        {
        id = 1,
        quality = 1,
        itemprice = 60,
        pricetype = 100,
        number_d = -1,
        type = 0,
        level = 0
        },
        [31003] =
        {
        id = 2,
        quality = 1,
        itemprice = 300,
        pricetype = 100,
        number_d = -1
        },
        [31004] =
        {
        id = 3,
        quality = 1,
        itemprice = 400,
        pricetype = 100,
        number_d = -1
        },
        [31005] =
        {
        id = 4,
        quality = 1,
        itemprice = 550,
        pricetype = 100,
        number_d = -1
        },
        [31006] =
        {
        id = 5,
        quality = 1,
        itemprice = 1200,
        pricetype = 100,
        number_d = -1
        },
        [31007] =
        {
        id = 6,
        quality = 1,
        itemprice = 1450,
        pricetype = 100,
        number_d = -1
        },
        [31008] =
        {
        id = 7,
        quality = 1,
        itemprice = 1650,
        pricetype = 100,
        number_d = -1
        },
        [31009] =
        {
        id = 8,
        quality = 1,
        itemprice = 2600,
        pricetype = 100,
        number_d = -1
        },
        [31010] =
        {
        id = 9,
        quality = 1,
        itemprice = 3250,
        pricetype = 100,
        number_d = -1
        },
        [31011] =
        {
        id = 10,
        quality = 1,
        itemprice = 5500,
        pricetype = 100,
        number_d = -1
        },
        [31012] =
        {
        id = 11,
        quality = 1,
        itemprice = 8500,
        pricetype = 100,
        number_d = -1
        },
        [31013] =
        {
        id = 12,
        quality = 1,
        itemprice = 13500,
        pricetype = 100,
        number_d = -1
        },
        [31014] =
        {
        id = 13,
        quality = 1,
        itemprice = 20500,
        pricetype = 100,
        number_d = -1
        }
    },
    [10] =
    {
        [1180] =
        {
        id = 1,
        itemprice = 20000,
        pricetype = 100,
        number_d = -1
        },
        [1181] =
        {
        id = 2,
        itemprice = 20000,
        pricetype = 100,
        number_d = -1
        },
        [1182] =
        {
        id = 3,
        itemprice = 20000,
        pricetype = 100,
        number_d = -1
        },
        [1183] =
        {
        id = 4,
        itemprice = 20000,
        pricetype = 100,
        number_d = -1
        },
        [1184] =
        {
        id = 5,
        itemprice = 20000,
        pricetype = 100,
        number_d = -1
        }
    }
}
return npcstore
