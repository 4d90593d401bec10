local EquipmentDisplay = 
{
    {
    },
}
return EquipmentDisplay
