local Interservice_modle = 
{
    {
    },
}
return Interservice_modle
