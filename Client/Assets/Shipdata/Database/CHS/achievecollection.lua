local achievecollection = 
{
    {
    },
}
return achievecollection
