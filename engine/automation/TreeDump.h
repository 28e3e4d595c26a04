#pragma once
#include <cstdint>

#include <nlohmann/json.hpp>

namespace eng {
class Object;
}

namespace eng::automation {

// The live object tree as JSON: the active scene's name, the frames run so far, and every
// object (persistent ones first) with its name, activity, local and world position, scale,
// rotation, size, the components it carries, its text, picture and button state, and its
// children. Keys keep this order so that a dump reads top-down.
nlohmann::ordered_json dumpObject(const Object& o);
nlohmann::ordered_json dumpTree(std::uint64_t framesRun);

}  // namespace eng::automation
