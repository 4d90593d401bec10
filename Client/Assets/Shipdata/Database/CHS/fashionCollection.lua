local fashionCollection = 
{
    [1] =
    {
    Paladin = {{1,30,0},{26,75,0},{28,75,0}},
    Wizard = {{3,30,0},{26,75,0},{28,75,0}},
    Assassin = {{2,30,0},{26,75,0},{28,75,0}},
    SoulReaper = {{1,30,0},{26,75,0},{28,75,0}},
    Mechanic = {{2,30,0},{26,75,0},{28,75,0}},
    Swbane = {{1,30,0},{26,75,0},{28,75,0}}
    }
}
return fashionCollection
