local Interservice_maze = 
{
    {
    },
}
return Interservice_maze
