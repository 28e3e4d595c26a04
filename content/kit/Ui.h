#pragma once
// Builder helpers for scene content, one object each (a node, an image, a text, a button):
// every scene is a tree of these. Pieces made of several of them are in Pieces.h.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ops.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ui {

using eng::Color;
using eng::Object;
using eng::Vec2;

// Palette of the interface skin.
namespace colors {
inline constexpr Color white{255, 255, 255, 255};
inline constexpr Color ink{74, 38, 96, 255};       // body text on light panels
inline constexpr Color purple{203, 25, 255, 255};  // chosen tab
inline constexpr Color pink{254, 34, 110, 255};    // background tab
inline constexpr Color grey{152, 152, 152, 255};
inline constexpr Color clear{255, 255, 255, 0};
}  // namespace colors

// A full-screen root with a canvas.
Object* canvas(eng::Scene& scene, std::string name, int sortingOrder = 0);
// The scene's camera, tagged "MainCamera".
Object* mainCamera(eng::Scene& scene);
Object* node(Object* parent, std::string name, Vec2 pos = {}, Vec2 size = {100, 100});
eng::Image* image(Object* parent, std::string name, std::string sprite, Vec2 pos, Vec2 size, Color tint = colors::white);
// A bar image that fills from the left.
eng::Image* bar(Object* parent, std::string name, std::string sprite, Vec2 pos, Vec2 size, float fill);
eng::Text* text(Object* parent, std::string name, std::string str, Vec2 pos, Vec2 size, float fontSize,
                Color color = colors::white, const char* font = "fonts/text");
// A caption in the display font, ink by default.
eng::Text* caption(Object* parent, std::string name, std::string str, Vec2 pos, Vec2 size, float px,
                   Color color = colors::ink);
// A button that calls `op` (with `arg`) on `target`. Named after the operation unless a name is given.
eng::Button* button(Object* parent, std::string sprite, Vec2 pos, Vec2 size, eng::Behaviour* target, std::string op,
                    eng::OpArg arg = {}, std::string name = {});
// The name a button gets from its operation: "Play", "SceneSelection 1".
std::string buttonName(const std::string& op, const eng::OpArg& arg);
// A coloured button with a caption.
eng::Button* captionButton(Object* parent, std::string sprite, std::string caption, Vec2 pos, Vec2 size,
                           eng::Behaviour* target, std::string op, eng::OpArg arg = {}, std::string name = {});

}  // namespace ui
