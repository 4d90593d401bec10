local guildhome_task = 
{
    {
    },
}
return guildhome_task
