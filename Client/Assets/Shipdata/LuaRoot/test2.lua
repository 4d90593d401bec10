-- Sample: the camera watches an NPC while the player walks, then a monster performs a combo.
local WaitFrame = LuaThread and LuaThread.WaitFrame
local Orsk = require "Orsk"

function main()
    print("lua main entered." .. LuaThread.GetSourceFile())
    local scene = Orsk.WaitForScene()
    local player = Orsk.WaitForLocalPlayer()
    local controller = scene.cutsceneController
    if controller then
        print(Orsk.StringBuilder)
        local camera = Common.TransformUtil.GetCameraControl()
        local missionUI = NewMission.MissionManager.Instance.MissUI
        missionUI:OpenCutScenePanel()

        camera:WatchNpc(344, 5, 1.5)
        local commands = Orsk.StringBuilder()
        commands:appendFormat("move %f %f", 58.274562, 92.1553)
        player:RunASMCmd(commands:toString(","))
        missionUI:OpenShowOnePanel(11012)
        repeat
            WaitFrame(0)
        until missionUI:CanPlayNextCameraMove() ~= false

        local monster = controller:CreateMonster(508, "testM1", 61.16232, 68.92488)
        camera:WatchActor(monster, 11, 0.5)
        commands:clear()
        commands:append("anim baseattack1")
        for _ = 1, 3 do
            commands:append("anim cast")
        end
        commands:append("anim tiaoyue")
        for _ = 1, 3 do
            commands:append("anim cast")
        end
        commands:append("anim baseattack1")
        for _ = 1, 2 do
            commands:append("anim cast")
        end
        monster:RunASMCmd(commands:toString(","))
        repeat
            WaitFrame(0)
        until missionUI:CanPlayNextCameraMove() ~= false

        controller:DestroyAllActors()
        missionUI:CloseCutScenePanel()
        camera:BackToLocalPlayer(11, 0.5)
    end
    print("lua main exit.")
end
