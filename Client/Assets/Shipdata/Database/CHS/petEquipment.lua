local petEquipment = 
{
    {
    },
}
return petEquipment
