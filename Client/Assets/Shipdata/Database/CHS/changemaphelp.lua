local changemaphelp = 
{
    {
    },
}
return changemaphelp
