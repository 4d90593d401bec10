local petrelation = 
{
    [1] =
    {
    Skill = 1029,
    PetID1 = 50001,
    PetID2 = 50002,
    PetID3 = 0,
    PetID4 = 0,
    PetID5 = 0,
    PetID6 = 0
    },
    [2] =
    {
    Skill = 1030,
    PetID1 = 50003,
    PetID2 = 50004
    }
}
return petrelation
