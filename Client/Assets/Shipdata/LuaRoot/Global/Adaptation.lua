-- Picks the quality profile by screen size (small screens get the light profile), outside the editor.
local resolution = Engine.Screen.currentResolution
local width = resolution.width
local height = resolution.height

function main()
    if not Engine.Application.isEditor then
        if width <= 960 or height <= 640 then
            print("run dynamic set quality")
            Common.CommonHelper.QualitySettingsEx.SetQualitySettings("Orsk")
        end
    end
    print("lua Adaptation exit.")
end
