local talktoplayer = 
{
    {
    },
}
return talktoplayer
