local UiSoundCfg = 
{
    [1] =
    {
    sound = "ui_close",
    uiType = "Close",
    desc = ""
    },
    [2] =
    {
    uiType = "Skill"
    },
    [3] =
    {
    uiType = "Normal"
    },
    [4] =
    {
    sound = "ui_message",
    uiType = "Help"
    },
    [5] =
    {
    sound = "ui_open",
    uiType = "Open"
    },
    [6] =
    {
    sound = "ui_open",
    uiType = "Change"
    },
    [7] =
    {
    sound = "ui_openbag",
    uiType = "OpenBag"
    },
    [8] =
    {
    sound = "ui_add",
    uiType = "Add"
    },
    [9] =
    {
    sound = "ui_dimix",
    uiType = "Dimax"
    },
    [10] =
    {
    sound = "ui_buy",
    uiType = "Buy"
    },
    [11] =
    {
    sound = "ui_sold",
    uiType = "Sold"
    },
    [12] =
    {
    sound = "ui_diput",
    uiType = "Diput"
    },
    [13] =
    {
    sound = "ui_itemselect",
    uiType = "ItemSelect"
    },
    [14] =
    {
    sound = "ui_normal_click1",
    uiType = "ItemClick1"
    },
    [15] =
    {
    sound = "ui_normal_click2",
    uiType = "ItemClick2"
    },
    [16] =
    {
    sound = "ui_normal_click3",
    uiType = "ItemClick3"
    },
    [17] =
    {
    sound = "ui_normal_click4",
    uiType = "ItemClick4"
    },
    [18] =
    {
    sound = "ui_message",
    uiType = "Message"
    },
    [19] =
    {
    sound = "ui_no",
    uiType = "No"
    },
    [20] =
    {
    sound = "ui_yes",
    uiType = "Yes"
    },
    [21] =
    {
    sound = "ui_changeclass",
    uiType = "changeclass"
    },
    [22] =
    {
    sound = "ui_error",
    uiType = "error"
    },
    [23] =
    {
    sound = "ui_mission_finish",
    uiType = "mission_finish"
    },
    [24] =
    {
    sound = "ui_newmountget",
    uiType = "newmountget"
    },
    [25] =
    {
    sound = "ui_newmountstar",
    uiType = "newmountstar"
    },
    [26] =
    {
    sound = "ui_phase_finish",
    uiType = "phase_finish"
    },
    [27] =
    {
    sound = "card_click",
    uiType = "cark_click"
    }
}
return UiSoundCfg
