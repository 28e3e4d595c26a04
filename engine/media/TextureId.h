#pragma once
#include <cstdint>

namespace eng {

using TextureId = std::uint32_t;  // 0: no texture

}  // namespace eng
