#pragma once
// The builder of one dress-up scene, in three files: the character and the wardrobe
// (DressUpBuilder.cpp), the panels (DressUpPanels.cpp), the stars, the judges' faces and the
// effects (DressUpEffects.cpp). Later subsystems add their parts through
// content/ScenePartsList.cpp.
#include <string>
#include <vector>

#include "content/kit/Data.h"
#include "content/kit/Ui.h"
#include "content/dressup/DressUpBuilder.h"
#include "content/dressup/WardrobeData.h"
#include "engine/core/Scene.h"
#include "engine/media/AudioSource.h"
#include "engine/anim/ParticleSystem.h"
#include "game/dressup/DressUp.h"

class EmojieHandler;

namespace dressup {

using eng::Object;
using eng::Vec2;

inline constexpr Vec2 kCanvas{600, 1000};  // the character canvas every layer is drawn on

using Category = WardrobeRoom::Category;

eng::AudioSource* sound(Object* holder, const std::string& clip, bool loop = false, bool playOnAwake = false,
                        float volume = 1);
eng::ParticleSystem* particles(Object* parent, std::string name, Vec2 pos);
// A clear full-screen panel: it takes the taps meant for what lies behind it.
Object* panelRoot(Object* parent, std::string name);
// A button calling two operations in turn (named after the first).
eng::Button* button2(Object* parent, std::string sprite, Vec2 pos, Vec2 size, eng::Behaviour* a, std::string opA,
                     eng::Behaviour* b, std::string opB);

class SceneBuilder {
public:
    SceneBuilder(eng::Scene& scene, const std::string& sceneName, const Wardrobe& w, const EventInfo& info)
        : scene_(scene), name_(sceneName), w_(w), info_(info) {}

    void build();

private:
    // The character and the wardrobe.
    void background();
    void soundsAndMusic();
    Object* layer(const char* name, const std::string& picture, bool visible);
    void characterLayers();
    void stageShow();
    void wardrobeData();
    void topBar();
    Object* tabButton(Object* group, const WardrobeTab& t, Vec2 pos);
    void tabBarAndPanels();
    void itemPanel(Object* scroller, const WardrobeTab& t, const Category& cat, const std::vector<std::string>& pics);
    void finishButtons();
    // The panels.
    Object* card(Object* panel, const char* sprite, Vec2 size, float startScale = 0);
    void taskPanels();
    eng::Button* navButton(Object* parent, const char* icon, Vec2 pos, const char* op, const char* label);
    void resultPanels();
    Object* confirmPanel(Object* parent, const char* name);
    void exitPopup();
    // The stars, the judges' faces and the effects.
    void starBar();
    static void sparkle(eng::ParticleSystem& ps, eng::Color c);
    void effects();
    void emoji();

    // The rooms of the controller being built.
    SceneCues& cues() const { return d_->sceneCues(); }
    WardrobeRoom& wardrobe() const { return d_->wardrobeRoom(); }
    FlowRoom& flow() const { return d_->flowRoom(); }
    JudgingRoom& judging() const { return d_->judgingRoom(); }
    MatchClock& clock() const { return d_->matchClock(); }
    MatchRoom& match() const { return d_->matchRoom(); }

    eng::Scene& scene_;
    std::string name_;
    const Wardrobe& w_;
    EventInfo info_;
    Object* root_ = nullptr;
    Object* controller_ = nullptr;
    Object* myChar_ = nullptr;
    DressUp* d_ = nullptr;
    eng::Button* homeButton_ = nullptr;
    EmojieHandler* emojiHandler_ = nullptr;
    Object* resultCard_ = nullptr;
    Object* failedCard_ = nullptr;
};

}  // namespace dressup
