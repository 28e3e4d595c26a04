/*
 * Gives the rooms null-tolerant helpers for objects, pictures, animations and text, plus thin
 * calls to the engine's scenes and preferences.
 */
#include "game/stage/Stage.h"


#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace stage {

Hooks& hooks() {
    // Built on the first call and shared by every later one, so a hook set anywhere is seen
    // everywhere.
    static Hooks h;
    return h;
}

const std::string& sceneName() { return eng::Engine::get().scenes.activeName(); }

bool isMulti() { return sceneName().find("Multi") != std::string::npos; }

void load(const std::string& scene) { eng::Engine::get().scenes.load(scene); }

void show(eng::Object* o, bool on) {
    if (o) o->setActive(on);
}

void setPicture(eng::Object* layer, const std::string& picture) {
    if (!layer) return;
    if (auto* img = layer->get<eng::Image>()) img->sprite = picture;
}

void playAnim(eng::Object* o, const char* state) {
    if (!o) return;
    auto* anim = o->get<eng::Animator>();
    if (!anim) return;
    // Enabled before play, so an animator that was switched off can run the state.
    anim->setEnabled(true);
    anim->play(state);
}

void setText(eng::Text* t, int v) {
    if (t) t->text = std::to_string(v);
}

void addInt(const char* key, int amount) { eng::Prefs::setInt(key, eng::Prefs::getInt(key) + amount); }

}  // namespace stage
