local strings = 
{
    Confirm = {
        text = "OK",
    },
}
return strings
