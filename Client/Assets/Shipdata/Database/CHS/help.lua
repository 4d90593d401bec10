local help = 
{
    Default = {
    },
}
return help
