local item = 
{
    {
        dailyCountGroup = 0,
        detailedType = 0,
        isQuestItem = 0,
        needBrodcast = 0,
        needSaveLog = 0,
        product = 0,
        quanlity = 0,
    },
}
return item
