local openbag = 
{
    [1] =
    {
    needlevel = 25,
    needgold = {100,1000}
    },
    [2] =
    {
    needlevel = 25,
    needgold = {100,1000}
    },
    [3] =
    {
    needlevel = 25,
    needgold = {100,1000}
    },
    [4] =
    {
    needlevel = 25,
    needgold = {100,1000}
    },
    [5] =
    {
    needlevel = 25,
    needgold = {100,1000}
    },
    [6] =
    {
    needlevel = 25,
    needgold = {100,1000}
    },
    [7] =
    {
    needlevel = 25,
    needgold = {100,1000}
    },
    [8] =
    {
    needlevel = 25,
    needgold = {100,1000}
    },
    [9] =
    {
    needlevel = 25,
    needgold = {100,1000}
    },
    [10] =
    {
    needlevel = 25,
    needgold = {100,1000}
    },
    [11] =
    {
    needlevel = 35,
    needgold = {100,1000}
    },
    [12] =
    {
    needlevel = 35,
    needgold = {100,1000}
    },
    [13] =
    {
    needlevel = 35,
    needgold = {100,1000}
    },
    [14] =
    {
    needlevel = 35,
    needgold = {100,1000}
    },
    [15] =
    {
    needlevel = 35,
    needgold = {100,1000}
    },
    [16] =
    {
    needlevel = 35,
    needgold = {100,1000}
    },
    [17] =
    {
    needlevel = 35,
    needgold = {100,1000}
    },
    [18] =
    {
    needlevel = 35,
    needgold = {100,1000}
    },
    [19] =
    {
    needlevel = 35,
    needgold = {100,1000}
    },
    [20] =
    {
    needlevel = 35,
    needgold = {100,1000}
    },
    [21] =
    {
    needlevel = 45,
    needgold = {100,10000}
    },
    [22] =
    {
    needlevel = 45,
    needgold = {100,10000}
    },
    [23] =
    {
    needlevel = 45,
    needgold = {100,10000}
    },
    [24] =
    {
    needlevel = 45,
    needgold = {100,10000}
    },
    [25] =
    {
    needlevel = 45,
    needgold = {100,10000}
    },
    [26] =
    {
    needlevel = 45,
    needgold = {100,100000}
    },
    [27] =
    {
    needlevel = 45,
    needgold = {100,100000}
    },
    [28] =
    {
    needlevel = 45,
    needgold = {100,100000}
    },
    [29] =
    {
    needlevel = 45,
    needgold = {100,100000}
    },
    [30] =
    {
    needlevel = 45,
    needgold = {100,100000}
    },
    [31] =
    {
    needlevel = 50,
    needgold = {100,100000}
    },
    [32] =
    {
    needlevel = 50,
    needgold = {100,100000}
    },
    [33] =
    {
    needlevel = 50,
    needgold = {100,100000}
    },
    [34] =
    {
    needlevel = 50,
    needgold = {100,100000}
    },
    [35] =
    {
    needlevel = 50,
    needgold = {100,100000}
    },
    [36] =
    {
    needlevel = 50,
    needgold = {100,1000000}
    },
    [37] =
    {
    needlevel = 50,
    needgold = {100,1000000}
    },
    [38] =
    {
    needlevel = 50,
    needgold = {100,1000000}
    },
    [39] =
    {
    needlevel = 50,
    needgold = {100,1000000}
    },
    [40] =
    {
    needlevel = 50,
    needgold = {100,1000000}
    },
    [41] =
    {
    needlevel = 55,
    needgold = {103,5}
    },
    [42] =
    {
    needlevel = 55,
    needgold = {103,5}
    },
    [43] =
    {
    needlevel = 55,
    needgold = {103,5}
    },
    [44] =
    {
    needlevel = 55,
    needgold = {103,5}
    },
    [45] =
    {
    needlevel = 55,
    needgold = {103,5}
    },
    [46] =
    {
    needlevel = 55,
    needgold = {103,15}
    },
    [47] =
    {
    needlevel = 55,
    needgold = {103,15}
    },
    [48] =
    {
    needlevel = 55,
    needgold = {103,15}
    },
    [49] =
    {
    needlevel = 55,
    needgold = {103,15}
    },
    [50] =
    {
    needlevel = 55,
    needgold = {103,15}
    },
    [51] =
    {
    needlevel = 55,
    needgold = {103,30}
    },
    [52] =
    {
    needlevel = 55,
    needgold = {103,30}
    },
    [53] =
    {
    needlevel = 55,
    needgold = {103,30}
    },
    [54] =
    {
    needlevel = 55,
    needgold = {103,30}
    },
    [55] =
    {
    needlevel = 55,
    needgold = {103,30}
    },
    [56] =
    {
    needlevel = 55,
    needgold = {103,50}
    },
    [57] =
    {
    needlevel = 55,
    needgold = {103,50}
    },
    [58] =
    {
    needlevel = 55,
    needgold = {103,50}
    },
    [59] =
    {
    needlevel = 55,
    needgold = {103,50}
    },
    [60] =
    {
    needlevel = 55,
    needgold = {103,50}
    }
}
return openbag
