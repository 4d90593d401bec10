local offstringlogin = 
{
    {
        offstring = "坏人",
    },
}
return offstringlogin
