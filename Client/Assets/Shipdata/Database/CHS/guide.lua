local guide = 
{
    {
        ShowHp = 0,
        beizhu = "",
        guidetype = 1,
        help_text = "",
        next = 0,
        parameter_2 = 0,
        trigger = 1,
    },
}
return guide
