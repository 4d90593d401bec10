local question = 
{
    [1] =
    {
    type = 1,
    question = "a",
    answer1 = "a",
    answer2 = "a",
    answer3 = "a",
    answer4 = "a"
    }
}
return question
