local ChatCommon = 
{
    {
    },
}
return ChatCommon
