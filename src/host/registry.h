// The stand-in host's classes: what exists behind the binding object. Scripts only reach a class once
// the declarations have named it (`LuaTinker.DefineClass`); a member is reached when it is declared, or
// when the fake offers it itself (members that scripts call without a declaration).
//
// A declared member without an implementation here still answers: the call is logged and gives the
// default of its result type (false, 0, nil), so members that are only declared need no code.
//
// Adding a fake: write a Register...Fakes function next to its state (see fakes.h) and add one row to
// the table in fake_modules.cpp.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/value.h"

namespace shipdata::host {

class Host;

// The arguments of one call into a fake, already converted by the declared parameter types.
struct CallArgs {
  Host& host;
  HostObject* self;  // null for static members and constructors
  const std::vector<HostValue>& args;

  const HostValue& arg(std::size_t i) const;
  double Number(std::size_t i) const { return arg(i).number(); }
  const std::string& Text(std::size_t i) const { return arg(i).text(); }
  bool Bool(std::size_t i) const { return arg(i).truthy(); }
  const ObjectPtr& Object(std::size_t i) const { return arg(i).object(); }
  const FunctorPtr& Function(std::size_t i) const { return arg(i).functor(); }
  template <class T>
  std::shared_ptr<T> ObjectAs(std::size_t i) const {
    return arg(i).as<T>();
  }
  template <class T>
  T* Self() const {
    return dynamic_cast<T*>(self);
  }
};

using MethodFn = std::function<HostValue(CallArgs&)>;
using GetterFn = std::function<HostValue(Host&, HostObject* self)>;
using SetterFn = std::function<void(Host&, HostObject* self, const HostValue& value)>;

// Declared: reached only through a declaration. Offered: reached even without one.
enum class Reach { Declared, Offered };

struct FakeMember {
  MethodFn method;  // set for methods
  GetterFn get;     // set for properties and fields
  SetterFn set;     // empty: read-only
  Reach reach = Reach::Declared;
  bool is_method() const { return static_cast<bool>(method); }
};

struct FakeClass {
  enum class Kind { Class, Enum, Functor };
  std::string name;  // full type path
  std::string base;  // full type path of the fake base class, empty for none
  Kind kind = Kind::Class;
  std::map<std::string, FakeMember, std::less<>> members;  // instance members by the name scripts use
  std::map<std::string, FakeMember, std::less<>> statics;
  std::map<int, MethodFn> constructors;  // by argument count
  std::vector<std::pair<std::string, double>> enum_values;
};

class FakeClassBuilder {
 public:
  explicit FakeClassBuilder(FakeClass* c) : c_(c) {}
  FakeClassBuilder& Method(const std::string& name, MethodFn fn, Reach reach = Reach::Declared);
  FakeClassBuilder& StaticMethod(const std::string& name, MethodFn fn, Reach reach = Reach::Declared);
  FakeClassBuilder& Property(const std::string& name, GetterFn get, SetterFn set = {},
                             Reach reach = Reach::Declared);
  FakeClassBuilder& StaticProperty(const std::string& name, GetterFn get, SetterFn set = {},
                                   Reach reach = Reach::Declared);
  FakeClassBuilder& Constructor(int arity, MethodFn fn);

 private:
  FakeClass* c_;
};

class FakeRegistry {
 public:
  // Adds the class or returns the one of that name (so modules may add members to it).
  FakeClassBuilder Class(const std::string& name, const std::string& base = "");
  void Enum(const std::string& name, std::vector<std::pair<std::string, double>> values);
  // The parameter type of script callbacks: a script function passed for it becomes a Functor.
  void FunctorType(const std::string& name);

  const FakeClass* Find(std::string_view name) const;
  // Every class and enumeration, by name.
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, FakeClass, std::less<>> classes_;
};

// The opaque value an adding method returns and the removing method takes back.
class Handle : public HostObject {
 public:
  explicit Handle(int id) : HostObject("Host.Handle"), id_(id) {}
  int id() const { return id_; }
  std::string Describe() const override;

 private:
  int id_;
};

}  // namespace shipdata::host
