local serverstrings = 
{
    mail_title = {
        chs = "@315018",
        id = 1,
    },
}
return serverstrings
