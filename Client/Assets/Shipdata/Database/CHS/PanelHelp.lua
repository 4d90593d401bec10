local PanelHelp = 
{
    CharacterPanel = {
    },
}
return PanelHelp
