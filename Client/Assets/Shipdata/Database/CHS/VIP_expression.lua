local VIP_expression = 
{
    [1] =
    {
    VIP_LEVEL = 3,
    expression = "#51"
    },
    [2] =
    {
    VIP_LEVEL = 3,
    expression = "#52"
    },
    [3] =
    {
    VIP_LEVEL = 3,
    expression = "#53"
    },
    [4] =
    {
    VIP_LEVEL = 3,
    expression = "#54"
    },
    [5] =
    {
    VIP_LEVEL = 3,
    expression = "#56"
    },
    [6] =
    {
    VIP_LEVEL = 3,
    expression = "#57"
    },
    [7] =
    {
    VIP_LEVEL = 3,
    expression = "#58"
    },
    [8] =
    {
    VIP_LEVEL = 3,
    expression = "#59"
    },
    [9] =
    {
    VIP_LEVEL = 3,
    expression = "#60"
    },
    [10] =
    {
    VIP_LEVEL = 8,
    expression = "&16"
    },
    [11] =
    {
    VIP_LEVEL = 8,
    expression = "&17"
    },
    [12] =
    {
    VIP_LEVEL = 8,
    expression = "&18"
    },
    [13] =
    {
    VIP_LEVEL = 8,
    expression = "&19"
    },
    [14] =
    {
    VIP_LEVEL = 8,
    expression = "&20"
    },
    [15] =
    {
    VIP_LEVEL = 8,
    expression = "&21"
    },
    [16] =
    {
    VIP_LEVEL = 8,
    expression = "&22"
    },
    [17] =
    {
    VIP_LEVEL = 8,
    expression = "&23"
    },
    [18] =
    {
    VIP_LEVEL = 8,
    expression = "&24"
    },
    [19] =
    {
    VIP_LEVEL = 8,
    expression = "&25"
    }
}
return VIP_expression
