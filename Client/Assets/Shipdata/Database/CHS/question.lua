local question = 
{
    {
    },
}
return question
