local Gorgeous = 
{
    [0] =
    {
    unmber_G = 0,
    Model_G = 1,
    effects_G = 1,
    modelY = 0,
    Skill = {}
    },
    [1] =
    {
    unmber_G = 32,
    Model_G = 1,
    effects_G = 1,
    Skill = {3505,3515,3525}
    },
    [2] =
    {
    unmber_G = 68,
    Model_G = 2,
    effects_G = 1,
    Skill = {3506,3516,3526,3500,3535}
    },
    [3] =
    {
    unmber_G = 136,
    Model_G = 3,
    effects_G = 0.8,
    modelY = -460,
    Skill = {3507,3517,3527,3500,3536}
    },
    [4] =
    {
    unmber_G = 272,
    Model_G = 4,
    effects_G = 0.7,
    modelY = -420,
    Skill = {3508,3518,3528,3500,3501,3537}
    },
    [5] =
    {
    unmber_G = 544,
    Model_G = 5,
    effects_G = 0.7,
    modelY = -280,
    Skill = {3509,3519,3529,3500,3501,3538}
    },
    [6] =
    {
    unmber_G = 1088,
    Model_G = 5,
    effects_G = 0.7,
    modelY = -280,
    Skill = {3510,3520,3530,3500,3501,3503,3539}
    },
    [7] =
    {
    unmber_G = 2304,
    Model_G = 5,
    effects_G = 0.7,
    modelY = -280,
    Skill = {3511,3521,3531,3500,3501,3503,3540}
    },
    [8] =
    {
    unmber_G = 4864,
    Model_G = 5,
    effects_G = 0.7,
    modelY = -280,
    Skill = {3512,3522,3532,3500,3501,3503,3502,3541}
    },
    [9] =
    {
    unmber_G = 10240,
    Model_G = 5,
    effects_G = 0.7,
    modelY = -280,
    Skill = {3513,3523,3533,3500,3501,3503,3502,3542}
    },
    [10] =
    {
    unmber_G = 16384,
    Model_G = 5,
    effects_G = 0.7,
    modelY = -280,
    Skill = {3514,3524,3534,3500,3501,3503,3502,3504,3543}
    },
    [11] =
    {
    unmber_G = 20480,
    Model_G = 5,
    effects_G = 0.7,
    modelY = -280,
    Skill = {3514,3524,3534,3500,3501,3503,3502,3504,3544}
    }
}
return Gorgeous
