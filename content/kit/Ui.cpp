/*
 * Creates the basic objects of a scene tree and hands back the component or object for further
 * setup. Everything below a root goes through node(), which sets the name, position and size;
 * image() and text() add their component to it, and the button helpers build on those two.
 */
#include "content/kit/Ui.h"

#include <algorithm>

namespace ui {

Object* canvas(eng::Scene& scene, std::string name, int sortingOrder) {
    Object* root = scene.createRoot(std::move(name));
    root->size = {1920, 1080};
    root->add<eng::Canvas>()->sortingOrder = sortingOrder;
    return root;
}

Object* mainCamera(eng::Scene& scene) {
    Object* cam = scene.createRoot("Main Camera");
    cam->tag = "MainCamera";
    cam->add<eng::Camera>();
    return cam;
}

Object* node(Object* parent, std::string name, Vec2 pos, Vec2 size) {
    Object* o = parent->addChild(std::move(name));
    o->localPosition = {pos.x, pos.y, 0};
    o->size = size;
    return o;
}

eng::Image* image(Object* parent, std::string name, std::string sprite, Vec2 pos, Vec2 size, Color tint) {
    auto* img = node(parent, std::move(name), pos, size)->add<eng::Image>();
    img->sprite = std::move(sprite);
    img->color = tint;
    return img;
}

// Its raycast target is off, so the bar doesn't take taps meant for what lies beneath it.
eng::Image* bar(Object* parent, std::string name, std::string sprite, Vec2 pos, Vec2 size, float fill) {
    auto* img = image(parent, std::move(name), std::move(sprite), pos, size);
    img->filled = true;
    img->fillMethod = eng::Image::FillMethod::Horizontal;
    img->fillAmount = fill;
    img->raycastTarget = false;
    return img;
}

eng::Text* text(Object* parent, std::string name, std::string str, Vec2 pos, Vec2 size, float fontSize, Color color,
                const char* font) {
    auto* t = node(parent, std::move(name), pos, size)->add<eng::Text>();
    t->text = std::move(str);
    t->fontSize = fontSize;
    t->color = color;
    t->font = font;
    return t;
}

eng::Text* caption(Object* parent, std::string name, std::string str, Vec2 pos, Vec2 size, float px, Color color) {
    return text(parent, std::move(name), std::move(str), pos, size, px, color, "fonts/display");
}

std::string buttonName(const std::string& op, const eng::OpArg& arg) {
    std::string a = eng::argAsString(arg);
    return a.empty() ? op : op + " " + a;
}

eng::Button* button(Object* parent, std::string sprite, Vec2 pos, Vec2 size, eng::Behaviour* target, std::string op,
                    eng::OpArg arg, std::string name) {
    // The name has to be worked out before op and arg are moved into the listener below.
    if (name.empty()) name = buttonName(op, arg);
    auto* img = image(parent, std::move(name), std::move(sprite), pos, size);
    // Image and Button sit on the same object, so children added through the button's obj() lie on
    // its picture.
    auto* b = img->obj().add<eng::Button>();
    // A null target leaves the button without a listener, for callers that attach their own later.
    if (target) b->addListener(target, std::move(op), std::move(arg));
    return b;
}

eng::Button* captionButton(Object* parent, std::string sprite, std::string caption, Vec2 pos, Vec2 size,
                           eng::Behaviour* target, std::string op, eng::OpArg arg, std::string name) {
    auto* b = button(parent, std::move(sprite), pos, size, target, std::move(op), std::move(arg), std::move(name));
    // The text scales with the button's height but not below 34: a height of 110 gives 39.6, while
    // 80 would give 28.8 and is raised to 34.
    auto* t = text(&b->obj(), "Caption", std::move(caption), {0, 6}, {size.x - 40, size.y - 24},
                   std::max(size.y * 0.36f, 34.f),
                   colors::white, "fonts/display");
    t->outline = Color{90, 20, 90, 160};
    return b;
}

}  // namespace ui
