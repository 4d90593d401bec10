local MountSkin = 
{
    {
    },
}
return MountSkin
