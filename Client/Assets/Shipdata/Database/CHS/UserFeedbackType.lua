local UserFeedbackType = 
{
    {
        Desc = "游戏问题",
    },
    {
        Desc = "意见建议",
    },
}
return UserFeedbackType
