-- Globals for the host's cutscene player: open a dialog box, put every actor into idle, a dialog test.
-- The player is looked up at each call, so a player made after this script loaded is the one used.
print("CutsceneUtils loaded.")

local function CutscenePlayer()
    local cutscene = KelmScene and KelmScene.USCutscene
    return cutscene and cutscene.__static_instance.Instance
end

function OpenDialogBox(id)
    local player = CutscenePlayer()
    if player then
        player:OpenDialogBox(id)
    end
end

function IdleAllActors()
    local player = CutscenePlayer()
    if player then
        player:IdleAllActors()
    end
end

function OpenDialogBox_Test()
    OpenDialogBox(11012)
end
