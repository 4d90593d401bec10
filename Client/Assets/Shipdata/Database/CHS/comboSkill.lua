local comboSkill = 
{
    [1] =
    {
    Skill1 = 602,
    Skill2 = 603,
    Skill3 = 604
    },
    [2] =
    {
    Skill1 = 606,
    Skill2 = 607,
    Skill3 = 608
    },
    [3] =
    {
    Skill1 = 101,
    Skill2 = 102,
    Skill3 = 103
    },
    [4] =
    {
    Skill1 = 301,
    Skill2 = 302,
    Skill3 = 303
    },
    [5] =
    {
    Skill1 = 501,
    Skill2 = 502,
    Skill3 = 503
    },
    [6] =
    {
    Skill1 = 701,
    Skill2 = 702,
    Skill3 = 703
    },
    [101] =
    {
    Skill1 = 10300,
    Skill2 = 10301,
    Skill3 = 10302
    },
    [102] =
    {
    Skill1 = 11300,
    Skill2 = 11301,
    Skill3 = 11302
    },
    [103] =
    {
    Skill1 = 12300,
    Skill2 = 12301,
    Skill3 = 12302
    },
    [104] =
    {
    Skill1 = 13300,
    Skill2 = 13301,
    Skill3 = 13302
    },
    [105] =
    {
    Skill1 = 14300,
    Skill2 = 14301,
    Skill3 = 14302
    },
    [106] =
    {
    Skill1 = 21000,
    Skill2 = 21001,
    Skill3 = 21002
    },
    [200] =
    {
    Skill1 = 12007,
    Skill2 = 12008,
    Skill3 = 12009
    }
}
return comboSkill
