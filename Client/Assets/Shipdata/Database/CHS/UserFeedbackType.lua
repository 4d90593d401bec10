local UserFeedbackType = 
{
    {
    },
}
return UserFeedbackType
