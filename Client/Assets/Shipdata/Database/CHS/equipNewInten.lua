local equipNewInten = 
{
    {
    },
}
return equipNewInten
