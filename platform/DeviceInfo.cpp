/*
 * Works out physical memory from page count and page size, unless a test value is set.
 */
#include "platform/DeviceInfo.h"

#include <unistd.h>

namespace platform {
namespace {
std::optional<std::uint64_t> g_fake;
}

std::uint64_t DeviceInfo::SystemMemoryMB() {
    if (g_fake) return *g_fake;
    long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGE_SIZE);
    // sysconf answers -1 on failure; 0 then means unknown.
    if (pages <= 0 || size <= 0) return 0;
    // 4194304 pages of 4096 bytes give 16384.
    return std::uint64_t(pages) * std::uint64_t(size) / (1024 * 1024);
}

void DeviceInfo::SetMemoryForTests(std::optional<std::uint64_t> mb) { g_fake = mb; }

}  // namespace platform
