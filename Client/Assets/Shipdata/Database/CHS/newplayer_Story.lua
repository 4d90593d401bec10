local newplayer_Story = 
{
    {
        picture = "story_page_01",
        story = "很久以前，晨曦镇的人们过着平静的生活，直到黑暗从裂痕中涌出。",
        type = 1,
    },
    {
        picture = "story_page_02",
        story = "大祭司召集各地的勇者，守护最后的光明。",
        type = 1,
    },
    {
        picture = "story_page_03",
        story = "年轻的冒险者，你的旅程就从这里开始。",
        type = 1,
    },
}
return newplayer_Story
