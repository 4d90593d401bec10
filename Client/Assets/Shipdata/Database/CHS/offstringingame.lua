local offstringingame = 
{
    {
        offstring = "坏人",
    },
}
return offstringingame
