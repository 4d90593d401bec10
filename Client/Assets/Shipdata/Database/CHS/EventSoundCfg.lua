local EventSoundCfg = 
{
    {
    },
}
return EventSoundCfg
