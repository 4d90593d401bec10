local per_book = 
{
    {
    },
}
return per_book
