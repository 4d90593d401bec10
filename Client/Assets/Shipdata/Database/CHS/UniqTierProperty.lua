local UniqTierProperty = 
{
    {
    },
}
return UniqTierProperty
