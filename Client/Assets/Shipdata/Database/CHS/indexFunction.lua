local indexFunction = 
{
    {
    },
}
return indexFunction
