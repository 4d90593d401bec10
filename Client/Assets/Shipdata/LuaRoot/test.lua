-- Sample: a monster appears at the player, waits, casts, walks to the player and attacks; it is removed
-- when the thread ends.
local WaitFrame = LuaThread and LuaThread.WaitFrame
local Orsk = require "Orsk"

function main()
    print("lua main entered." .. LuaThread.GetSourceFile())
    local scene = Orsk.WaitForScene()
    local player = Orsk.WaitForLocalPlayer()
    local controller = scene.cutsceneController
    if controller then
        local position = player.position2d
        local monster = controller:CreateMonster(508, "testM1", position.x, position.y)
        sleep(2000)
        local commands = Orsk.StringBuilder()
        commands:append("anim cast")
        commands:appendFormat("move %f %f", position.x, position.y)
        commands:append("anim baseattack1")
        monster:RunASMCmd(commands:toString(","))
        atexit(function()
            controller:DestroyActorById(monster.code)
        end)
    end
    print("lua main exit.")
end
