// The binding object `LuaTinker` of the stand-in host.
//
//   LuaTinker.Using(namespace)           later type names also resolve in that namespace
//   LuaTinker.DefineClass(typeName)      a class builder; its calls (with ":") return the builder:
//     ctor(sig) prop(sig) sprop(sig) field(sig) sfield(sig) method(sig [, alias]) smethod(sig) base(type)
//     EndDefine()                        returns the class record
//   LuaTinker.DefineEnum(typeName)       the enumeration's table at its type path
// (LuaTinker:Using(...) and friends are accepted too.)
//
// Type names resolve as written first, then in each `Using` namespace in the order they were added;
// the first match wins. A class table stands at the full type path from the global table (a nested type
// "Outer+Inner" at Outer.Inner). The class record is the metatable of the class's objects; it and the
// class table hold `__static_instance`, which reads and writes the statics; the class table also reads and
// writes them directly and offers the constructors as new_<argument count>. Objects are wrapped by the
// most derived declared class of their real type; a null object is nil; an unknown member reads nil.
#pragma once

#include <lua.hpp>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/event_log.h"
#include "host/registry.h"
#include "host/scheduler.h"
#include "host/signature.h"
#include "host/value.h"

namespace shipdata::host {

class Binder {
 public:
  Binder(lua_State* L, Host& host, const FakeRegistry& registry, Scheduler& scheduler, EventLog& log,
         Console* console, std::shared_ptr<int> vm_alive);
  ~Binder();
  Binder(const Binder&) = delete;
  Binder& operator=(const Binder&) = delete;

  // Sets the global LuaTinker.
  void InstallGlobal();

  // Pushes a host value; objects by their real type (falling back to `static_type`), null as nil.
  void Push(lua_State* L, const HostValue& value, std::string_view static_type = {});
  // Reads the value at `idx` without a declared type: functions become functors owned by the current
  // script thread, wrapped host objects their object, tables and threads nil.
  HostValue ToHost(lua_State* L, int idx);
  FunctorPtr MakeFunctor(lua_State* L, int idx);

  // Calls a functor as a host callback (under its owner thread). False when it raised an error.
  bool Call(const FunctorPtr& f, const std::vector<HostValue>& args, HostValue* result = nullptr);

  const std::vector<std::string>& usings() const { return usings_; }
  // Full names of the declared classes and enumerations.
  std::vector<std::string> Declared() const;
  // Type names given to DefineClass, DefineEnum or base() that named no host type.
  const std::vector<std::string>& unresolved() const { return unresolved_; }
  // Full type path a name resolves to now, empty when none.
  std::string Resolve(std::string_view name) const;

 private:
  struct Member;
  struct DeclaredClass;
  friend struct BinderApi;

  const FakeClass* ResolveClass(std::string_view name) const;
  DeclaredClass* Declare(const FakeClass* fake);
  DeclaredClass* DeclaredOf(std::string_view full_name) const;
  DeclaredClass* BaseOf(const DeclaredClass* c);
  const Member* FindInstanceMember(DeclaredClass* c, std::string_view name);
  const FakeMember* FindImpl(std::string_view fake_type, std::string_view name, bool is_static) const;
  bool PushClassTable(DeclaredClass* c);
  void PushRecord(DeclaredClass* c);
  void PushMemberClosure(lua_State* L, const void* key, lua_CFunction fn,
                         std::initializer_list<const void*> upvalues, const char* name = nullptr);
  HostObject* ToObject(lua_State* L, int idx, ObjectPtr* out = nullptr);
  bool ToTyped(lua_State* L, int idx, const std::string& type, HostValue* out, std::string* error);
  int PushTyped(lua_State* L, const HostValue& value, const std::string& type);
  void Log(std::string text);

  lua_State* L_;
  Host& host_;
  const FakeRegistry& registry_;
  Scheduler& scheduler_;
  EventLog& log_;
  Console* console_;
  std::shared_ptr<int> vm_alive_;
  std::vector<std::string> usings_;
  std::vector<std::string> unresolved_;
  std::map<std::string, std::unique_ptr<DeclaredClass>, std::less<>> declared_;
  int generic_record_ref_ = LUA_NOREF;
};

}  // namespace shipdata::host
