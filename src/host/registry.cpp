/*
 * Fills and searches the table of fake classes. Class finds or creates the entry for a name, and
 * the builder it returns writes members, statics and constructors straight into that entry.
 * Registering a member name again replaces the earlier one and leaves the rest alone, so several
 * modules can add to one class.
 */
#include "host/registry.h"

namespace shipdata::host {

const HostValue& CallArgs::arg(std::size_t i) const {
  // Static, so the reference returned for a missing argument outlives the call: with two
  // arguments, arg(2) gives this value.
  static const HostValue nil;
  return i < args.size() ? args[i] : nil;
}

FakeClassBuilder& FakeClassBuilder::Method(const std::string& name, MethodFn fn, Reach reach) {
  FakeMember& m = c_->members[name];
  // Drops what an earlier registration left, so a former property keeps no getter or setter beside
  // the method.
  m = FakeMember{};
  m.method = std::move(fn);
  m.reach = reach;
  return *this;
}

FakeClassBuilder& FakeClassBuilder::StaticMethod(const std::string& name, MethodFn fn, Reach reach) {
  FakeMember& m = c_->statics[name];
  m = FakeMember{};
  m.method = std::move(fn);
  m.reach = reach;
  return *this;
}

FakeClassBuilder& FakeClassBuilder::Property(const std::string& name, GetterFn get, SetterFn set, Reach reach) {
  FakeMember& m = c_->members[name];
  m = FakeMember{};
  m.get = std::move(get);
  m.set = std::move(set);
  m.reach = reach;
  return *this;
}

FakeClassBuilder& FakeClassBuilder::StaticProperty(const std::string& name, GetterFn get, SetterFn set,
                                                   Reach reach) {
  FakeMember& m = c_->statics[name];
  m = FakeMember{};
  m.get = std::move(get);
  m.set = std::move(set);
  m.reach = reach;
  return *this;
}

FakeClassBuilder& FakeClassBuilder::Constructor(int arity, MethodFn fn) {
  c_->constructors[arity] = std::move(fn);
  return *this;
}

FakeClassBuilder FakeRegistry::Class(const std::string& name, const std::string& base) {
  FakeClass& c = classes_[name];
  c.name = name;
  // A later call without a base keeps the one set before.
  if (!base.empty()) c.base = base;
  // Map nodes do not move, so the builder's pointer holds while more classes are added.
  return FakeClassBuilder(&c);
}

void FakeRegistry::Enum(const std::string& name, std::vector<std::pair<std::string, double>> values) {
  FakeClass& c = classes_[name];
  c.name = name;
  c.kind = FakeClass::Kind::Enum;
  c.enum_values = std::move(values);
}

void FakeRegistry::FunctorType(const std::string& name) {
  FakeClass& c = classes_[name];
  c.name = name;
  c.kind = FakeClass::Kind::Functor;
}

const FakeClass* FakeRegistry::Find(std::string_view name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : &it->second;
}

std::vector<std::string> FakeRegistry::Names() const {
  std::vector<std::string> out;
  for (const auto& [name, c] : classes_) out.push_back(name);
  return out;
}

std::string Handle::Describe() const { return "handle#" + std::to_string(id_); }

}  // namespace shipdata::host
