/*
 * Owns the script VM and the services around it. The constructor builds them in dependency order
 * and the destructor takes them down in reverse. CallGlobal converts values through the binder and
 * makes its protected call through the scheduler, while DoString compiles its text and runs it
 * straight on the main state.
 */
#include "host/host.h"

namespace shipdata::host {

Host::Host(Console* console, HostOptions options)
    : vm_alive_(std::make_shared<int>(0)), console_(console), options_(std::move(options)) {
  state_ = std::make_unique<FakeState>();
  vm_ = std::make_unique<lua::State>(console_);
  lua_State* L = vm_->get();
  {
    lua::StackGuard guard(L);
    std::string path = options_.script_root + "/?.lua;" + options_.script_root + "/?/init.lua";
    lua_getglobal(L, "package");
    lua_pushlstring(L, path.data(), path.size());
    lua_setfield(L, -2, "path");
  }
  scheduler_ = std::make_unique<Scheduler>(L, console_, options_.script_root, options_.max_instructions);
  scheduler_->InstallGlobals();
  RegisterFakes(registry_, *this);
  binder_ = std::make_unique<Binder>(L, *this, registry_, *scheduler_, log_, console_, vm_alive_);
  if (options_.binding) binder_->InstallGlobal();
  if (options_.native_lua) {
    lua_pushboolean(L, 1);
    lua_setglobal(L, "USE_NATIVE_LUA");
  }
  InstallFakeGlobals(*this);
}

Host::~Host() {
  // Functors that outlive the VM must not touch it.
  vm_alive_.reset();
  // The scheduler's destructor still clears its hook and registry entry on the Lua state, so the
  // VM must go last.
  binder_.reset();
  scheduler_.reset();
  vm_.reset();
}

bool Host::CallGlobal(const std::string& name, const std::vector<HostValue>& args, HostValue* result) {
  lua_State* L = vm_->get();
  lua::RawGetField(L, LUA_GLOBALSINDEX, name.c_str());
  if (!lua_isfunction(L, -1)) {
    lua_pop(L, 1);
    console_->print("host: no global function " + name);
    return false;
  }
  for (const HostValue& a : args) binder_->Push(L, a);
  // On failure CallOwned has already popped the error value; on success exactly one result is
  // left, nil when the function returned nothing.
  if (!scheduler_->CallOwned(0, static_cast<int>(args.size()), 1)) return false;
  if (result) *result = binder_->ToHost(L, -1);
  lua_pop(L, 1);
  return true;
}

bool Host::DoString(std::string_view code, std::string* error) {
  lua_State* L = vm_->get();
  if (luaL_loadbuffer(L, code.data(), code.size(), "=(host)") != 0) {
    if (error) *error = lua_tostring(L, -1);
    lua_pop(L, 1);
    return false;
  }
  return lua::ProtectedCall(L, 0, 0, error);
}

}  // namespace shipdata::host
