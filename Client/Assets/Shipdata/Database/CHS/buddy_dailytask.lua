local buddy_dailytask = 
{
    {
        active = 20,
        describe = "完成一次好友组队副本",
        num = 1,
        sort = 2,
        useParam1 = 1,
        useParam2 = 1006,
        useType = 3,
    },
    {
        active = 30,
        describe = "与好友组队完成三次副本",
        num = 3,
        sort = 1,
        useParam1 = 1,
        useType = 3,
    },
    [5] = {
        active = 10,
        describe = "赠送好友五次体力",
        num = 5,
        sort = 10,
        useType = 1,
    },
    [8] = {
        active = 20,
        describe = "参加一次好友团活动",
        num = 1,
        sort = 5,
        useType = 8,
    },
    [9] = {
        active = 10,
        describe = "与好友组队挑战一次首领",
        num = 1,
        sort = 6,
        useParam1 = 1,
        useParam2 = 1001,
        useType = 3,
    },
    [13] = {
        active = 20,
        describe = "累计在线十分钟",
        num = 1,
        sort = 3,
        useParam1 = 600,
        useType = 9,
    },
}
return buddy_dailytask
