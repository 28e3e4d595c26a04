#pragma once

// The number on the achievements button's badge: achievements complete and not yet claimed.
// Counted afresh each run, never saved.
struct RGF_GlobalConstant {
    static inline int notificationCount = 0;
};
