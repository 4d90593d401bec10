-- The scene thread: starts the new-mission hint, which lives on in its own thread.
local LuaThread = LuaThread
local Orsk = require "Orsk"

local function onExit()
    print("onExit: " .. LuaThread.GetSourceFile())
end

function main()
    atexit(onExit)
    local manager = ScriptManager_mt and ScriptManager_mt.__static_instance.sharedInstance
    if not manager then
        exit(1)
    end
    manager:RunFile("Scene/NewMissionHint.lua")
end
