local rune_smeltcost = 
{
    {
    },
}
return rune_smeltcost
