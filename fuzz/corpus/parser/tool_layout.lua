local demo = 
{
    {
        Lv = 3,
        Name = "abc",
        Prop = {
            1,
            2,
        },
    },
}
return demo
