/*
 * Lets Lua scripts declare and use host classes through a global LuaTinker table. DefineClass
 * returns a builder whose calls fill a class description; from then on index, assignment and call
 * metamethods look members up there and run the matching fake from the registry. Arguments and
 * results cross by ToTyped and PushTyped where a declared type is known, by ToHost and Push
 * otherwise. The functions carry raw pointers to the binder, its classes and its members, so these
 * must stay at their addresses while scripts can still call them. Three registry tables, set up by
 * the constructor, hold the object, record and function caches that the rest relies on.
 */
#include "host/binder.h"

#include <cstring>
#include <initializer_list>
#include <new>
#include <set>

#include "lua/vm.h"

namespace shipdata::host {

// A member's address serves as an upvalue of its Lua function and as its key in the closures
// table. A redeclaration therefore changes the existing Member in place; replacing or erasing one
// would leave functions that scripts already hold with a dangling pointer.
struct Binder::Member {
  enum class Kind { Method, Property, Constructor };
  Kind kind = Kind::Method;
  bool is_static = false;
  Signature sig;
  std::string reach;  // the name scripts use (the alias when one was given)
  DeclaredClass* owner = nullptr;
};

// Its address sits in metamethod upvalues, so the binder keeps each one behind a unique_ptr.
// record_ref is the metatable of the instances, table_ref the table scripts see at the type's
// path, and proxy_ref the static instance. table_ref stays LUA_NOREF until PushClassTable first
// succeeds.
struct Binder::DeclaredClass {
  const FakeClass* fake = nullptr;
  std::string name;
  std::vector<std::string> bases;  // as written; resolved when used
  std::map<std::string, std::unique_ptr<Member>, std::less<>> members;
  std::map<std::string, std::unique_ptr<Member>, std::less<>> statics;
  // Keyed by parameter count alone, so declaring a second constructor with the same number of
  // parameters overwrites the first.
  std::map<int, std::unique_ptr<Member>> constructors;
  int record_ref = LUA_NOREF;
  int table_ref = LUA_NOREF;
  int proxy_ref = LUA_NOREF;
};

namespace {

// Weak values let Lua collect a userdata that no script holds; the next Push of that object then
// builds a new one.
const char kObjectsKey[] = "shipdata.host.objects";    // object address -> its userdata (weak values)
const char kRecordsKey[] = "shipdata.host.records";    // record -> class (weak keys)
const char kClosuresKey[] = "shipdata.host.closures";  // member -> its function
const char kBuilderMeta[] = "shipdata.host.ClassBuilder";

// The memory belongs to Lua, which knows nothing of C++ lifetimes: Push constructs the box in
// place and ObjectGc runs its destructor.
struct ObjectBox {
  ObjectPtr object;
};

struct BuilderBox {
  void* declared;  // Binder::DeclaredClass*, null when the type named no host class
};

const std::set<std::string, std::less<>> kNumberTypes = {"int",   "float", "double", "UInt32", "UInt64",
                                                         "Int32", "Int64", "uint",   "long",   "short",
                                                         "byte",  "Int16", "UInt16", "Single", "Double"};

bool IsNumberType(std::string_view type) { return kNumberTypes.count(type) != 0; }

void* Up(lua_State* L, int i) { return lua_touserdata(L, lua_upvalueindex(i)); }

// The argument index where a call's own arguments start: `LuaTinker:Using(...)` passes the table first.
int FirstArg(lua_State* L) { return lua_type(L, 1) == LUA_TTABLE ? 2 : 1; }

// Nested types written with '+' split like namespaces: "A.B+C" gives A, B, C. The loop runs one
// step past the last character so that the final part is added too, which means the result has at
// least one element and PushClassTable may call back() on it.
std::vector<std::string> SplitPath(std::string_view full) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= full.size(); ++i)
    if (i == full.size() || full[i] == '.' || full[i] == '+') {
      parts.emplace_back(full.substr(start, i - start));
      start = i + 1;
    }
  return parts;
}

std::string JoinArgs(const std::vector<HostValue>& args) {
  std::string out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i) out += ", ";
    out += args[i].Format();
  }
  return out;
}

}  // namespace

// The VM faces of the binder. Each Body returns a result count, or -1 with an error message pushed;
// the wrapper raises it once every C++ object of the body is gone.
struct BinderApi {
  using DeclaredClass = Binder::DeclaredClass;
  using Member = Binder::Member;

  // Relies on the binder being upvalue 1 of each closure that calls this.
  static Binder* B(lua_State* L) { return static_cast<Binder*>(Up(L, 1)); }

  // lua_error may leave by longjmp, which skips C++ destructors. That is why the bodies report
  // failure by -1 and only this thin layer, with no C++ objects of its own, raises.
  static int Raise(lua_State* L, int n) {
    if (n < 0) return lua_error(L);
    Binder* b = B(L);
    // Asked after the body has run, so a host call that led the scheduler to end this script takes
    // effect here: the results are dropped and the exit mark travels up as the error value.
    if (b->scheduler_.MustUnwind(L)) {
      Scheduler::PushExitMark(L);
      return lua_error(L);
    }
    return n;
  }

  static int Error(lua_State* L, const std::string& message) {
    lua_pushlstring(L, message.data(), message.size());
    return -1;
  }

  // LuaTinker.Using(namespace)
  static int Using(lua_State* L) {
    int arg = FirstArg(L);
    const char* ns = luaL_checkstring(L, arg);
    Binder* b = B(L);
    // A repeated namespace keeps its first position, which matters because ResolveClass tries the
    // namespaces in this order and takes the first match.
    for (const std::string& u : b->usings_)
      if (u == ns) return 0;
    b->usings_.emplace_back(ns);
    return 0;
  }

  static void PushBuilder(lua_State* L, DeclaredClass* c) {
    auto* box = static_cast<BuilderBox*>(lua_newuserdata(L, sizeof(BuilderBox)));
    box->declared = c;
    luaL_getmetatable(L, kBuilderMeta);
    lua_setmetatable(L, -2);
  }

  // LuaTinker.DefineClass(typeName)
  static int DefineClass(lua_State* L) {
    // luaL_checkstring can raise straight away, so it runs before the body creates any C++ object
    // that needs destroying.
    int arg = FirstArg(L);
    const char* name = luaL_checkstring(L, arg);
    Binder* b = B(L);
    const FakeClass* fake = b->ResolveClass(name);
    DeclaredClass* c = nullptr;
    if (fake && fake->kind != FakeClass::Kind::Enum) {
      c = b->Declare(fake);
      // If a non-table value blocks the path, the class stays declared but the builder gets null,
      // and the member calls made on that builder declare nothing.
      if (!b->PushClassTable(c)) c = nullptr;
      lua_settop(L, arg);
    } else {
      // An unknown type is recorded and printed but raises no error. The script still gets a
      // builder, so its chain of declarations runs on to the end.
      b->unresolved_.emplace_back(name);
      b->console_->print(std::string("LuaTinker.DefineClass: no host class ") + name);
    }
    PushBuilder(L, c);
    return 1;
  }

  // LuaTinker.DefineEnum(typeName): returns the enumeration's table.
  static int DefineEnum(lua_State* L) {
    int arg = FirstArg(L);
    const char* name = luaL_checkstring(L, arg);
    Binder* b = B(L);
    const FakeClass* fake = b->ResolveClass(name);
    if (!fake || fake->kind != FakeClass::Kind::Enum) {
      b->unresolved_.emplace_back(name);
      b->console_->print(std::string("LuaTinker.DefineEnum: no host enumeration ") + name);
      return 0;
    }
    DeclaredClass* c = b->Declare(fake);
    if (!b->PushClassTable(c)) return 0;
    // The values are plain fields written raw, and PushClassTable gives enumeration tables no
    // metatable, so reading one never enters the binder. Defining the same enumeration again
    // rewrites the values in the same table.
    for (const auto& [key, value] : fake->enum_values) {
      lua_pushnumber(L, value);
      lua::RawSetField(L, -2, key.c_str());
    }
    return 1;
  }

  // Raises directly when argument 1 is not a builder, so callers use it before they create C++
  // objects. A null result is legal and means the builder's type was not usable; callers must
  // check for it.
  static DeclaredClass* BuilderClass(lua_State* L) {
    auto* box = static_cast<BuilderBox*>(luaL_checkudata(L, 1, kBuilderMeta));
    return static_cast<DeclaredClass*>(box->declared);
  }

  static void Complain(Binder* b, const DeclaredClass* c, const std::string& error) {
    b->console_->print("LuaTinker: " + c->name + ": " + error);
  }

  // Hands back the existing Member for a known key, so its address, and with it the cached
  // function, survives a redeclaration.
  static Member* Upsert(std::map<std::string, std::unique_ptr<Member>, std::less<>>& map, const std::string& key) {
    auto& slot = map[key];
    if (!slot) slot = std::make_unique<Member>();
    return slot.get();
  }

  // builder:ctor / prop / sprop / field / sfield / method / smethod (upvalue 2: which one)
  static int Declare(lua_State* L) {
    DeclaredClass* c = BuilderClass(L);
    const char* text = luaL_checkstring(L, 2);
    // Tests the type first because lua_tostring would also accept a number and turn it into a
    // string.
    const char* alias = lua_type(L, 3) == LUA_TSTRING ? lua_tostring(L, 3) : nullptr;
    const char* which = static_cast<const char*>(Up(L, 2));
    Binder* b = B(L);
    if (c) {
      Signature sig;
      std::string error;
      // A leading 's' marks the static variants: "smethod" becomes static with kind "method",
      // while "ctor" stays as it is. This works only as long as no instance variant's name begins
      // with 's'. "prop" and "field" both end up in ParseProperty.
      bool is_static = which[0] == 's';
      std::string_view kind = is_static ? which + 1 : which;
      bool ok = kind == "ctor"     ? ParseConstructor(text, &sig, &error)
                : kind == "method" ? ParseMethod(text, &sig, &error)
                                   : ParseProperty(text, &sig, &error);
      // A declaration that does not parse is printed and skipped; members declared earlier keep
      // their state and the chain continues.
      if (!ok) {
        Complain(b, c, error);
      } else if (kind == "ctor") {
        // The arity is taken before sig is moved into the slot. Two parameters give key 2 and the
        // name "new_2", the form StaticIndexBody takes apart again.
        int arity = static_cast<int>(sig.params.size());
        auto& slot = c->constructors[arity];
        if (!slot) slot = std::make_unique<Member>();
        slot->kind = Member::Kind::Constructor;
        slot->reach = "new_" + std::to_string(arity);
        slot->sig = std::move(sig);
        slot->owner = c;
      } else {
        // An empty alias counts as none. The same name later finds the fake's implementation
        // through FindImpl, so with an alias the fake must know the member by the alias. It has to
        // be copied before sig is moved.
        std::string reach = alias && *alias ? alias : sig.name;
        Member* m = Upsert(is_static ? c->statics : c->members, reach);
        m->kind = kind == "method" ? Member::Kind::Method : Member::Kind::Property;
        m->is_static = is_static;
        m->sig = std::move(sig);
        m->reach = std::move(reach);
        m->owner = c;
      }
    }
    // Leaves only the builder on the stack, which makes it the result and lets calls be chained.
    lua_settop(L, 1);
    return 1;
  }

  // builder:base(typeName)
  static int Base(lua_State* L) {
    DeclaredClass* c = BuilderClass(L);
    const char* name = luaL_checkstring(L, 2);
    Binder* b = B(L);
    if (c) {
      // A base that does not resolve is reported but still stored. BaseOf resolves the names at
      // each lookup, so a later Using can make it valid.
      if (b->Resolve(name).empty()) {
        b->unresolved_.emplace_back(name);
        Complain(b, c, std::string("no host class ") + name + " for base()");
      }
      bool known = false;
      for (const std::string& x : c->bases) known = known || x == name;
      if (!known) c->bases.emplace_back(name);
    }
    lua_settop(L, 1);
    return 1;
  }

  // builder:EndDefine(): the class record (nil when the type named no host class).
  static int EndDefine(lua_State* L) {
    DeclaredClass* c = BuilderClass(L);
    if (!c) return 0;
    B(L)->PushRecord(c);
    return 1;
  }

  // Calls of declared members.
  static int MethodBody(lua_State* L) {
    Binder* b = B(L);
    auto* m = static_cast<const Member*>(Up(L, 2));
    DeclaredClass* c = m->owner;
    int base = 1;
    HostObject* self = nullptr;
    // Holds its own ObjectPtr for the whole body, so self does not depend on the userdata alone
    // while host code runs.
    ObjectPtr keep;
    if (m->kind == Member::Kind::Method && !m->is_static) {
      self = b->ToObject(L, 1, &keep);
      if (!self)
        return Error(L, "calling '" + m->reach + "' of " + c->name + " without its object (call it with ':')");
      base = 2;
    } else if (lua_type(L, 1) == LUA_TTABLE && c->table_ref != LUA_NOREF) {
      lua_rawgeti(L, LUA_REGISTRYINDEX, c->table_ref);
      if (lua_rawequal(L, 1, -1)) base = 2;
      lua_pop(L, 1);
    }
    std::vector<HostValue> args;
    // The signature decides how many arguments are read. Extra ones are ignored, and missing ones
    // reach ToTyped as LUA_TNONE: for "int, String" called with just 3, the second becomes nil,
    // while a call without the int fails.
    for (std::size_t i = 0; i < m->sig.params.size(); ++i) {
      HostValue v;
      std::string error;
      if (!b->ToTyped(L, base + static_cast<int>(i), m->sig.params[i], &v, &error))
        return Error(L, "bad argument #" + std::to_string(i + 1) + " to '" + m->reach + "' (" + error + ")");
      args.push_back(std::move(v));
    }
    std::string shown = self ? std::string(ShortTypeName(self->type())) : std::string(ShortTypeName(c->name));
    const FakeMember* impl = nullptr;
    MethodFn ctor;
    if (m->kind == Member::Kind::Constructor) {
      int arity = static_cast<int>(m->sig.params.size());
      // Logged before the fake runs, so anything the fake logs itself comes later. The call is
      // logged even when no implementation exists.
      b->Log(shown + ".new_" + std::to_string(arity) + "(" + JoinArgs(args) + ")");
      auto it = c->fake->constructors.find(arity);
      if (it != c->fake->constructors.end()) ctor = it->second;
    } else {
      b->Log(shown + (self ? ":" : ".") + m->reach + "(" + JoinArgs(args) + ")");
      // The search starts at the object's runtime type, not at the declaring class, so a derived
      // fake's version wins over its base's.
      impl = b->FindImpl(self ? self->type() : c->fake->name, m->reach, self == nullptr);
    }
    HostValue result;
    CallArgs call{b->host_, self, args};
    if (ctor) {
      result = ctor(call);
      // The class name goes along as the static type, so Push can still pick this class's record
      // when the object's own type chain has no declaration.
      return b->PushTyped(L, result, c->name);
    }
    // A declared member without an implementation is no error. The empty value still goes through
    // PushTyped, so a void method returns nothing and a bool one returns a boolean.
    if (impl && impl->method) result = impl->method(call);
    return b->PushTyped(L, result, m->sig.type);
  }
  static int Method(lua_State* L) { return Raise(L, MethodBody(L)); }

  // Calls of members a fake offers without a declaration (upvalue 3: the fake class of a static).
  static int OfferedBody(lua_State* L) {
    Binder* b = B(L);
    auto* impl = static_cast<const FakeMember*>(Up(L, 2));
    auto* owner = static_cast<const FakeClass*>(Up(L, 3));
    std::string name = lua_tostring(L, lua_upvalueindex(4));
    int base = 1;
    HostObject* self = nullptr;
    ObjectPtr keep;
    if (!owner) {
      self = b->ToObject(L, 1, &keep);
      if (!self) return Error(L, "calling '" + name + "' without its object (call it with ':')");
      base = 2;
    } else if (lua_type(L, 1) == LUA_TTABLE) {
      base = 2;
    }
    std::vector<HostValue> args;
    for (int i = base; i <= lua_gettop(L); ++i) args.push_back(b->ToHost(L, i));
    std::string shown = self ? std::string(ShortTypeName(self->type())) : std::string(ShortTypeName(owner->name));
    b->Log(shown + (self ? ":" : ".") + name + "(" + JoinArgs(args) + ")");
    CallArgs call{b->host_, self, args};
    HostValue result = impl->method(call);
    if (result.is_nil()) return 0;
    b->Push(L, result);
    return 1;
  }
  static int Offered(lua_State* L) { return Raise(L, OfferedBody(L)); }

  // obj.key
  static int InstanceIndexBody(lua_State* L) {
    Binder* b = B(L);
    auto* c = static_cast<DeclaredClass*>(Up(L, 2));
    ObjectPtr keep;
    HostObject* self = b->ToObject(L, 1, &keep);
    if (!self || lua_type(L, 2) != LUA_TSTRING) return 0;
    std::string key = lua_tostring(L, 2);
    if (const Member* m = b->FindInstanceMember(c, key)) {
      if (m->kind == Member::Kind::Method) {
        b->PushMemberClosure(L, m, BinderApi::Method, {b, m});
        return 1;
      }
      // A declared property whose fake has no getter reads as an empty value converted to the
      // declared type, not as an error.
      const FakeMember* impl = b->FindImpl(self->type(), m->reach, false);
      HostValue value = impl && impl->get ? impl->get(b->host_, self) : HostValue();
      return b->PushTyped(L, value, m->sig.type);
    }
    const FakeMember* offered = b->FindImpl(self->type(), key, false);
    if (offered && offered->reach == Reach::Offered) {
      if (offered->is_method()) {
        // The null is upvalue 3 and tells OfferedBody to expect an object; the key follows as
        // upvalue 4.
        b->PushMemberClosure(L, offered, BinderApi::Offered, {b, offered, nullptr}, key.c_str());
        return 1;
      }
      if (offered->get) {
        b->Push(L, offered->get(b->host_, self));
        return 1;
      }
    }
    return 0;
  }
  static int InstanceIndex(lua_State* L) { return Raise(L, InstanceIndexBody(L)); }

  // obj.key = value
  static int InstanceNewIndexBody(lua_State* L) {
    Binder* b = B(L);
    auto* c = static_cast<DeclaredClass*>(Up(L, 2));
    ObjectPtr keep;
    HostObject* self = b->ToObject(L, 1, &keep);
    if (!self) return Error(L, "setting a member of something that is not a host object");
    std::string key = lua_type(L, 2) == LUA_TSTRING ? lua_tostring(L, 2) : std::string("?");
    std::string shown(ShortTypeName(self->type()));
    const Member* m = b->FindInstanceMember(c, key);
    const FakeMember* impl = b->FindImpl(self->type(), m ? m->reach : key, false);
    if (m && m->kind == Member::Kind::Property) {
      HostValue v;
      std::string error;
      // Conversion and the read-only test come before the log entry, so a rejected assignment
      // leaves no trace in the log. With neither getter nor setter the assignment is logged and
      // otherwise has no effect.
      if (!b->ToTyped(L, 3, m->sig.type, &v, &error)) return Error(L, "setting " + shown + "." + key + ": " + error);
      if (impl && impl->get && !impl->set) return Error(L, shown + "." + key + " is read-only");
      b->Log(shown + "." + key + " = " + v.Format());
      if (impl && impl->set) impl->set(b->host_, self, v);
      return 0;
    }
    if (!m && impl && impl->reach == Reach::Offered && impl->set) {
      HostValue v = b->ToHost(L, 3);
      b->Log(shown + "." + key + " = " + v.Format());
      impl->set(b->host_, self, v);
      return 0;
    }
    return Error(L, shown + " has no settable member '" + key + "'");
  }
  static int InstanceNewIndex(lua_State* L) { return Raise(L, InstanceNewIndexBody(L)); }

  // Class.key and Class.__static_instance.key (upvalue 3: true on the static instance, which holds
  // only the static properties and fields).
  static int StaticIndexBody(lua_State* L) {
    Binder* b = B(L);
    auto* c = static_cast<DeclaredClass*>(Up(L, 2));
    bool props_only = lua_toboolean(L, lua_upvalueindex(3));
    if (lua_type(L, 2) != LUA_TSTRING) return 0;
    std::string key = lua_tostring(L, 2);
    if (!props_only && key == "__static_instance") {
      lua_rawgeti(L, LUA_REGISTRYINDEX, c->proxy_ref);
      return 1;
    }
    // Accepts one or two characters after "new_". "new_12" reads 1, then 1 * 10 + 2 = 12, and
    // looks for a constructor with twelve parameters. A non-digit such as in "new_x" ends the
    // lookup with nil.
    if (!props_only && key.compare(0, 4, "new_") == 0 && key.size() > 4 && key.size() < 7) {
      int arity = 0;
      for (std::size_t i = 4; i < key.size(); ++i) {
        if (key[i] < '0' || key[i] > '9') return 0;
        arity = arity * 10 + (key[i] - '0');
      }
      auto it = c->constructors.find(arity);
      if (it == c->constructors.end()) return 0;
      b->PushMemberClosure(L, it->second.get(), BinderApi::Method, {b, it->second.get()});
      return 1;
    }
    auto it = c->statics.find(key);
    if (it != c->statics.end()) {
      const Member* m = it->second.get();
      if (m->kind == Member::Kind::Method) {
        if (props_only) return 0;
        b->PushMemberClosure(L, m, BinderApi::Method, {b, m});
        return 1;
      }
      const FakeMember* impl = b->FindImpl(c->fake->name, m->reach, true);
      // Static getters and setters receive a null object.
      HostValue value = impl && impl->get ? impl->get(b->host_, nullptr) : HostValue();
      return b->PushTyped(L, value, m->sig.type);
    }
    const FakeMember* offered = b->FindImpl(c->fake->name, key, true);
    if (offered && offered->reach == Reach::Offered) {
      if (offered->is_method() && !props_only) {
        b->PushMemberClosure(L, offered, BinderApi::Offered, {b, offered, c->fake}, key.c_str());
        return 1;
      }
      if (offered->get) {
        b->Push(L, offered->get(b->host_, nullptr));
        return 1;
      }
    }
    return 0;
  }
  static int StaticIndex(lua_State* L) { return Raise(L, StaticIndexBody(L)); }

  // Declared static properties go to the fake's setter. Other keys are stored on the class table
  // but refused on the static instance, which must stay empty so that its handlers see every
  // access.
  static int StaticNewIndexBody(lua_State* L) {
    Binder* b = B(L);
    auto* c = static_cast<DeclaredClass*>(Up(L, 2));
    bool props_only = lua_toboolean(L, lua_upvalueindex(3));
    std::string key = lua_type(L, 2) == LUA_TSTRING ? lua_tostring(L, 2) : std::string();
    std::string shown(ShortTypeName(c->name));
    auto it = c->statics.find(key);
    if (it != c->statics.end() && it->second->kind == Member::Kind::Property) {
      const Member* m = it->second.get();
      HostValue v;
      std::string error;
      if (!b->ToTyped(L, 3, m->sig.type, &v, &error)) return Error(L, "setting " + shown + "." + key + ": " + error);
      const FakeMember* impl = b->FindImpl(c->fake->name, m->reach, true);
      if (impl && impl->get && !impl->set) return Error(L, shown + "." + key + " is read-only");
      b->Log(shown + "." + key + " = " + v.Format());
      if (impl && impl->set) impl->set(b->host_, nullptr, v);
      return 0;
    }
    if (!props_only) {
      // The class table also holds nested types and whatever scripts hang on it.
      lua_settop(L, 3);
      // The raw write puts the field in the table without entering this handler again. Later reads
      // and writes of that key then bypass the binder.
      lua_rawset(L, 1);
      return 0;
    }
    return Error(L, shown + " has no static property '" + key + "'");
  }
  static int StaticNewIndex(lua_State* L) { return Raise(L, StaticNewIndexBody(L)); }

  // Uses no upvalues, so it also works for objects finalized while the VM closes, whether or not
  // the binder still exists.
  static int ObjectGc(lua_State* L) {
    auto* box = static_cast<ObjectBox*>(lua_touserdata(L, 1));
    if (box) box->~ObjectBox();
    return 0;
  }

  // Compares the host objects held, not the boxes around them.
  static int ObjectEq(lua_State* L) {
    auto* x = static_cast<ObjectBox*>(lua_touserdata(L, 1));
    auto* y = static_cast<ObjectBox*>(lua_touserdata(L, 2));
    lua_pushboolean(L, x && y && x->object == y->object);
    return 1;
  }

  static int ObjectToString(lua_State* L) {
    auto* box = static_cast<ObjectBox*>(lua_touserdata(L, 1));
    std::string text = box && box->object ? box->object->Describe() : std::string("(host object)");
    lua_pushlstring(L, text.data(), text.size());
    return 1;
  }
};

// The registry keys are fixed strings, so a VM can serve one binder at a time: a second one would
// replace these tables. They must exist before the first Declare or Push.
Binder::Binder(lua_State* L, Host& host, const FakeRegistry& registry, Scheduler& scheduler, EventLog& log,
               Console* console, std::shared_ptr<int> vm_alive)
    : L_(L),
      host_(host),
      registry_(registry),
      scheduler_(scheduler),
      log_(log),
      console_(console),
      vm_alive_(std::move(vm_alive)) {
  lua::StackGuard guard(L_);
  lua_newtable(L_);
  lua_newtable(L_);
  lua_pushliteral(L_, "v");
  lua_setfield(L_, -2, "__mode");
  lua_setmetatable(L_, -2);
  lua_setfield(L_, LUA_REGISTRYINDEX, kObjectsKey);
  lua_newtable(L_);
  lua_newtable(L_);
  lua_pushliteral(L_, "k");
  lua_setfield(L_, -2, "__mode");
  lua_setmetatable(L_, -2);
  lua_setfield(L_, LUA_REGISTRYINDEX, kRecordsKey);
  lua_newtable(L_);
  lua_setfield(L_, LUA_REGISTRYINDEX, kClosuresKey);

  luaL_newmetatable(L_, kBuilderMeta);
  lua_newtable(L_);
  static const char* const kinds[] = {"ctor", "prop", "sprop", "field", "sfield", "method", "smethod"};
  for (const char* kind : kinds) {
    lua_pushlightuserdata(L_, this);
    // Passes the literal's address, which stays valid for the whole program; Declare reads it back
    // as upvalue 2.
    lua_pushlightuserdata(L_, const_cast<char*>(kind));
    lua_pushcclosure(L_, BinderApi::Declare, 2);
    lua_setfield(L_, -2, kind);
  }
  lua_pushlightuserdata(L_, this);
  lua_pushcclosure(L_, BinderApi::Base, 1);
  lua_setfield(L_, -2, "base");
  lua_pushlightuserdata(L_, this);
  lua_pushcclosure(L_, BinderApi::EndDefine, 1);
  lua_setfield(L_, -2, "EndDefine");
  lua_setfield(L_, -2, "__index");

  // The record of objects whose type no declaration names: no members, unknown ones read nil.
  lua_newtable(L_);
  lua_pushlightuserdata(L_, this);
  // The null class makes FindInstanceMember come back empty at once, so only members the fake
  // offers remain reachable.
  lua_pushlightuserdata(L_, nullptr);
  lua_pushcclosure(L_, BinderApi::InstanceIndex, 2);
  lua_setfield(L_, -2, "__index");
  lua_pushcfunction(L_, BinderApi::ObjectGc);
  lua_setfield(L_, -2, "__gc");
  lua_pushcfunction(L_, BinderApi::ObjectEq);
  lua_setfield(L_, -2, "__eq");
  lua_pushcfunction(L_, BinderApi::ObjectToString);
  lua_setfield(L_, -2, "__tostring");
  // ToObject only asks whether a metatable has an entry here, so true is enough for the one record
  // that has no class.
  lua_getfield(L_, LUA_REGISTRYINDEX, kRecordsKey);
  lua_pushvalue(L_, -2);
  lua_pushboolean(L_, 1);
  lua_rawset(L_, -3);
  lua_pop(L_, 1);
  generic_record_ref_ = luaL_ref(L_, LUA_REGISTRYINDEX);
}

// Defined here because destroying the unique_ptr members needs the complete DeclaredClass and
// Member types, which the header does not have.
Binder::~Binder() = default;

void Binder::InstallGlobal() {
  lua_newtable(L_);
  const struct {
    const char* name;
    lua_CFunction fn;
  } calls[] = {{"Using", BinderApi::Using}, {"DefineClass", BinderApi::DefineClass}, {"DefineEnum", BinderApi::DefineEnum}};
  for (const auto& c : calls) {
    lua_pushlightuserdata(L_, this);
    lua_pushcclosure(L_, c.fn, 1);
    lua_setfield(L_, -2, c.name);
  }
  lua_setglobal(L_, "LuaTinker");
}

// Tries the name as given before any namespace. With usings A and B, "C" is looked up as C, then
// A.C, then B.C, and the first hit wins.
const FakeClass* Binder::ResolveClass(std::string_view name) const {
  std::string canonical = CanonicalType(name);
  if (const FakeClass* c = registry_.Find(canonical)) return c;
  for (const std::string& ns : usings_)
    if (const FakeClass* c = registry_.Find(ns + "." + canonical)) return c;
  return nullptr;
}

std::string Binder::Resolve(std::string_view name) const {
  const FakeClass* c = ResolveClass(name);
  return c ? c->name : std::string();
}

std::vector<std::string> Binder::Declared() const {
  std::vector<std::string> out;
  for (const auto& [name, c] : declared_) out.push_back(name);
  return out;
}

Binder::DeclaredClass* Binder::DeclaredOf(std::string_view full_name) const {
  auto it = declared_.find(full_name);
  return it == declared_.end() ? nullptr : it->second.get();
}

// Returns the existing class when there is one, so a second DefineClass of a type adds to the
// earlier declaration. A new class gets its static instance and record here; its visible table is
// left to PushClassTable.
Binder::DeclaredClass* Binder::Declare(const FakeClass* fake) {
  if (DeclaredClass* c = DeclaredOf(fake->name)) return c;
  auto owned = std::make_unique<DeclaredClass>();
  DeclaredClass* c = owned.get();
  c->fake = fake;
  c->name = fake->name;
  declared_[fake->name] = std::move(owned);

  lua::StackGuard guard(L_);
  auto closure = [&](lua_CFunction fn, bool props_only) {
    lua_pushlightuserdata(L_, this);
    lua_pushlightuserdata(L_, c);
    lua_pushboolean(L_, props_only);
    lua_pushcclosure(L_, fn, 3);
  };
  // The static instance.
  lua_newtable(L_);
  // The static instance itself stays empty, so each read and write goes through these two
  // handlers.
  lua_newtable(L_);
  closure(BinderApi::StaticIndex, true);
  lua_setfield(L_, -2, "__index");
  closure(BinderApi::StaticNewIndex, true);
  lua_setfield(L_, -2, "__newindex");
  lua_setmetatable(L_, -2);
  c->proxy_ref = luaL_ref(L_, LUA_REGISTRYINDEX);

  // The record: the metatable of the class's objects.
  lua_newtable(L_);
  lua_pushlightuserdata(L_, this);
  lua_pushlightuserdata(L_, c);
  lua_pushcclosure(L_, BinderApi::InstanceIndex, 2);
  lua_setfield(L_, -2, "__index");
  lua_pushlightuserdata(L_, this);
  lua_pushlightuserdata(L_, c);
  lua_pushcclosure(L_, BinderApi::InstanceNewIndex, 2);
  lua_setfield(L_, -2, "__newindex");
  lua_pushcfunction(L_, BinderApi::ObjectGc);
  lua_setfield(L_, -2, "__gc");
  lua_pushcfunction(L_, BinderApi::ObjectEq);
  lua_setfield(L_, -2, "__eq");
  lua_pushcfunction(L_, BinderApi::ObjectToString);
  lua_setfield(L_, -2, "__tostring");
  lua_pushstring(L_, c->name.c_str());
  lua_setfield(L_, -2, "__name");
  lua_rawgeti(L_, LUA_REGISTRYINDEX, c->proxy_ref);
  lua_setfield(L_, -2, "__static_instance");
  lua_getfield(L_, LUA_REGISTRYINDEX, kRecordsKey);
  lua_pushvalue(L_, -2);
  // The entry marks userdata with this metatable as the binder's own, which ToObject depends on.
  lua_pushlightuserdata(L_, c);
  lua_rawset(L_, -3);
  lua_pop(L_, 1);
  c->record_ref = luaL_ref(L_, LUA_REGISTRYINDEX);
  return c;
}

// Puts the class table at the full type path (creating namespace tables on the way) and pushes it.
// The first time, a plain table already standing there (made for a nested type declared earlier)
// becomes the class table.
bool Binder::PushClassTable(DeclaredClass* c) {
  // On success exactly one value, the class table, is added to the stack; on failure nothing is.
  // For "A.B+C" the loop steps through A and B, keeping only the current table, and C is set at
  // the end.
  std::vector<std::string> parts = SplitPath(c->name);
  lua_pushvalue(L_, LUA_GLOBALSINDEX);
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    // Raw access matters because a table on the path may itself be a class table, whose handlers
    // would otherwise treat a nested type's name as a static member.
    lua::RawGetField(L_, -1, parts[i].c_str());
    if (lua_isnil(L_, -1)) {
      lua_pop(L_, 1);
      lua_newtable(L_);
      lua_pushvalue(L_, -1);
      lua::RawSetField(L_, -3, parts[i].c_str());
    } else if (!lua_istable(L_, -1)) {
      lua_pop(L_, 2);
      console_->print("LuaTinker: " + c->name + ": " + parts[i] + " is not a table");
      return false;
    }
    lua_remove(L_, -2);
  }
  const char* last = parts.back().c_str();
  if (c->table_ref == LUA_NOREF) {
    lua::RawGetField(L_, -1, last);
    // Any value here that is not a table is replaced by the new class table.
    if (!lua_istable(L_, -1)) {
      lua_pop(L_, 1);
      lua_newtable(L_);
    }
    if (c->fake->kind != FakeClass::Kind::Enum) {
      lua_newtable(L_);
      lua_pushlightuserdata(L_, this);
      lua_pushlightuserdata(L_, c);
      lua_pushboolean(L_, 0);
      lua_pushcclosure(L_, BinderApi::StaticIndex, 3);
      lua_setfield(L_, -2, "__index");
      lua_pushlightuserdata(L_, this);
      lua_pushlightuserdata(L_, c);
      lua_pushboolean(L_, 0);
      lua_pushcclosure(L_, BinderApi::StaticNewIndex, 3);
      lua_setfield(L_, -2, "__newindex");
      lua_setmetatable(L_, -2);
    }
    lua_pushvalue(L_, -1);
    c->table_ref = luaL_ref(L_, LUA_REGISTRYINDEX);
  } else {
    lua_rawgeti(L_, LUA_REGISTRYINDEX, c->table_ref);
  }
  // Done on every call, so defining the class again puts the same table back even if a script has
  // overwritten the name.
  lua_pushvalue(L_, -1);
  lua::RawSetField(L_, -3, last);
  lua_remove(L_, -2);
  return true;
}

void Binder::PushRecord(DeclaredClass* c) { lua_rawgeti(L_, LUA_REGISTRYINDEX, c->record_ref); }

// Follows one base only: the first in declaration order that resolves and has itself been
// declared.
Binder::DeclaredClass* Binder::BaseOf(const DeclaredClass* c) {
  for (const std::string& b : c->bases)
    if (const FakeClass* f = ResolveClass(b))
      if (DeclaredClass* d = DeclaredOf(f->name)) return d;
  return nullptr;
}

const Binder::Member* Binder::FindInstanceMember(DeclaredClass* c, std::string_view name) {
  // Nearest class first, so a derived declaration hides its base's. The depth limit ends the walk
  // when bases form a cycle, for example a class naming itself.
  for (int depth = 0; c && depth < 32; ++depth, c = BaseOf(c)) {
    auto it = c->members.find(name);
    if (it != c->members.end()) return it->second.get();
  }
  return nullptr;
}

// Walks the base chain of the fakes, which is separate from the bases scripts declare with base().
// The result points into the registry and ends up in closures, so the entry must stay in place.
const FakeMember* Binder::FindImpl(std::string_view fake_type, std::string_view name, bool is_static) const {
  std::string type(fake_type);
  for (int depth = 0; !type.empty() && depth < 32; ++depth) {
    const FakeClass* f = registry_.Find(type);
    if (!f) return nullptr;
    const auto& map = is_static ? f->statics : f->members;
    auto it = map.find(name);
    if (it != map.end()) return &it->second;
    type = f->base;
  }
  return nullptr;
}

// One function per member, made once, so scripts that compare or keep member functions see one value.
// `name`, when given, becomes the last upvalue.
void Binder::PushMemberClosure(lua_State* L, const void* key, lua_CFunction fn,
                               std::initializer_list<const void*> upvalues, const char* name) {
  lua_getfield(L, LUA_REGISTRYINDEX, kClosuresKey);
  lua_pushlightuserdata(L, const_cast<void*>(key));
  lua_rawget(L, -2);
  // The function and upvalues passed in count only the first time a key is seen; after that the
  // stored function is returned as it is.
  if (!lua_isfunction(L, -1)) {
    lua_pop(L, 1);
    for (const void* up : upvalues) lua_pushlightuserdata(L, const_cast<void*>(up));
    int n = static_cast<int>(upvalues.size());
    if (name) {
      lua_pushstring(L, name);
      ++n;
    }
    lua_pushcclosure(L, fn, n);
    lua_pushlightuserdata(L, const_cast<void*>(key));
    lua_pushvalue(L, -2);
    lua_rawset(L, -4);
  }
  lua_remove(L, -2);
}

// Each class has its own metatable, so the test is whether the value's metatable is listed among
// the records. Light userdata is excluded first since it carries no box to read. Without an out
// pointer, the result is valid only as long as the box keeps the object.
HostObject* Binder::ToObject(lua_State* L, int idx, ObjectPtr* out) {
  void* p = lua_touserdata(L, idx);
  if (!p || lua_islightuserdata(L, idx) || !lua_getmetatable(L, idx)) return nullptr;
  lua_getfield(L, LUA_REGISTRYINDEX, kRecordsKey);
  lua_insert(L, -2);
  lua_rawget(L, -2);
  bool ours = !lua_isnil(L, -1);
  lua_pop(L, 2);
  if (!ours) return nullptr;
  auto* box = static_cast<ObjectBox*>(p);
  if (out) *out = box->object;
  return box->object.get();
}

// Converts by Lua type alone. Strings keep their length, so embedded zero bytes survive; tables,
// coroutines and light userdata become nil.
HostValue Binder::ToHost(lua_State* L, int idx) {
  switch (lua_type(L, idx)) {
    case LUA_TBOOLEAN: return HostValue(lua_toboolean(L, idx) != 0);
    case LUA_TNUMBER: return HostValue(static_cast<double>(lua_tonumber(L, idx)));
    case LUA_TSTRING: {
      size_t len = 0;
      const char* s = lua_tolstring(L, idx, &len);
      return HostValue(std::string(s, len));
    }
    case LUA_TFUNCTION: return HostValue(MakeFunctor(L, idx));
    case LUA_TUSERDATA: {
      ObjectPtr object;
      ToObject(L, idx, &object);
      return HostValue(object);
    }
    default: return HostValue();
  }
}

// The registry reference keeps the function from being collected while host code holds the
// functor. Converting the same function twice gives two functors with a reference each.
FunctorPtr Binder::MakeFunctor(lua_State* L, int idx) {
  auto f = std::make_shared<Functor>();
  lua_pushvalue(L, idx);
  f->ref = luaL_ref(L, LUA_REGISTRYINDEX);
  f->owner_thread = scheduler_.CurrentThread();
  f->vm_alive = vm_alive_;
  f->vm = L_;
  return f;
}

bool Binder::Call(const FunctorPtr& f, const std::vector<HostValue>& args, HostValue* result) {
  // Must come before any use of L_, since a functor can outlive the VM it came from.
  if (!f || f->vm_alive.expired()) return false;
  lua_rawgeti(L_, LUA_REGISTRYINDEX, f->ref);
  for (const HostValue& a : args) Push(L_, a);
  // Asks for exactly one result, which is why a single value is read and popped afterwards.
  if (!scheduler_.CallOwned(f->owner_thread, static_cast<int>(args.size()), 1)) return false;
  if (result) *result = ToHost(L_, -1);
  lua_pop(L_, 1);
  return true;
}

void Binder::Push(lua_State* L, const HostValue& value, std::string_view static_type) {
  switch (value.kind()) {
    case HostValue::Kind::Nil: lua_pushnil(L); return;
    case HostValue::Kind::Bool: lua_pushboolean(L, value.truthy()); return;
    case HostValue::Kind::Number: lua_pushnumber(L, value.number()); return;
    case HostValue::Kind::Text: lua_pushlstring(L, value.text().data(), value.text().size()); return;
    case HostValue::Kind::Function: lua_rawgeti(L, LUA_REGISTRYINDEX, value.functor()->ref); return;
    case HostValue::Kind::Object: break;
  }
  const ObjectPtr& object = value.object();
  DeclaredClass* c = nullptr;
  std::string type = object->type();
  // Picks the nearest declared class on the object's type chain: if Cat is undeclared but its base
  // Animal is declared, the object gets Animal's record. The static type is tried only when the
  // chain yields nothing, and the generic record comes last.
  for (int depth = 0; !c && !type.empty() && depth < 32; ++depth) {
    c = DeclaredOf(type);
    const FakeClass* f = registry_.Find(type);
    type = f ? f->base : std::string();
  }
  if (!c && !static_type.empty())
    if (const FakeClass* f = ResolveClass(static_type)) c = DeclaredOf(f->name);
  lua_getfield(L, LUA_REGISTRYINDEX, kObjectsKey);
  lua_pushlightuserdata(L, object.get());
  lua_rawget(L, -2);
  // Reusing the userdata keeps one object one Lua value, so it works as a table key and compares
  // equal to itself.
  if (!lua_isuserdata(L, -1)) {
    lua_pop(L, 1);
    void* p = lua_newuserdata(L, sizeof(ObjectBox));
    // The box is constructed before the metatable is attached, so ObjectGc can never see raw
    // memory.
    new (p) ObjectBox{object};
    lua_pushlightuserdata(L, object.get());
    lua_pushvalue(L, -2);
    lua_rawset(L, -4);
  }
  lua_remove(L, -2);
  // Set on every push, cached or not, so a class declared after an object first reached a script
  // takes effect the next time that object is pushed.
  lua_rawgeti(L, LUA_REGISTRYINDEX, c ? c->record_ref : generic_record_ref_);
  lua_setmetatable(L, -2);
}

// Strictness depends on the type. bool accepts any value by Lua truth, so a missing argument is
// false; number types accept only real numbers, so the string "5" fails. On failure error is
// filled in and out is left alone.
bool Binder::ToTyped(lua_State* L, int idx, const std::string& type, HostValue* out, std::string* error) {
  int t = lua_type(L, idx);
  auto fail = [&](const char* expected) {
    *error = std::string(expected) + " expected, got " + lua_typename(L, t);
    return false;
  };
  if (type == "bool") {
    *out = HostValue(lua_toboolean(L, idx) != 0);
    return true;
  }
  if (IsNumberType(type)) {
    if (t != LUA_TNUMBER) return fail("number");
    *out = HostValue(static_cast<double>(lua_tonumber(L, idx)));
    return true;
  }
  if (type == "String") {
    if (t == LUA_TNIL || t == LUA_TNONE) *out = HostValue();
    else if (t == LUA_TSTRING) *out = ToHost(L, idx);
    else if (t == LUA_TNUMBER) *out = HostValue(NumberText(lua_tonumber(L, idx)));
    else return fail("string");
    return true;
  }
  const FakeClass* fake = type == "object" ? nullptr : ResolveClass(type);
  // "object" and types that do not resolve impose no check; the value is converted by what it is.
  if (!fake) {
    *out = ToHost(L, idx);
    return true;
  }
  // Nil passes for functors, enumerations and classes alike, so an enumeration parameter may be
  // left out while an int may not.
  if (t == LUA_TNIL || t == LUA_TNONE) {
    *out = HostValue();
    return true;
  }
  switch (fake->kind) {
    case FakeClass::Kind::Functor:
      if (t != LUA_TFUNCTION) return fail("function");
      *out = HostValue(MakeFunctor(L, idx));
      return true;
    case FakeClass::Kind::Enum:
      if (t != LUA_TNUMBER) return fail("number");
      *out = HostValue(static_cast<double>(lua_tonumber(L, idx)));
      return true;
    case FakeClass::Kind::Class: {
      ObjectPtr object;
      if (!ToObject(L, idx, &object)) return fail(fake->name.c_str());
      *out = HostValue(object);
      return true;
    }
  }
  return true;
}

// Returns how many values it pushed, which the bodies hand on as their result count. Number and
// enumeration types push a number whatever the value holds, so a script never sees nil for them.
int Binder::PushTyped(lua_State* L, const HostValue& value, const std::string& type) {
  if (type == "void") return 0;
  if (type == "bool") {
    lua_pushboolean(L, value.truthy());
    return 1;
  }
  const FakeClass* fake = IsNumberType(type) || type == "String" || type == "object" ? nullptr : ResolveClass(type);
  if (IsNumberType(type) || (fake && fake->kind == FakeClass::Kind::Enum)) {
    lua_pushnumber(L, value.number());
    return 1;
  }
  if (type == "String" && value.kind() == HostValue::Kind::Number) {
    std::string text = NumberText(value.number());
    lua_pushlstring(L, text.data(), text.size());
    return 1;
  }
  Push(L, value, type);
  return 1;
}

void Binder::Log(std::string text) { log_.Record(scheduler_.frame(), scheduler_.now_ms(), std::move(text)); }

}  // namespace shipdata::host
