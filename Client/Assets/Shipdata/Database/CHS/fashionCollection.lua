local fashionCollection = 
{
    {
    },
}
return fashionCollection
