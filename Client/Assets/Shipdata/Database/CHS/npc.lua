local npc = 
{
    [344] = {
    },
}
return npc
