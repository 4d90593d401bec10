-- The global thread: quality adaptation at once, memory and collection settings a second later.
local LuaThread = LuaThread
Orsk = require "Orsk"

local function onExit()
    print("onExit: " .. LuaThread.GetSourceFile())
end

function main()
    atexit(onExit)
    local manager = ScriptManager_mt and ScriptManager_mt.__static_instance.sharedInstance
    if not manager then
        exit(1)
    end
    manager:RunFile("Global/Adaptation.lua")
    sleep(1000)
    manager:RunFile("Global/MemorySets.lua")
    manager:RunFile("Global/GCSets.lua")
end
