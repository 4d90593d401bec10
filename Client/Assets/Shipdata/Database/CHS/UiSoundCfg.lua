local UiSoundCfg = 
{
    {
    },
}
return UiSoundCfg
