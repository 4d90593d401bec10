local drop_package = 
{
    {
    },
}
return drop_package
