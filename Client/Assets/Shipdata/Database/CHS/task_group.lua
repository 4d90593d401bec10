local task_group = 
{
    {
    },
}
return task_group
