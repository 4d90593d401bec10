local warriortrial = 
{
    {
    },
}
return warriortrial
