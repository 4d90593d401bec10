local monstergroup = 
{
    [1] =
    {
        [4000] =
        {
        weight = 10000,
        min = 1,
        max = 1,
        need_broadcast = 0,
        callType = 1
        },
        [4001] =
        {
        weight = 10000,
        min = 1,
        max = 1,
        callType = 1
        },
        [4002] =
        {
        weight = 10000,
        min = 1,
        max = 1,
        callType = 1
        },
        [4003] =
        {
        weight = 10000,
        min = 1,
        max = 1,
        callType = 1
        },
        [4004] =
        {
        weight = 10000,
        min = 1,
        max = 1,
        callType = 1
        },
        [4015] =
        {
        weight = 100,
        min = 1,
        max = 1,
        need_broadcast = 1,
        callType = 1
        },
        [4016] =
        {
        weight = 100,
        min = 1,
        max = 1,
        need_broadcast = 1,
        callType = 1
        },
        [4017] =
        {
        weight = 100,
        min = 1,
        max = 1,
        need_broadcast = 1,
        callType = 1
        },
        [4018] =
        {
        weight = 100,
        min = 1,
        max = 1,
        need_broadcast = 1,
        callType = 1
        },
        [4019] =
        {
        weight = 100,
        min = 1,
        max = 1,
        need_broadcast = 1,
        callType = 1
        }
    },
    [2] =
    {
        [4005] =
        {
        weight = 10000,
        min = 1,
        max = 1,
        callType = 1
        },
        [4006] =
        {
        weight = 10000,
        min = 1,
        max = 1,
        callType = 1
        },
        [4007] =
        {
        weight = 10000,
        min = 1,
        max = 1,
        callType = 1
        },
        [4008] =
        {
        weight = 10000,
        min = 1,
        max = 1,
        callType = 1
        },
        [4009] =
        {
        weight = 10000,
        min = 1,
        max = 1,
        callType = 1
        },
        [4020] =
        {
        weight = 100,
        min = 1,
        max = 1,
        need_broadcast = 1,
        callType = 1
        },
        [4021] =
        {
        weight = 100,
        min = 1,
        max = 1,
        need_broadcast = 1,
        callType = 1
        },
        [4022] =
        {
        weight = 100,
        min = 1,
        max = 1,
        need_broadcast = 1,
        callType = 1
        },
        [4023] =
        {
        weight = 100,
        min = 1,
        max = 1,
        need_broadcast = 1,
        callType = 1
        },
        [4024] =
        {
        weight = 100,
        min = 1,
        max = 1,
        need_broadcast = 1,
        callType = 1
        }
    },
    [3] =
    {
        [4010] =
        {
        weight = 10000,
        min = 1,
        max = 1,
        callType = 1
        },
        [4011] =
        {
        weight = 10000,
        min = 1,
        max = 1,
        callType = 1
        },
        [4012] =
        {
        weight = 10000,
        min = 1,
        max = 1,
        callType = 1
        },
        [4013] =
        {
        weight = 10000,
        min = 1,
        max = 1,
        callType = 1
        },
        [4014] =
        {
        weight = 10000,
        min = 1,
        max = 1,
        callType = 1
        },
        [4025] =
        {
        weight = 100,
        min = 1,
        max = 1,
        need_broadcast = 1,
        callType = 1
        },
        [4026] =
        {
        weight = 100,
        min = 1,
        max = 1,
        need_broadcast = 1,
        callType = 1
        },
        [4027] =
        {
        weight = 100,
        min = 1,
        max = 1,
        need_broadcast = 1,
        callType = 1
        },
        [4028] =
        {
        weight = 100,
        min = 1,
        max = 1,
        need_broadcast = 1,
        callType = 1
        },
        [4029] =
        {
        weight = 100,
        min = 1,
        max = 1,
        need_broadcast = 1,
        callType = 1
        }
    },
    [4] =
    {
        [4015] =
        {
        weight = 10000,
        min = 1,
        max = 1,
        need_broadcast = 1,
        callType = 1
        },
        [4016] =
        {
        weight = 10000,
        min = 1,
        max = 1,
        need_broadcast = 1,
        callType = 1
        },
        [4017] =
        {
        weight = 10000,
        min = 1,
        max = 1,
        need_broadcast = 1,
        callType = 1
        },
        [4018] =
        {
        weight = 10000,
        min = 1,
        max = 1,
        need_broadcast = 1,
        callType = 1
        },
        [4019] =
        {
        weight = 10000,
        min = 1,
        max = 1,
        need_broadcast = 1,
        callType = 1
        }
    },
    [5] =
    {
        [4020] =
        {
        weight = 10000,
        min = 1,
        max = 1,
        need_broadcast = 1,
        callType = 1
        },
        [4021] =
        {
        weight = 10000,
        min = 1,
        max = 1,
        need_broadcast = 1,
        callType = 1
        },
        [4022] =
        {
        weight = 10000,
        min = 1,
        max = 1,
        need_broadcast = 1,
        callType = 1
        },
        [4023] =
        {
        weight = 10000,
        min = 1,
        max = 1,
        need_broadcast = 1,
        callType = 1
        },
        [4024] =
        {
        weight = 10000,
        min = 1,
        max = 1,
        need_broadcast = 1,
        callType = 1
        }
    },
    [6] =
    {
        [4025] =
        {
        weight = 10000,
        min = 1,
        max = 1,
        need_broadcast = 1,
        callType = 1
        },
        [4026] =
        {
        weight = 10000,
        min = 1,
        max = 1,
        need_broadcast = 1,
        callType = 1
        },
        [4027] =
        {
        weight = 10000,
        min = 1,
        max = 1,
        need_broadcast = 1,
        callType = 1
        },
        [4028] =
        {
        weight = 10000,
        min = 1,
        max = 1,
        need_broadcast = 1,
        callType = 1
        },
        [4029] =
        {
        weight = 100,
        min = 1,
        max = 1,
        need_broadcast = 1,
        callType = 1
        }
    },
    [7] =
    {
        [2600] =
        {
        weight = 10000,
        min = 1,
        max = 1,
        need_broadcast = 1,
        callType = 2
        }
    },
    [8] =
    {
        [2601] =
        {
        weight = 10000,
        min = 1,
        max = 1,
        callType = 2
        }
    },
    [9] =
    {
        [7024] =
        {
        weight = 10000,
        min = 1,
        max = 1,
        callType = 2
        }
    },
    [10] =
    {
        [7025] =
        {
        weight = 10000,
        min = 1,
        max = 1,
        callType = 2
        }
    },
}
return monstergroup
