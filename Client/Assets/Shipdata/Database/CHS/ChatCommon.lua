local ChatCommon = 
{
    {
        sentence = "大家好，很高兴认识各位！",
    },
    {
        sentence = "有人一起组队打副本吗？",
    },
    {
        sentence = "求带，新手报到！",
    },
    {
        sentence = "谢谢大佬帮忙！",
    },
    {
        sentence = "稍等一下，我马上就来。",
    },
    {
        sentence = "集合啦，准备出发！",
    },
    {
        sentence = "这个首领好难打，大家小心。",
    },
    {
        sentence = "公会招人，欢迎加入！",
    },
    {
        sentence = "今天的活动别忘了参加哦。",
    },
    {
        sentence = "先下线了，明天见！",
    },
}
return ChatCommon
