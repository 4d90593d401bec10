local petAvatareffect = 
{
    [0] =
    {
    effect = "0",
    scale = 0.7
    },
    [1] =
    {
    effect = "ring_27",
    scale = 0.7
    },
    [2] =
    {
    effect = "ring_22",
    scale = 0.7
    },
    [3] =
    {
    effect = "ring_23",
    scale = 0.7
    },
    [4] =
    {
    effect = "ring_23",
    scale = 0.7
    },
    [5] =
    {
    effect = "ring_24",
    scale = 0.7
    },
    [6] =
    {
    effect = "ring_24",
    scale = 0.7
    },
    [7] =
    {
    effect = "ring_25",
    scale = 0.7
    },
    [8] =
    {
    effect = "ring_25",
    scale = 0.7
    },
    [9] =
    {
    effect = "ring_26",
    scale = 0.7
    },
    [10] =
    {
    effect = "ring_26",
    scale = 0.7
    }
}
return petAvatareffect
