local RemoveSkillAffix = 
{
    [1] =
    {
    class = 1,
    buff = {7},
    carrier = {2,3},
    pet = {}
    },
    [2] =
    {
    class = 2,
    buff = {9,10,12},
    carrier = {5,6},
    pet = {5}
    },
    [3] =
    {
    class = 3,
    buff = {60}
    },
    [4] =
    {
    class = 4,
    buff = {20},
    carrier = {7},
    pet = {6,7}
    }
}
return RemoveSkillAffix
