-- Starts loading the player models, a few effects and the guide panel in the background. No script runs
-- it; a host may.
local resources = ResourcesManager.sharedInstance

local effects = {
    "eternal/ef_chuansong03",
    "eternal/ef_levelup",
    "eternal/g_4",
    "eternal/g_8",
    "eternal/ef_select",
    "eternal/ef_selcet2",
    "eternal/ns_4",
    "eternal/s_10151_01",
}

function main()
    local groups = {}
    for index = 0, 6 do
        groups[index] = KelmScene.ModelPathMan.GetPlayerModelPathGroup(index)
    end
    for index = 0, 6 do
        local group = groups[index]
        if group then
            KelmScene.ModelPathMan.AsyncRequireLoadForLua(group.baseBodyPath)
            print(group.baseBodyPath)
        end
    end
    for index = 0, 6 do
        local group = groups[index]
        if group then
            KelmScene.ModelPathMan.AsyncRequireLoadForLua(group.morphedBodyPath)
            print(group.morphedBodyPath)
        end
    end
    for _, path in ipairs(effects) do
        KelmScene.VFXPreLoader.AsyncRequireLoad(path)
        print("start load " .. path)
    end
    resources:AsyncLoadUIAssetForLua("UI/Panel/Guide/NewSystemGuidePanel")
    print("start load UI/Panel/Guide/NewSystemGuidePanel")
    print("lua preload exit.")
end
