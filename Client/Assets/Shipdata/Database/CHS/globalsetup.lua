local globalsetup = 
{
    ["achievement_level"] =
    {
    id = 293,
    setpara = {20}
    },
    ["active_leader"] =
    {
    id = 209,
    setpara = {100}
    },
    ["active_member"] =
    {
    id = 210,
    setpara = {80}
    },
    ["active_money"] =
    {
    id = 229,
    setpara = {10000}
    },
    ["activereward"] =
    {
    id = 510,
    setpara = {{20,440},{40,441},{60,442},{80,443},{100,444},{150,445}}
    },
    ["activeSkill"] =
    {
    id = 465,
    setpara = {{1,2},{2,5},{3,6},{4,25},{5,1000}}
    },
    ["activity_ipad"] =
    {
    id = 252,
    setpara = {2211}
    },
    ["aftercast"] =
    {
    id = 75,
    setpara = {500}
    },
    ["arena_AddLevel"] =
    {
    id = 601,
    setpara = {45}
    },
    ["arena_DanPoint_1"] =
    {
    id = 584,
    setpara = {0,200,40}
    },
    ["arena_DanPoint_2"] =
    {
    id = 585,
    setpara = {1000,100,20}
    },
    ["arena_DanPoint_3"] =
    {
    id = 586,
    setpara = {2000,50,10}
    },
    ["arena_DanPoint_4"] =
    {
    id = 587,
    setpara = {3000,20,5}
    },
    ["arena_DanPoint_5"] =
    {
    id = 588,
    setpara = {3500,10,1}
    },
    ["arena_DanPoint_6"] =
    {
    id = 589,
    setpara = {3950,1,0}
    },
    ["arena_Dapao"] =
    {
    id = 600,
    setpara = {120}
    },
    ["arena_LoseReward"] =
    {
    id = 591,
    setpara = {2451,1}
    },
    ["arena_Match"] =
    {
    id = 581,
    setpara = {500}
    },
    ["arena_MaxMapLine"] =
    {
    id = 580,
    setpara = {100}
    },
    ["arena_RewardNumber"] =
    {
    id = 583,
    setpara = {5}
    },
    ["arena_Time"] =
    {
    id = 582,
    setpara = {300}
    },
    ["arena_Title"] =
    {
    id = 599,
    setpara = {{0,1},{1000,2},{2000,3},{3000,4},{3500,5},{3950,6}}
    },
    ["arena_WeekRewardNo1"] =
    {
    id = 592,
    setpara = {{1,2453},{2,2453},{3,2453},{4,2453},{5,2453},{6,2453}}
    },
    ["arena_WeekRewardNo2"] =
    {
    id = 593,
    setpara = {{1,2454},{2,2454},{3,2454},{4,2454},{5,2454},{6,2454}}
    },
    ["worldlevel_num"] =
    {
    id = 470,
    setpara = {50}
    }
}
return globalsetup
