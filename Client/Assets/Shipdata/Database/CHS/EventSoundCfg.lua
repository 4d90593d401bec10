local EventSoundCfg = 
{
    {
        desc = "任务完成",
        sound = "ui_mission_finish",
    },
    {
        desc = "阶段完成",
        sound = "ui_phase_finish",
    },
    {
        desc = "购买物品",
        sound = "ui_buy",
    },
    {
        desc = "出售物品",
        sound = "ui_sold",
    },
    {
        desc = "关闭界面",
        sound = "ui_close",
    },
    {
        desc = "操作错误",
        sound = "ui_error",
    },
    {
        desc = "打开背包",
        sound = "ui_openbag",
    },
    {
        desc = "普通点击",
        sound = "ui_normal_click1",
    },
    {
        desc = "角色升级",
        sound = "other_levelup",
    },
    {
        desc = "变身",
        sound = "other_bianshen",
    },
    {
        desc = "游戏标志出现",
        sound = "other_logo_dragon",
    },
    {
        desc = "进入位面",
        sound = "other_weimian_in",
    },
    {
        desc = "离开位面",
        sound = "other_weimian_out",
    },
    {
        desc = "装备强化",
        sound = "other_qianghua",
    },
    {
        desc = "选择物品",
        sound = "ui_itemselect",
    },
    {
        desc = "拆分物品",
        sound = "ui_dimix",
    },
    {
        desc = "放入物品",
        sound = "ui_diput",
    },
    {
        desc = "创建角色",
        sound = "other_creat",
    },
    {
        desc = "PVP倒计时五秒",
        sound = "PVP_Count_05",
    },
    {
        desc = "PVP倒计时四秒",
        sound = "PVP_Count_04",
    },
    {
        desc = "PVP倒计时三秒",
        sound = "PVP_Count_03",
    },
    {
        desc = "PVP倒计时两秒",
        sound = "PVP_Count_02",
    },
    {
        desc = "PVP倒计时一秒",
        sound = "PVP_Count_01",
    },
    {
        desc = "PVP战斗失败",
        sound = "pvp_lose",
    },
    {
        desc = "PVP战斗胜利",
        sound = "pvp_success",
    },
    {
        desc = "PVP战斗开始",
        sound = "PVP_Battle_START",
    },
    {
        desc = "PVP时间结束",
        sound = "PVP_Time_Over",
    },
    {
        desc = "收到新消息",
        sound = "ui_message",
    },
    {
        desc = "背包已满",
        sound = "bagfull",
    },
    {
        desc = "开场介绍",
        sound = "intro",
    },
    {
        desc = "法力不足",
        sound = "needmana",
    },
    {
        desc = "体力不足",
        sound = "ph",
    },
    {
        desc = "体力恢复提示",
        sound = "pht",
    },
    {
        desc = "变身结束",
        sound = "other_bianshenback",
    },
    {
        desc = "欢迎来到游戏",
        sound = "welcome",
    },
    {
        desc = "欢迎回来",
        sound = "welcomeback",
    },
    {
        desc = "获得新坐骑",
        sound = "ui_newmountget",
    },
    {
        desc = "坐骑升星",
        sound = "ui_newmountstar",
    },
    {
        desc = "取消卡牌",
        sound = "card_cancel",
    },
    {
        desc = "登录界面法师问候",
        sound = "login_wiz_sound1",
    },
    {
        desc = "卡牌翻页",
        sound = "card_page",
    },
    {
        desc = "登录卡牌破碎",
        sound = "login_cardbreak",
    },
    {
        desc = "登录界面圣骑士语音",
        sound = "login_pal_sound1",
    },
    {
        desc = "登录界面圣骑士语音",
        sound = "login_pal_sound2",
    },
    {
        desc = "登录界面圣骑士语音",
        sound = "login_pal_sound3",
    },
    {
        desc = "登录界面圣骑士语音",
        sound = "login_pal_sound4",
    },
    {
        desc = "登录界面圣骑士语音",
        sound = "login_pal_sound5",
    },
    {
        desc = "登录界面圣骑士语音",
        sound = "login_pal_sound6",
    },
    {
        desc = "登录界面萝莉语音",
        sound = "login_loli_sound1",
    },
    {
        desc = "登录界面萝莉语音",
        sound = "login_loli_sound2",
    },
    {
        desc = "登录界面萝莉语音",
        sound = "login_loli_sound3",
    },
    {
        desc = "登录界面萝莉语音",
        sound = "login_loli_sound4",
    },
    {
        desc = "登录界面萝莉语音",
        sound = "login_loli_sound5",
    },
    {
        desc = "登录界面萝莉语音",
        sound = "login_loli_sound6",
    },
    {
        desc = "登录界面萝莉语音",
        sound = "login_loli_sound7",
    },
    {
        desc = "登录界面法师语音",
        sound = "login_wiz_sound1",
    },
    {
        desc = "登录界面法师语音",
        sound = "login_wiz_sound2",
    },
    {
        desc = "登录界面法师语音",
        sound = "login_wiz_sound3",
    },
    {
        desc = "登录界面法师语音",
        sound = "login_wiz_sound4",
    },
    {
        desc = "登录界面法师语音",
        sound = "login_wiz_sound5",
    },
    {
        desc = "登录界面法师语音",
        sound = "login_wiz_sound6",
    },
    {
        desc = "登录界面法师语音",
        sound = "login_wiz_sound7",
    },
    {
        desc = "登录界面法师语音",
        sound = "login_wiz_sound8",
    },
    {
        desc = "登录界面刺客语音",
        sound = "login_ass_sound1",
    },
    {
        desc = "登录界面刺客语音",
        sound = "login_ass_sound2",
    },
    {
        desc = "登录界面刺客语音",
        sound = "login_ass_sound3",
    },
    {
        desc = "登录界面刺客语音",
        sound = "login_ass_sound4",
    },
    {
        desc = "登录界面刺客语音",
        sound = "login_ass_sound5",
    },
    {
        desc = "登录界面刺客语音",
        sound = "login_ass_sound6",
    },
    {
        desc = "登录界面刺客语音",
        sound = "login_ass_sound7",
    },
    {
        desc = "系统消息提示",
        sound = "ui_message",
    },
}
return EventSoundCfg
