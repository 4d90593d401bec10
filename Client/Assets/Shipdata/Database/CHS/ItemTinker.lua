local ItemTinker = 
{
    {
    },
}
return ItemTinker
