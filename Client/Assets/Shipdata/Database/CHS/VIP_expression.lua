local VIP_expression = 
{
    {
    },
}
return VIP_expression
