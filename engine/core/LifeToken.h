#pragma once

namespace eng {

// Shared by an object or component and every handle to it: a handle whose token says
// "gone" is skipped instead of dereferenced.
struct LifeToken {
    bool alive = true;
};

}  // namespace eng
