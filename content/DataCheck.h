#pragma once
// The game's own data is part of its install: every JSON data file is parsed and its shape
// checked when the game starts, so that a broken file stops the game with its name instead
// of opening scenes with holes in them.
#include <filesystem>
#include <string>
#include <vector>

namespace ui {

// One line per broken file, "FILE: what is wrong" (empty when all is well). Reads
// data/**/*.json and pictures/sprites.json below `assets`; pictures are not decoded.
std::vector<std::string> checkData(const std::filesystem::path& assets);

// The same check of one file as it arrives (`name` relative to `assets`, "data/events.json"):
// "FILE: what is wrong", or empty when it is sound or not a data file.
std::string checkDataFile(const std::filesystem::path& assets, const std::string& name);

}  // namespace ui
