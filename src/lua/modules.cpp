#include "lua/modules.h"

#include "game/battle_prop_calculator.h"
#include "game/device_tuning.h"
#include "game/engine_ffi.h"
#include "game/networker.h"
#include "game/role_anim_event_tool.h"
#include "game/sigdef.h"
#include "lua/csv_module.h"
#include "lua/database_tool.h"
#include "lua/localize_module.h"
#include "lua/project_root.h"
#include "lua/vm.h"
#include "lua/xstr_module.h"

namespace shipdata::lua {

namespace {

struct ModuleEntry {
  const char* name;
  lua_CFunction open;
};

// One row per module; each module's open function lives beside its code.
const ModuleEntry kModules[] = {
    {"Networker", game::OpenNetworker},
    {"SigDef", game::OpenSigDef},
    {"ProjectRoot", OpenProjectRoot},
    {"BattlePropCalculator", game::OpenBattlePropCalculator},
    {"DatabaseTool", OpenDatabaseTool},
    {"std.csv", OpenCsv},
    {"std.xstr", OpenXstr},
    {"EngineFFI", game::OpenEngineFFI},
    {"LocalizeDatabase", OpenLocalizeDatabase},
    {"GamePerformanceCaculate", game::OpenGamePerformanceCaculate},
    {"DeviceInfo", game::OpenDeviceInfo},
    {"RoleAnimEventTool", game::OpenRoleAnimEventTool},
    {nullptr, nullptr},
};

}  // namespace

void RegisterSystemModules(lua_State* L) {
  for (const ModuleEntry& m : kModules)
    if (m.name) Preload(L, m.name, m.open);
}

}  // namespace shipdata::lua
