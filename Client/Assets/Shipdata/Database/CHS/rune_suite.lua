local rune_suite = 
{
    [100000] = {
        [2] = {
        },
    },
}
return rune_suite
