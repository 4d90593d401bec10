local petfairy_point = 
{
    [1] =
    {
    enhan_point = {1,2,4,8,20},
    reborn_point = {2,4,8,16,40},
    enhance_material = {},
    reborn_material = {}
    },
    [2] =
    {
    enhan_point = {2,4,8,16,40},
    reborn_point = {4,8,16,32,80},
    enhance_material = {},
    reborn_material = {}
    },
    [3] =
    {
    enhan_point = {2,4,8,16,40},
    reborn_point = {4,8,16,32,80},
    enhance_material = {},
    reborn_material = {}
    },
    [4] =
    {
    enhan_point = {2,4,8,16,40},
    reborn_point = {4,8,16,32,80},
    enhance_material = {},
    reborn_material = {}
    },
    [5] =
    {
    enhan_point = {2,4,8,16,40},
    reborn_point = {4,8,16,32,80},
    enhance_material = {},
    reborn_material = {}
    },
    [6] =
    {
    enhan_point = {4,8,16,32,80},
    reborn_point = {8,16,32,64,160},
    enhance_material = {},
    reborn_material = {}
    },
    [7] =
    {
    enhan_point = {4,8,16,32,80},
    reborn_point = {8,16,32,64,160},
    enhance_material = {},
    reborn_material = {}
    },
    [8] =
    {
    enhan_point = {4,8,16,32,80},
    reborn_point = {8,16,32,64,160},
    enhance_material = {},
    reborn_material = {}
    },
    [9] =
    {
    enhan_point = {4,8,16,32,80},
    reborn_point = {8,16,32,64,160},
    enhance_material = {},
    reborn_material = {}
    },
    [10] =
    {
    enhan_point = {4,8,16,32,80},
    reborn_point = {8,16,32,64,160},
    enhance_material = {},
    reborn_material = {}
    },
    [11] =
    {
    order = 1,
    brkthrough = 1,
    enhan_point = {106,212,424,848,2120},
    reborn_point = {212,424,848,1696,4240},
    enhance_material = {{11000,1}},
    reborn_material = {{11010,1}}
    },
    [12] =
    {
    enhan_point = {6,12,24,48,120},
    reborn_point = {12,24,48,96,240},
    enhance_material = {},
    reborn_material = {}
    },
    [13] =
    {
    enhan_point = {6,12,24,48,120},
    reborn_point = {12,24,48,96,240},
    enhance_material = {},
    reborn_material = {}
    },
    [14] =
    {
    enhan_point = {6,12,24,48,120},
    reborn_point = {12,24,48,96,240},
    enhance_material = {},
    reborn_material = {}
    },
    [15] =
    {
    enhan_point = {6,12,24,48,120},
    reborn_point = {12,24,48,96,240},
    enhance_material = {},
    reborn_material = {}
    },
    [16] =
    {
    enhan_point = {6,12,24,48,120},
    reborn_point = {12,24,48,96,240},
    enhance_material = {},
    reborn_material = {}
    },
    [17] =
    {
    enhan_point = {6,12,24,48,120},
    reborn_point = {12,24,48,96,240},
    enhance_material = {},
    reborn_material = {}
    },
    [18] =
    {
    enhan_point = {6,12,24,48,120},
    reborn_point = {12,24,48,96,240},
    enhance_material = {},
    reborn_material = {}
    },
    [19] =
    {
    enhan_point = {6,12,24,48,120},
    reborn_point = {12,24,48,96,240},
    enhance_material = {},
    reborn_material = {}
    },
    [20] =
    {
    enhan_point = {6,12,24,48,120},
    reborn_point = {12,24,48,96,240},
    enhance_material = {},
    reborn_material = {}
    },
    [21] =
    {
    enhan_point = {6,12,24,48,120},
    reborn_point = {12,24,48,96,240},
    enhance_material = {},
    reborn_material = {}
    },
    [22] =
    {
    order = 1,
    brkthrough = 1,
    enhan_point = {208,416,832,1664,4160},
    reborn_point = {416,832,1664,3328,8320},
    enhance_material = {{11000,2}},
    reborn_material = {{11010,2}}
    },
    [23] =
    {
    enhan_point = {8,16,32,64,160},
    reborn_point = {16,32,64,128,320},
    enhance_material = {},
    reborn_material = {}
    },
    [24] =
    {
    enhan_point = {8,16,32,64,160},
    reborn_point = {16,32,64,128,320},
    enhance_material = {},
    reborn_material = {}
    },
    [25] =
    {
    enhan_point = {8,16,32,64,160},
    reborn_point = {16,32,64,128,320},
    enhance_material = {},
    reborn_material = {}
    },
    [26] =
    {
    enhan_point = {8,16,32,64,160},
    reborn_point = {16,32,64,128,320},
    enhance_material = {},
    reborn_material = {}
    },
    [27] =
    {
    enhan_point = {8,16,32,64,160},
    reborn_point = {16,32,64,128,320},
    enhance_material = {},
    reborn_material = {}
    },
    [28] =
    {
    enhan_point = {8,16,32,64,160},
    reborn_point = {16,32,64,128,320},
    enhance_material = {},
    reborn_material = {}
    },
    [29] =
    {
    enhan_point = {8,16,32,64,160},
    reborn_point = {16,32,64,128,320},
    enhance_material = {},
    reborn_material = {}
    },
    [30] =
    {
    enhan_point = {8,16,32,64,160},
    reborn_point = {16,32,64,128,320},
    enhance_material = {},
    reborn_material = {}
    },
    [31] =
    {
    enhan_point = {8,16,32,64,160},
    reborn_point = {16,32,64,128,320},
    enhance_material = {},
    reborn_material = {}
    },
    [32] =
    {
    enhan_point = {8,16,32,64,160},
    reborn_point = {16,32,64,128,320},
    enhance_material = {},
    reborn_material = {}
    },
    [33] =
    {
    order = 1,
    brkthrough = 1,
    enhan_point = {310,620,1240,2480,6200},
    reborn_point = {620,1240,2480,4960,12400},
    enhance_material = {{11000,3}},
    reborn_material = {{11010,3}}
    },
    [34] =
    {
    enhan_point = {10,20,40,80,200},
    reborn_point = {20,40,80,160,400},
    enhance_material = {},
    reborn_material = {}
    },
    [35] =
    {
    enhan_point = {10,20,40,80,200},
    reborn_point = {20,40,80,160,400},
    enhance_material = {},
    reborn_material = {}
    },
    [36] =
    {
    enhan_point = {10,20,40,80,200},
    reborn_point = {20,40,80,160,400},
    enhance_material = {},
    reborn_material = {}
    },
    [37] =
    {
    enhan_point = {10,20,40,80,200},
    reborn_point = {20,40,80,160,400},
    enhance_material = {},
    reborn_material = {}
    },
    [38] =
    {
    enhan_point = {10,20,40,80,200},
    reborn_point = {20,40,80,160,400},
    enhance_material = {},
    reborn_material = {}
    },
    [39] =
    {
    enhan_point = {10,20,40,80,200},
    reborn_point = {20,40,80,160,400},
    enhance_material = {},
    reborn_material = {}
    },
    [40] =
    {
    enhan_point = {10,20,40,80,200},
    reborn_point = {20,40,80,160,400},
    enhance_material = {},
    reborn_material = {}
    },
    [41] =
    {
    enhan_point = {10,20,40,80,200},
    reborn_point = {20,40,80,160,400},
    enhance_material = {},
    reborn_material = {}
    },
    [42] =
    {
    enhan_point = {10,20,40,80,200},
    reborn_point = {20,40,80,160,400},
    enhance_material = {},
    reborn_material = {}
    },
    [43] =
    {
    enhan_point = {10,20,40,80,200},
    reborn_point = {20,40,80,160,400},
    enhance_material = {},
    reborn_material = {}
    },
    [44] =
    {
    order = 1,
    brkthrough = 1,
    enhan_point = {412,824,1648,3296,8240},
    reborn_point = {824,1648,3296,6592,16480},
    enhance_material = {{11000,4}},
    reborn_material = {{11010,4}}
    },
    [45] =
    {
    enhan_point = {12,24,48,96,240},
    reborn_point = {24,48,96,192,480},
    enhance_material = {},
    reborn_material = {}
    },
    [46] =
    {
    enhan_point = {12,24,48,96,240},
    reborn_point = {24,48,96,192,480},
    enhance_material = {},
    reborn_material = {}
    },
    [47] =
    {
    enhan_point = {12,24,48,96,240},
    reborn_point = {24,48,96,192,480},
    enhance_material = {},
    reborn_material = {}
    },
    [48] =
    {
    enhan_point = {12,24,48,96,240},
    reborn_point = {24,48,96,192,480},
    enhance_material = {},
    reborn_material = {}
    },
    [49] =
    {
    enhan_point = {12,24,48,96,240},
    reborn_point = {24,48,96,192,480},
    enhance_material = {},
    reborn_material = {}
    },
    [50] =
    {
    enhan_point = {12,24,48,96,240},
    reborn_point = {24,48,96,192,480},
    enhance_material = {},
    reborn_material = {}
    },
    [51] =
    {
    enhan_point = {12,24,48,96,240},
    reborn_point = {24,48,96,192,480},
    enhance_material = {},
    reborn_material = {}
    },
    [52] =
    {
    enhan_point = {12,24,48,96,240},
    reborn_point = {24,48,96,192,480},
    enhance_material = {},
    reborn_material = {}
    },
    [53] =
    {
    enhan_point = {12,24,48,96,240},
    reborn_point = {24,48,96,192,480},
    enhance_material = {},
    reborn_material = {}
    },
    [54] =
    {
    enhan_point = {12,24,48,96,240},
    reborn_point = {24,48,96,192,480},
    enhance_material = {},
    reborn_material = {}
    },
    [55] =
    {
    order = 1,
    brkthrough = 1,
    enhan_point = {22,44,88,196,440},
    reborn_point = {1044,2088,4176,8352,20880},
    enhance_material = {{11000,5}},
    reborn_material = {{11010,5}}
    }
}
return petfairy_point
