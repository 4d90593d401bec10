-- Unload and collection intervals by the memory the phone had available when it was first asked.
local DeviceInfo = require "DeviceInfo"

function main()
    local available = DeviceInfo.phoneAvailableRAM
    local interval
    if available >= 1280 then
        interval = 300
    elseif available >= 1024 then
        interval = 180
    elseif available >= 512 then
        interval = 120
    else
        interval = 60
    end
    GCUtils.SetUnloadMininumInterval(interval)
    GCUtils.SetGCMiniInterval(interval)
    GCUtils.SetIsPrintMemory(false)
    print("lua GCSets exit.")
end
