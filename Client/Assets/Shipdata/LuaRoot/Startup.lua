-- Runs once when the host has created the script VM: the modules the host calls become globals, the host
-- bindings are declared (by the helper module) and the physics gravity is switched off.
print("Lua startup begin...")
DatabaseTool = require "DatabaseTool"
BattlePropCalculator = require "BattlePropCalculator"
GamePerformanceCaculate = require "GamePerformanceCaculate"
Orsk = require "Orsk"
if Engine and Engine.Physics and Engine.Vec3 then
    Engine.Physics.gravity = Engine.Vec3.new_3(0, 0, 0)
else
    print("Startup: no host bindings, gravity left as it is")
end
print("Lua startup end.")
