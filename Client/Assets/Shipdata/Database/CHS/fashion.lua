local fashion = 
{
    {
    },
}
return fashion
