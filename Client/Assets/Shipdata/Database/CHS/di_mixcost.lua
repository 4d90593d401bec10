local di_mixcost = 
{
    [1] =
    {
    di_mixcost = 0
    },
    [2] =
    {
    di_mixcost = 1
    },
    [3] =
    {
    di_mixcost = 2
    },
    [4] =
    {
    di_mixcost = 3
    },
    [5] =
    {
    di_mixcost = 5
    },
    [6] =
    {
    di_mixcost = 10
    },
    [7] =
    {
    di_mixcost = 20
    },
    [8] =
    {
    di_mixcost = 40
    },
    [9] =
    {
    di_mixcost = 80
    },
    [10] =
    {
    di_mixcost = 160
    },
    [11] =
    {
    di_mixcost = 256
    },
    [12] =
    {
    di_mixcost = 512
    },
    [13] =
    {
    di_mixcost = 1024
    },
    [14] =
    {
    di_mixcost = 2048
    },
    [15] =
    {
    di_mixcost = 4096
    },
    [16] =
    {
    di_mixcost = 8192
    },
    [17] =
    {
    di_mixcost = 16384
    },
    [18] =
    {
    di_mixcost = 32768
    },
    [19] =
    {
    di_mixcost = 65536
    },
    [20] =
    {
    di_mixcost = 131072
    }
}
return di_mixcost
