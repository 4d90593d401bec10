local itemCDandCount = 
{
    [1] =
    {
    value = 10
    },
    [2] =
    {
    value = 10
    },
    [3] =
    {
    value = 10
    },
    [4] =
    {
    value = 10
    },
    [5] =
    {
    value = 180
    },
    [6] =
    {
    value = 10
    },
    [1000] =
    {
    value = 555
    },
    [1001] =
    {
    value = 888
    },
    [1098] =
    {
    value = 999
    },
    [1099] =
    {
    value = 999
    }
}
return itemCDandCount
