#pragma once
// The eight match scenes: the single-player twin's dress-up scene (same builder, same wardrobe)
// with the match on top: the versus panel and opponent search on the task panel, both clocks,
// the opponent's icon, the hand-in panels, the time-up panel, the verdict screen with the
// opponent's character, and the failure panel.
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace dressup {

// `multiScene` is the "Multi-" name, `twin` the single-player scene whose wardrobe it uses.
void buildMultiScene(eng::Scene& scene, const std::string& multiScene, const std::string& twin);
std::vector<std::string> multiPictures(const std::string& multiScene, const std::string& twin);

}  // namespace dressup
