local petEquipmentLevel = 
{
    {
    },
}
return petEquipmentLevel
