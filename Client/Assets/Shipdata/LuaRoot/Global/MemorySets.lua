-- The memory-check interval and thresholds, the same on every device.
local DeviceInfo = require "DeviceInfo"

function main()
    MemoryUtils.SetRAMInterval(30)
    MemoryUtils.SetLowRAMStandard(30)
    MemoryUtils.SetMidRAMStandard(80)
    MemoryUtils.SetHighRAMStandard(150)
    print("lua MemorySets exit.")
end
