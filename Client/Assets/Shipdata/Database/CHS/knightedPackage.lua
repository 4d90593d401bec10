local knightedPackage = 
{
    {
    },
}
return knightedPackage
