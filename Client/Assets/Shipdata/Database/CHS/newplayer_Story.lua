local newplayer_Story = 
{
    {
    },
}
return newplayer_Story
