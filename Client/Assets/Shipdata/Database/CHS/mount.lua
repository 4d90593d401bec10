local mount = 
{
    {
    },
}
return mount
