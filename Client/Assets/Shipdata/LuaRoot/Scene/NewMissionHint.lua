-- Points new players to each newly accepted mission: a hint arrow on the trace-mission button until the
-- button is clicked. Also makes the chat list's physics body kinematic once the main panel exists. Ends
-- when the local player has passed level 10; its exit functions take down what it put up.
local LuaThread = LuaThread
local UIBridge = UIBridge
Orsk = require "Orsk"

local WorldState = nil

-- The thread's own waits: without the world state's record there is nothing to wait for.
local function WaitForScene()
    if WorldState == nil then
        exit(2)
    end
    while not WorldState.activeScene do
        yield()
    end
    return WorldState.activeScene
end

local function WaitForLocalPlayer()
    if WorldState == nil then
        exit(2)
    end
    while true do
        local scene = WorldState.activeScene
        if scene then
            local player = scene:GetLocalPlayer()
            if player then
                return player
            end
        end
        yield()
    end
end

local function ShowHintArrow()
    local panelRecord = SinglePanelMgr_mt and SinglePanelMgr_mt.__static_instance
    local uiClass = Common and Common.UIManager
    local uiRecord = uiClass and uiClass.__static_instance
    local panels = panelRecord and panelRecord.sharedInstance
    local ui = uiRecord and uiRecord.sharedInstance
    if not panels or not ui then
        return
    end
    local tracePanel = panels.MainTraceMissionPanel
    if not tracePanel then
        return
    end
    local logo = tracePanel.transform:FindChild("Anchor/Offset/TraceButton/MissTypeLogo")
    local button = tracePanel.transform:FindChild("Anchor/Offset/TraceButton")
    if not logo or not button then
        exit(1)
    end
    local arrow = panels:SetMissHintEffect(logo)
    if not arrow then
        return
    end
    local handle
    handle = UIBridge.AddClickListener(button.sceneObject, function(clicked)
        if clicked == nil or arrow == nil then
            return
        end
        arrow:Close()
        arrow = nil
        if handle then
            if button.sceneObject then
                UIBridge.RemoveClickListener(button.sceneObject, handle)
            end
            handle = nil
        end
    end)
    atexit(function()
        if button and handle and button.sceneObject then
            UIBridge.RemoveClickListener(button.sceneObject, handle)
        end
        handle = nil
        if arrow then
            arrow:Close()
            arrow = nil
        end
    end)
end

function chat_repaire()
    while true do
        local ui = Common and Common.UIManager and Common.UIManager.sharedInstance
        local mainPanel = ui and ui:FindScene("MainPanel")
        local chatList = mainPanel and mainPanel.transform:FindChild("Bottom/Chat/Window-G/Window-G/Chat-Panel/All")
        local body = chatList and chatList:GetComponent("Engine.PhysicsBody")
        if body then
            body.kinematic = true
            return
        end
        yield()
    end
end

function main()
    WorldState = WorldState_mt and WorldState_mt.__static_instance
    -- Without the signal root there is no world to hint in: end as a missing world state does.
    local sig = Game and Game.Sig
    local signals = sig and sig.__static_instance
    if not signals then
        exit(2)
    end
    local mission = signals.mission
    if mission then
        local handle = mission:AddEvent_AddNewAcceptTask(function(missionId)
            ShowHintArrow()
        end)
        if handle then
            atexit(function()
                mission:RemoveEvent_AddNewAcceptTask(handle)
            end)
        end
    end
    local scene = WaitForScene()
    print(scene.name)
    print("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx")
    chat_repaire()
    while true do
        local player = WaitForLocalPlayer()
        if player:GetProp_Level() > 10 then
            break
        end
        sleep(2000)
    end
end
