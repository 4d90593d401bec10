local Treasure_event = 
{
    [1] =
    {
    event = {{1800,1}}
    }
}
return Treasure_event
