local mainMenu = 
{
    {
    },
}
return mainMenu
