local VIP_color = 
{
    {
        colour_code = "ffffff",
        colour_name = "白色",
        vip_level = 0,
    },
    {
        colour_code = "faff72",
        colour_name = "黄色",
        vip_level = 4,
    },
    {
        colour_code = "70f3ff",
        colour_name = "青色",
        vip_level = 8,
    },
    {
        colour_code = "ff83fa",
        colour_name = "粉色",
        vip_level = 12,
    },
    {
        colour_code = "66cd00",
        colour_name = "绿色",
        vip_level = 16,
    },
    {
        colour_code = "9932cc",
        colour_name = "紫色",
        vip_level = 20,
    },
}
return VIP_color
