local petAvatareffect = 
{
    {
    },
    [0] = {
    },
}
return petAvatareffect
