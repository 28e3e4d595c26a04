#pragma once
#include <cstdint>
#include <optional>

namespace platform {

// What the game asks about the machine it runs on.
class DeviceInfo {
public:
    // The machine's physical memory in MB (tests can pretend another size).
    static std::uint64_t SystemMemoryMB();
    static void SetMemoryForTests(std::optional<std::uint64_t> mb);
};

}  // namespace platform
