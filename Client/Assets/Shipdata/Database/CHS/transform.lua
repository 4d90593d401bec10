local transform = 
{
    {
    },
}
return transform
