local bussyItemTree = 
{
    {
    },
}
return bussyItemTree
