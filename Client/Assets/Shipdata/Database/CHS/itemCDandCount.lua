local itemCDandCount = 
{
    {
    },
}
return itemCDandCount
