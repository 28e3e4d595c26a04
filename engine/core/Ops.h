#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

class Behaviour;

// Argument of an operation called by name: none, an int or a string.
using OpArg = std::variant<std::monostate, int, std::string>;
enum class ArgKind { None, Int, String };

struct OpDef {
    ArgKind kind = ArgKind::None;
    std::function<void(Behaviour&, const OpArg&)> call;
};

// Operations each behaviour class makes callable by name: buttons, animation events,
// delayed calls, named messages and scripts all go through this one registry.
class OpRegistry {
public:
    static void add(std::string_view cls, std::string_view op, OpDef def);
    static const OpDef* find(std::string_view cls, std::string_view op);
    static bool hasClass(std::string_view cls);
    static std::vector<std::string> classes();
    // Calls `op` on `b` converting `arg` to the kind the operation takes. False if unknown.
    static bool invoke(Behaviour& b, std::string_view op, const OpArg& arg = {});
};

int argAsInt(const OpArg& a);
std::string argAsString(const OpArg& a);

template <class T>
class Ops {
public:
    Ops& op(const char* name, void (T::*f)()) {
        OpRegistry::add(T::kTypeName, name, {ArgKind::None, [f](Behaviour& b, const OpArg&) { (static_cast<T&>(b).*f)(); }});
        return *this;
    }
    Ops& op(const char* name, void (T::*f)(int)) {
        OpRegistry::add(T::kTypeName, name,
                        {ArgKind::Int, [f](Behaviour& b, const OpArg& a) { (static_cast<T&>(b).*f)(argAsInt(a)); }});
        return *this;
    }
    Ops& op(const char* name, void (T::*f)(std::string)) {
        OpRegistry::add(T::kTypeName, name, {ArgKind::String, [f](Behaviour& b, const OpArg& a) {
                                                 (static_cast<T&>(b).*f)(argAsString(a));
                                             }});
        return *this;
    }
    // Registers the class even when it has no operations, so scripts can name it.
    Ops() { OpRegistry::add(T::kTypeName, {}, {}); }
};

}  // namespace eng

#define FS_CAT2(a, b) a##b
#define FS_CAT(a, b) FS_CAT2(a, b)
// One operation, registered under its method's own name so the two can never drift apart.
#define FS_OP(T, name) .op(#name, &T::name)
// In a behaviour's .cpp: FS_OPS(MyClass, FS_OP(MyClass, Play) FS_OP(MyClass, Pick))
#define FS_OPS(T, ...) \
    namespace {        \
    [[maybe_unused]] const bool FS_CAT(fs_ops_registered_, __LINE__) = ((void)(::eng::Ops<T>() __VA_ARGS__), true); \
    }

// A behaviour's operations, each named once: one list in its header, by what each takes
// (OP nothing, INT an int, TEXT a string), which both declares and registers them:
//   #define FS_MYCLASS_OPS(OP, INT, TEXT) OP(Play) INT(Pick) TEXT(Open)
//   class MyClass : public eng::Behaviour {
//   public:
//       FS_DECLARE_OPS(FS_MYCLASS_OPS)   // void Play(); void Pick(int); void Open(std::string);
//   };
// and in its .cpp, beside the definitions: FS_OPS_LIST(MyClass, FS_MYCLASS_OPS)
// A listed method may have overloads of other kinds (with objects, say): the one that takes
// nothing, an int or a string is the operation.
#define FS_DECLARE_OP(name) void name();
#define FS_DECLARE_INT_OP(name) void name(int);
#define FS_DECLARE_TEXT_OP(name) void name(std::string);
#define FS_DECLARE_OPS(LIST) LIST(FS_DECLARE_OP, FS_DECLARE_INT_OP, FS_DECLARE_TEXT_OP)
#define FS_LIST_OP(name) ops.op(#name, &Owner::name);
#define FS_OPS_LIST(T, LIST)                                                    \
    namespace {                                                                 \
    [[maybe_unused]] const bool FS_CAT(fs_ops_registered_, __LINE__) = [] {     \
        using Owner = T;                                                        \
        ::eng::Ops<Owner> ops;                                                  \
        LIST(FS_LIST_OP, FS_LIST_OP, FS_LIST_OP)                                \
        return true;                                                            \
    }();                                                                        \
    }
