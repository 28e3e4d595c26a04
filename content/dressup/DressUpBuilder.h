#pragma once
// Builds one dress-up scene from its wardrobe data: the layered character, the tab bar with one
// item panel per offered category, the task, result and failure panels, the judges' faces, the
// star bar, particles, music and sounds, all wired into DressUp and its helpers.
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace dressup {

// `wardrobeScene` names the wardrobe file to use (the scene itself for the events).
void buildDressUpScene(eng::Scene& scene, const std::string& wardrobeScene);
// The pictures the scene shows as soon as it opens (decoded ahead by a background load).
std::vector<std::string> dressUpPictures(const std::string& wardrobeScene);

struct Wardrobe;
// The wardrobe a dress-up scene dresses from (an event's "Multi-" twin and the challenge too).
const Wardrobe& sceneWardrobe(const std::string& sceneName);

// Character poses shared by the clips and the builder.
inline constexpr float kCharX = -430, kCharY = -20, kCharScale = 0.98f;

}  // namespace dressup
