-- Sample: a boss and four followers take their places under a camera path while the show panel plays.
local WaitFrame = LuaThread and LuaThread.WaitFrame
local Orsk = require "Orsk"

local followers = {
    { name = "nono1", at = { 74.3, 45.8248 }, to = { 73.1, 44.1 } },
    { name = "nono2", at = { 73.9, 46.8248 }, to = { 72.9, 46.1 } },
    { name = "nono3", at = { 74.4, 36.2 }, to = { 72.5, 36.9 } },
    { name = "nono4", at = { 76.2, 34.7 }, to = { 74.2, 34.6 } },
}

function main()
    print("lua main entered." .. LuaThread.GetSourceFile())
    local scene = Orsk.WaitForScene()
    Orsk.WaitForLocalPlayer()
    local controller = scene.cutsceneController
    if controller then
        local camera = KelmScene.Scene.GetCameraControl()
        local missionUI = NewMission.MissionManager.Instance.MissUI
        missionUI:OpenCutScenePanel()
        WaitFrame(10)
        camera:ViewCameraByPath("1", false)

        local commands = Orsk.StringBuilder()
        local boss = controller:CreateMonster(508, "boss", 71.3, 40.3248)
        missionUI:OpenShowOnePanel(21016)
        commands:appendFormat("move %f %f", 69.93867, 40.3248)
        commands:append("anim baseattack2")
        commands:append("anim baseattack1")
        commands:append("anim battleready")
        boss:RunASMCmd(commands:toString(","))

        for _, f in ipairs(followers) do
            local monster = controller:CreateMonster(659, f.name, f.at[1], f.at[2])
            commands:clear()
            commands:appendFormat("move %f %f", f.to[1], f.to[2])
            commands:append("anim battleready")
            local text = commands:toString(",")
            print(text)
            monster:RunASMCmd(text)
        end

        repeat
            WaitFrame(0)
        until missionUI:IsCutSceneAllDone() ~= false
        missionUI:CloseCutScenePanel()
        camera:BackToLocalPlayerImmediately()
    end
    print("lua main exit.")
end
