local monthly_signinaward = 
{
    {
        {
        },
    },
}
return monthly_signinaward
