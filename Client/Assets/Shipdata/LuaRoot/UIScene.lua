-- The hook the host calls when a panel opens.
local Networker = require "Networker"
local DatabaseTool = require "DatabaseTool"

local UIScene = {}

local hooks = {
    {
        panelName = "StartGamePanel",
        func = function(name, object)
            print("--------------------------------------- scene name:" .. name)
            if object then
                print(object.name)
            end
        end,
    },
}

local hookedNames = {}
local hookByName = {}
for _, hook in ipairs(hooks) do
    hookedNames[#hookedNames + 1] = hook.panelName
    hookByName[hook.panelName] = hook.func
end

function OpenScene(name, object)
    local hook = hookByName[name]
    if hook then
        hook(name, object)
    end
end

function UIScene.GetHookedInfo()
    return hookedNames
end

UIScene.OpenScene = OpenScene

return UIScene
