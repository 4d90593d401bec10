local koreangift = 
{
    {
    },
}
return koreangift
