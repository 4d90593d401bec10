local escort_event = 
{
    {
        event = {
            1,
            0.1,
        },
        event_name = "货车小幅加速",
        event_num = 1,
    },
    {
        event = {
            1,
            0.25,
        },
        event_name = "货车大幅加速",
        event_num = 1,
    },
    {
        event = {
            2,
            237,
        },
        event_name = "遭遇山贼",
        event_num = -1,
    },
    {
        event = {
            2,
            241,
        },
        event_name = "遭遇马贼",
        event_num = -1,
    },
    {
        event = {
            2,
            240,
        },
        event_name = "遭遇流寇",
        event_num = -1,
    },
    {
        event = {
            3,
            234,
        },
        event_name = "路遇行商",
        event_num = -1,
    },
    {
        event = {
            3,
            236,
        },
        event_name = "路遇镖师",
        event_num = -1,
    },
    {
        event = {
            3,
            235,
        },
        event_name = "路遇游侠",
        event_num = -1,
    },
    {
        event = {
            5,
            0,
            5,
        },
        event_name = "迷雾笼罩",
        event_num = -1,
    },
    {
        event = {
            4,
            238,
        },
        event_name = "天降宝箱",
        event_num = -1,
    },
    {
        event = {
            4,
            239,
        },
        event_name = "林间宝箱",
        event_num = -1,
    },
}
return escort_event
