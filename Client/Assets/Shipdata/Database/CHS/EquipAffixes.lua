local EquipAffixes = 
{
    {
        {
        },
    },
}
return EquipAffixes
