-- Orsk: the in-game helper module. Loading it makes the host binding declarations; its operations let a
-- script thread wait for the world scene and the local player, call into a scene once one is there, hook
-- one animation event once, and build texts piece by piece.

local DatabaseTool = require "DatabaseTool"

local Orsk = {}

-- Every run of this chunk declares the bindings once more.
EngineFFI = nil
local ffi = require "EngineFFI"
if ffi then
    ffi.Load()
    EngineFFI = ffi
end

function Orsk.LoadFFI()
    if EngineFFI == nil then
        EngineFFI = require "EngineFFI"
        EngineFFI.Load()
    end
    return EngineFFI
end

function Orsk.ReloadFFI()
    package.loaded["EngineFFI"] = nil
    EngineFFI = require "EngineFFI"
    EngineFFI.Load()
    return EngineFFI
end

-- Without the world state's record the thread cannot wait for anything: it ends with code 2, as the
-- scene scripts do.
local function WorldStateRecord()
    if WorldState_mt == nil then
        exit(2)
    end
    return WorldState_mt.__static_instance
end

function Orsk.WaitForScene()
    WorldState = WorldStateRecord()
    while true do
        local scene = WorldState.activeScene
        if scene then
            return scene
        end
        yield()
    end
end

function Orsk.WaitForLocalPlayer()
    local scene = Orsk.WaitForScene()
    while true do
        local player = scene:GetLocalPlayer()
        if player then
            return player
        end
        yield()
    end
end

function Orsk.SceneCall(func)
    local world = WorldStateRecord()
    local scene = world.activeScene
    if not scene then
        for _ = 1, 1000 do
            scene = world.activeScene
            if scene then
                break
            end
            yield()
        end
    end
    if scene then
        print("SceneCall: name: " .. scene.name)
        func(scene)
    end
end

function Orsk.PlanAnimEventCall(dispatcher, eventName, func)
    if dispatcher == nil then
        return
    end
    local add = dispatcher["AddEventHandler_" .. eventName]
    if add == nil then
        return
    end
    local handle
    handle = add(dispatcher, function()
        local remove = dispatcher["RemoveEventHandler_" .. eventName]
        if remove then
            remove(dispatcher, handle)
        end
        func()
    end)
end

function Orsk.StringBuilder()
    local builder = { content = {} }
    -- Pieces go one past the highest index the list holds, and the text joins 1 to that index.
    function builder.append(self, str)
        self.content[table.maxn(self.content) + 1] = str
    end
    function builder.appendFormat(self, fmt, ...)
        self.content[table.maxn(self.content) + 1] = string.format(fmt, ...)
    end
    function builder.toString(self, sep)
        return table.concat(self.content, sep or "\n", 1, table.maxn(self.content))
    end
    function builder.clear(self)
        self.content = {}
    end
    return builder
end

return Orsk
