#pragma once
// A wardrobe shape for the fuzz targets: every category offers a few items with plain names.
#include <string>

#include "game/lookbook/Outfit.h"

namespace fuzz {

inline const lookbook::Shape* shapeOf(int event) {
    static const lookbook::Shape shape = [] {
        lookbook::Shape s;
        s.event = 1;
        s.scene = "CollegeEvent";
        s.title = "College";
        for (std::size_t i = 0; i < s.counts.size(); ++i) {
            s.counts[i] = 3;
            for (int n = 1; n <= 3; ++n) s.pictures[i].push_back("College/" + std::to_string(i) + "/" + std::to_string(n));
        }
        return s;
    }();
    return event == 1 ? &shape : nullptr;
}

}  // namespace fuzz
