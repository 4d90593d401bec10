local rndname = 
{
    {
    },
}
return rndname
