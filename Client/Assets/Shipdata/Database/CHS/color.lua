local color = 
{
    [1] =
    {
    red = 230,
    green = 10,
    blue = 10
    },
    [2] =
    {
    red = 10,
    green = 10,
    blue = 10
    },
    [3] =
    {
    red = 240,
    green = 240,
    blue = 240
    },
    [4] =
    {
    red = 20,
    green = 240,
    blue = 20
    },
    [5] =
    {
    red = 20,
    green = 60,
    blue = 240
    },
    [6] =
    {
    red = 200,
    green = 20,
    blue = 200
    },
    [7] =
    {
    red = 255,
    green = 140,
    blue = 20
    },
    [8] =
    {
    red = 250,
    green = 30,
    blue = 30
    },
    [9] =
    {
    red = 255,
    green = 140,
    blue = 20
    },
    [10] =
    {
    red = 230,
    green = 230,
    blue = 20
    },
    [11] =
    {
    red = 100,
    green = 240,
    blue = 20
    },
    [12] =
    {
    red = 20,
    green = 240,
    blue = 240
    },
    [13] =
    {
    red = 97,
    green = 178,
    blue = 231
    },
    [14] =
    {
    red = 181,
    green = 66,
    blue = 242
    },
    [15] =
    {
    red = 75,
    green = 65,
    blue = 120
    },
    [16] =
    {
    red = 30,
    green = 120,
    blue = 60
    },
    [17] =
    {
    red = 135,
    green = 175,
    blue = 10
    },
    [18] =
    {
    red = 240,
    green = 230,
    blue = 60
    },
    [19] =
    {
    red = 180,
    green = 8,
    blue = 28
    },
    [20] =
    {
    red = 240,
    green = 240,
    blue = 240
    },
    [21] =
    {
    red = 205,
    green = 205,
    blue = 205
    },
    [22] =
    {
    red = 180,
    green = 180,
    blue = 180
    },
    [23] =
    {
    red = 155,
    green = 155,
    blue = 155
    },
    [24] =
    {
    red = 130,
    green = 130,
    blue = 130
    },
    [25] =
    {
    red = 105,
    green = 105,
    blue = 105
    },
    [26] =
    {
    red = 80,
    green = 80,
    blue = 80
    },
    [27] =
    {
    red = 55,
    green = 55,
    blue = 55
    },
    [28] =
    {
    red = 30,
    green = 30,
    blue = 30
    },
    [29] =
    {
    red = 15,
    green = 15,
    blue = 15
    },
    [30] =
    {
    red = 230,
    green = 230,
    blue = 20
    },
    [31] =
    {
    red = 204,
    green = 124,
    blue = 255
    },
    [32] =
    {
    red = 74,
    green = 187,
    blue = 247
    },
    [33] =
    {
    green = 201,
    blue = 78
    },
    [34] =
    {
    red = 230,
    green = 10,
    blue = 10
    },
    [35] =
    {
    }
}
return color
