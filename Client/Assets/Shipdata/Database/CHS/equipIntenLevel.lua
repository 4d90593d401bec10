local equipIntenLevel = 
{
    {
    },
}
return equipIntenLevel
