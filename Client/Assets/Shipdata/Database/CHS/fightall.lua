local fightall = 
{
    [100000] =
    {
    bufid = 207
    },
    [150000] =
    {
    bufid = 208
    },
    [200000] =
    {
    bufid = 209
    },
    [250000] =
    {
    bufid = 210
    },
    [300000] =
    {
    bufid = 211
    },
    [350000] =
    {
    bufid = 212
    },
    [400000] =
    {
    bufid = 213
    },
    [450000] =
    {
    bufid = 214
    },
    [600000] =
    {
    bufid = 215
    },
    [700000] =
    {
    bufid = 216
    },
    [100000000] =
    {
    bufid = 216
    }
}
return fightall
