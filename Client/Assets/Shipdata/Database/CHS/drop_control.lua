local drop_control = 
{
    [1] =
    {
    trigger_cycle = 1,
    server_limits = 0,
    personal_limits = 10,
    drop_cd = 0
    },
    [2] =
    {
    trigger_cycle = 1,
    server_limits = 10,
    personal_limits = 5
    },
    [3] =
    {
    trigger_cycle = 2,
    personal_limits = 10
    },
    [4] =
    {
    trigger_cycle = 2,
    server_limits = 10,
    personal_limits = 5
    },
    [5] =
    {
    trigger_cycle = 3,
    personal_limits = 10
    },
    [6] =
    {
    trigger_cycle = 3,
    server_limits = 10,
    personal_limits = 5
    },
    [3200] =
    {
    trigger_cycle = 1,
    personal_limits = 18
    },
    [3500] =
    {
    trigger_cycle = 1,
    server_limits = 15,
    personal_limits = 10,
    drop_cd = 3600
    },
    [4400] =
    {
    trigger_cycle = 1,
    server_limits = 10,
    personal_limits = 1,
    drop_cd = 3600
    },
    [4401] =
    {
    trigger_cycle = 1,
    server_limits = 10,
    personal_limits = 1,
    drop_cd = 3600
    },
    [4410] =
    {
    trigger_cycle = 1,
    server_limits = 10,
    personal_limits = 1,
    drop_cd = 3600
    },
    [4411] =
    {
    trigger_cycle = 1,
    server_limits = 10,
    personal_limits = 1,
    drop_cd = 3600
    },
    [4420] =
    {
    trigger_cycle = 1,
    server_limits = 10,
    personal_limits = 1,
    drop_cd = 3600
    },
    [4421] =
    {
    trigger_cycle = 1,
    server_limits = 10,
    personal_limits = 1,
    drop_cd = 3600
    },
    [4430] =
    {
    trigger_cycle = 1,
    server_limits = 10,
    personal_limits = 1,
    drop_cd = 3600
    },
    [4431] =
    {
    trigger_cycle = 1,
    server_limits = 10,
    personal_limits = 1,
    drop_cd = 3600
    },
    [4440] =
    {
    trigger_cycle = 1,
    server_limits = 10,
    personal_limits = 1,
    drop_cd = 3600
    },
    [4441] =
    {
    trigger_cycle = 1,
    server_limits = 10,
    personal_limits = 1,
    drop_cd = 3600
    },
    [4450] =
    {
    trigger_cycle = 1,
    server_limits = 10,
    personal_limits = 1,
    drop_cd = 3600
    },
    [4451] =
    {
    trigger_cycle = 1,
    server_limits = 10,
    personal_limits = 1,
    drop_cd = 3600
    },
    [4500] =
    {
    trigger_cycle = 1,
    server_limits = 10,
    personal_limits = 1,
    drop_cd = 3600
    },
    [4501] =
    {
    trigger_cycle = 1,
    server_limits = 10,
    personal_limits = 1,
    drop_cd = 3600
    },
    [4510] =
    {
    trigger_cycle = 1,
    server_limits = 10,
    personal_limits = 1,
    drop_cd = 3600
    },
    [4511] =
    {
    trigger_cycle = 1,
    server_limits = 10,
    personal_limits = 1,
    drop_cd = 3600
    },
    [4520] =
    {
    trigger_cycle = 1,
    server_limits = 10,
    personal_limits = 1,
    drop_cd = 3600
    },
    [4521] =
    {
    trigger_cycle = 1,
    server_limits = 10,
    personal_limits = 1,
    drop_cd = 3600
    },
    [4530] =
    {
    trigger_cycle = 1,
    server_limits = 10,
    personal_limits = 1,
    drop_cd = 3600
    },
    [4531] =
    {
    trigger_cycle = 1,
    server_limits = 10,
    personal_limits = 1,
    drop_cd = 3600
    },
    [4540] =
    {
    trigger_cycle = 1,
    server_limits = 10,
    personal_limits = 1,
    drop_cd = 3600
    },
    [4541] =
    {
    trigger_cycle = 1,
    server_limits = 10,
    personal_limits = 1,
    drop_cd = 3600
    },
    [4550] =
    {
    trigger_cycle = 1,
    server_limits = 10,
    personal_limits = 1,
    drop_cd = 3600
    },
    [4551] =
    {
    trigger_cycle = 1,
    server_limits = 10,
    personal_limits = 1,
    drop_cd = 3600
    },
    [4590] =
    {
    trigger_cycle = 1,
    personal_limits = 2
    },
    [11000] =
    {
    trigger_cycle = 1,
    server_limits = 10,
    personal_limits = 1,
    drop_cd = 3600
    },
    [11010] =
    {
    trigger_cycle = 1,
    server_limits = 10,
    personal_limits = 1,
    drop_cd = 3600
    },
    [19999] =
    {
    trigger_cycle = 1,
    personal_limits = 100,
    drop_cd = 10
    }
}
return drop_control
