local severday_task = 
{
    {
    },
}
return severday_task
