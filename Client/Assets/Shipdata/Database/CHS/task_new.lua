local task_new = 
{
    {
        open = 0,
        type = 1,
    },
}
return task_new
