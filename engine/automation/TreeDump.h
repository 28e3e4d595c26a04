#pragma once
#include <nlohmann/json.hpp>

namespace eng {
class Object;
}

namespace eng::automation {

// The live object tree as JSON: the active scene's name and every object (persistent ones
// first) with its name, activity, local and world position, scale, rotation, size, the
// components it carries, its text, picture and button state, and its children.
nlohmann::json dumpObject(const Object& o);
nlohmann::json dumpTree();

}  // namespace eng::automation
