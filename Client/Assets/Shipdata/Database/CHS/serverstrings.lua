local serverstrings = 
{
    mail_title = {
        chs = "@0",
        id = 1,
    },
}
return serverstrings
