local signinaward = 
{
    {
    },
}
return signinaward
