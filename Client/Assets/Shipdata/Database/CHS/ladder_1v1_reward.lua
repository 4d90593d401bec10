local ladder_1v1_reward = 
{
    [1] =
    {
        [1] =
        {
        normal = 1000,
        extra = 0,
        item = 2400
        }
    },
    [2] =
    {
        [2] =
        {
        normal = 800,
        item = 2401
        }
    },
    [3] =
    {
        [3] =
        {
        normal = 700,
        item = 2402
        }
    },
    [4] =
    {
        [4] =
        {
        normal = 600,
        item = 2403
        }
    },
    [5] =
    {
        [5] =
        {
        normal = 500,
        item = 2403
        }
    },
    [6] =
    {
        [6] =
        {
        normal = 400,
        item = 2403
        }
    },
    [7] =
    {
        [7] =
        {
        normal = 380,
        item = 2403
        }
    },
    [8] =
    {
        [8] =
        {
        normal = 360,
        item = 2403
        }
    },
    [9] =
    {
        [9] =
        {
        normal = 340,
        item = 2403
        }
    },
    [10] =
    {
        [10] =
        {
        normal = 320,
        item = 2403
        }
    },
    [11] =
    {
        [20] =
        {
        normal = 300,
        item = 2404
        }
    },
    [21] =
    {
        [25] =
        {
        normal = 280,
        item = 2404
        }
    },
    [26] =
    {
        [30] =
        {
        normal = 260,
        item = 2404
        }
    },
    [31] =
    {
        [35] =
        {
        normal = 240,
        item = 2404
        }
    },
    [36] =
    {
        [40] =
        {
        normal = 220,
        item = 2404
        }
    },
    [41] =
    {
        [45] =
        {
        normal = 200,
        item = 2404
        }
    },
    [46] =
    {
        [50] =
        {
        normal = 190,
        item = 2404
        }
    },
    [51] =
    {
        [60] =
        {
        normal = 180,
        item = 2405
        }
    },
    [61] =
    {
        [70] =
        {
        normal = 170,
        item = 2405
        }
    },
    [71] =
    {
        [80] =
        {
        normal = 160,
        item = 2405
        }
    },
    [81] =
    {
        [90] =
        {
        normal = 150,
        item = 2405
        }
    },
    [91] =
    {
        [100] =
        {
        normal = 140,
        item = 2405
        }
    },
    [101] =
    {
        [200] =
        {
        normal = 130
        }
    },
    [201] =
    {
        [500] =
        {
        normal = 120
        }
    },
    [501] =
    {
        [2000] =
        {
        normal = 110
        }
    },
    [2001] =
    {
        [9999999] =
        {
        }
    }
}
return ladder_1v1_reward
