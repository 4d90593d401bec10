local openbag = 
{
    {
    },
}
return openbag
