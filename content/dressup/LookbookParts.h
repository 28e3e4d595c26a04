#pragma once
#include <string>

#include "content/dressup/SceneParts.h"
#include "game/lookbook/Outfit.h"

namespace dressup {

// The look tools of every dress-up scene: undo and redo, the lookbook, share codes.
void addLookParts(const SceneParts& parts);

// The wardrobe of a scene (an event, its "Multi-" twin or the challenge) as looks see it.
const lookbook::Shape& lookShapeOf(const std::string& scene);
// By event number (1..8; 0: the challenge); nullptr for any other.
const lookbook::Shape* lookShapeOfEvent(int event);

}  // namespace dressup
