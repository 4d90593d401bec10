local angel_investment = 
{
    [1] =
    {
    item = 222,
    num1 = 10,
    buy = 80,
    sale = 64
    },
    [2] =
    {
    item = 2160,
    num1 = 10,
    buy = 80,
    sale = 64
    },
    [3] =
    {
    item = 2102,
    num1 = 10,
    buy = 80,
    sale = 64
    },
    [4] =
    {
    item = 273,
    num1 = 10,
    buy = 240,
    sale = 192
    },
    [5] =
    {
    item = 622,
    num1 = 50,
    buy = 80,
    sale = 64
    }
}
return angel_investment
