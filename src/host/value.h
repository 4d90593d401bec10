// Values that cross between scripts and the stand-in host's fake classes.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace shipdata::host {

// Base of every fake host or engine object. `type` is the full type path of its fake class
// ("KelmScene.Scene"); scripts see the object wrapped by the most derived declared class of that type.
class HostObject : public std::enable_shared_from_this<HostObject> {
 public:
  explicit HostObject(std::string type) : type_(std::move(type)) {}
  virtual ~HostObject() = default;
  HostObject(const HostObject&) = delete;
  HostObject& operator=(const HostObject&) = delete;

  const std::string& type() const { return type_; }
  // How the event log shows the object; the last component of the type unless a fake says more.
  virtual std::string Describe() const;

 private:
  std::string type_;
};
using ObjectPtr = std::shared_ptr<HostObject>;

// A script function held by the host. It remembers the script thread that was current when it was
// handed over, so `exit` and `atexit` inside it act on that thread.
struct Functor {
  int ref = 0;           // registry reference of the function
  int owner_thread = 0;  // 0: none
  std::weak_ptr<void> vm_alive;
  void* vm = nullptr;    // lua_State*, valid while vm_alive holds
  ~Functor();
};
using FunctorPtr = std::shared_ptr<Functor>;

class HostValue {
 public:
  enum class Kind { Nil, Bool, Number, Text, Object, Function };

  HostValue() = default;
  HostValue(std::nullptr_t) {}
  HostValue(bool b) : kind_(Kind::Bool), number_(b ? 1 : 0) {}
  HostValue(int n) : kind_(Kind::Number), number_(n) {}
  HostValue(double n) : kind_(Kind::Number), number_(n) {}
  HostValue(const char* s) : kind_(Kind::Text), text_(s) {}
  HostValue(std::string s) : kind_(Kind::Text), text_(std::move(s)) {}
  template <class T>
  HostValue(std::shared_ptr<T> object) {
    if (object) {
      kind_ = Kind::Object;
      object_ = std::move(object);
    }
  }
  HostValue(FunctorPtr f) {
    if (f) {
      kind_ = Kind::Function;
      functor_ = std::move(f);
    }
  }

  Kind kind() const { return kind_; }
  bool is_nil() const { return kind_ == Kind::Nil; }
  bool truthy() const { return !(kind_ == Kind::Nil || (kind_ == Kind::Bool && number_ == 0)); }
  double number() const { return kind_ == Kind::Number || kind_ == Kind::Bool ? number_ : 0; }
  const std::string& text() const { return text_; }
  const ObjectPtr& object() const { return object_; }
  const FunctorPtr& functor() const { return functor_; }
  template <class T>
  std::shared_ptr<T> as() const {
    return std::dynamic_pointer_cast<T>(object_);
  }

  // The form the event log prints: numbers as "%.14g", texts quoted, objects described.
  std::string Format() const;

 private:
  Kind kind_ = Kind::Nil;
  double number_ = 0;
  std::string text_;
  ObjectPtr object_;
  FunctorPtr functor_;
};

// "%.14g", the number text of the script machine, made here.
std::string NumberText(double n);

// The last component of a type path, after the last "." or "+".
std::string_view ShortTypeName(std::string_view type);

}  // namespace shipdata::host
