// DressUp: registration, lifecycle and the small helpers every half of the controller uses.
// The wardrobe is in DressUpWardrobe.cpp, the scene flow in DressUpFlow.cpp, the judging and
// results in game/judging/DressUpJudging.cpp.
#include "game/dressup/DressUp.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "game/judging/EmojieHandler.h"
#include "game/state/GameManager.h"
#include "game/state/Keys.h"

FS_OPS(DressUp,
       // wardrobe
       FS_OP(DressUp, DressChange)
       FS_OP(DressUp, SkirtChange)
       FS_OP(DressUp, JeansChange)
       FS_OP(DressUp, TopChange)
       FS_OP(DressUp, TiesChange)
       FS_OP(DressUp, GlassesChange)
       FS_OP(DressUp, JacketChange)
       FS_OP(DressUp, HoodieChange)
       FS_OP(DressUp, WingsChange)
       FS_OP(DressUp, HairChange)
       FS_OP(DressUp, NecklaceChange)
       FS_OP(DressUp, BracletChange)
       FS_OP(DressUp, EaringChange)
       FS_OP(DressUp, SkinToneChange)
       FS_OP(DressUp, BlushChange)
       FS_OP(DressUp, EyeChange)
       FS_OP(DressUp, LipsStickChange)
       FS_OP(DressUp, CrownChange)
       FS_OP(DressUp, ShoesChange)
       FS_OP(DressUp, BagsChange)
       FS_OP(DressUp, SticksChange)
       FS_OP(DressUp, BouqeutChange)
       FS_OP(DressUp, DeleteDress)
       FS_OP(DressUp, DeleteSkirt)
       FS_OP(DressUp, DeleteJeans)
       FS_OP(DressUp, DeleteTop)
       FS_OP(DressUp, DeleteGlasses)
       FS_OP(DressUp, DeleteJacket)
       FS_OP(DressUp, DeleteHood)
       FS_OP(DressUp, Deletewig)
       FS_OP(DressUp, DeleteNeclace)
       FS_OP(DressUp, DeleteBraclet)
       FS_OP(DressUp, DeleteEaring)
       FS_OP(DressUp, DeleteSkin)
       FS_OP(DressUp, DeleteBlush)
       FS_OP(DressUp, DeleteEyeShade)
       FS_OP(DressUp, DeleteLips)
       FS_OP(DressUp, DeleteCROWN)
       FS_OP(DressUp, DeleteShoes)
       FS_OP(DressUp, DeleteBags)
       FS_OP(DressUp, DeleteSticks)
       FS_OP(DressUp, DeleteBpuquet)
       FS_OP(DressUp, MainSelectionButton)
       FS_OP(DressUp, SwitchMaingrid)
       FS_OP(DressUp, AccessoriesBtnClicked)
       FS_OP(DressUp, DressItemBtnClicked)
       FS_OP(DressUp, MakeUpItemBtnClicked)
       FS_OP(DressUp, BgChanger)
       FS_OP(DressUp, FalseOtherMainScroller)
       FS_OP(DressUp, SoundsPlay)
       FS_OP(DressUp, TaskPlay)
       FS_OP(DressUp, AppreciationPlay)
       FS_OP(DressUp, DoneMyChar)
       FS_OP(DressUp, ShowChar)
       // scene flow
       FS_OP(DressUp, DescriptionOpen)
       FS_OP(DressUp, DescriptionCross)
       FS_OP(DressUp, SimpleDescriptionOpen)
       FS_OP(DressUp, SimpleDescriptionCross)
       FS_OP(DressUp, OkBtnClickCameraOn)
       FS_OP(DressUp, BackBtnClicked)
       FS_OP(DressUp, DoneBtn)
       FS_OP(DressUp, RestyleClicked)
       FS_OP(DressUp, OkaybtnOfFailed)
       FS_OP(DressUp, Home)
       FS_OP(DressUp, HomeForAds)
       FS_OP(DressUp, Next)
       FS_OP(DressUp, NextForAds)
       FS_OP(DressUp, NextSelection)
       FS_OP(DressUp, NextSelectionForAds)
       FS_OP(DressUp, GoMultiAds)
       FS_OP(DressUp, GoToMultiEventsSelection)
       FS_OP(DressUp, MainSelectionGo)
       FS_OP(DressUp, MainSelectionGoForAds)
       // presentation, judging, results
       FS_OP(DressUp, ParticlesPlay)
       FS_OP(DressUp, SoundParticlePlayAfterEffect)
       FS_OP(DressUp, CameraZoomingOfchar)
       FS_OP(DressUp, ScoringBoardOn)
       FS_OP(DressUp, StyleScoreAddSave)
       FS_OP(DressUp, CongratesPanelOn)
       FS_OP(DressUp, FailedPanelOn)
       FS_OP(DressUp, ForPopupShowing)
       // clearing highlights
       FS_OP(DressUp, FalseOtherDress)
       FS_OP(DressUp, FalseOtherSkirt)
       FS_OP(DressUp, FalseOtherJeans)
       FS_OP(DressUp, FalseOtherTop)
       FS_OP(DressUp, FalseOtherGlasses)
       FS_OP(DressUp, FalseOtherJacket)
       FS_OP(DressUp, FalseOtherHood)
       FS_OP(DressUp, FalseOtherHair)
       FS_OP(DressUp, FalseOtherNeclace)
       FS_OP(DressUp, FalseOtherBraclet)
       FS_OP(DressUp, FalseOtherEarings)
       FS_OP(DressUp, FalseOtherSkin)
       FS_OP(DressUp, FalseOtherBlush)
       FS_OP(DressUp, FalseOthereye)
       FS_OP(DressUp, FalseOtherLips)
       FS_OP(DressUp, FalseOtherCrown)
       FS_OP(DressUp, FalseOthershoes)
       FS_OP(DressUp, FalseOtherBags)
       FS_OP(DressUp, FalseOtherStickes))

DressUp* DressUp::instance = nullptr;
std::weak_ptr<eng::LifeToken> DressUp::instanceLife_;

DressUp* DressUp::live() { return instanceLife_.expired() ? nullptr : instance; }

DressUp::Hooks& DressUp::hooks() {
    static Hooks h;
    return h;
}

void DressUp::remapRefs(const eng::RefMap& m) {
    for (eng::Object** p : {&Char, &RightHand, &LeftHand, &Dress, &Skirt, &JeansShort, &Top, &Jacket, &Hoodie, &OldHair,
                            &HairNew, &Necklace, &Braclet, &Earings, &Crown, &Shoes, &Bag, &Sticks, &Bouquet, &Glasses,
                            &Blush, &eyeShade, &Lips, &Bg, &Scroller, &DressItem, &MakeUpItems, &AccessoriesItem,
                            &character, &MyChar, &TempChar, &Congo, &DescriptionPanel, &SimpleDescription, &MainGrid,
                            &CoinsPanel, &Homebtn, &SemiFinalGrid, &PanelForImage, &WantToSubmitPanelBeforeTime,
                            &MainCharacter, &Flying, &FailedPanel, &SubmittingPanel})
        m(*p);
    for (Glows* g : {&DressGlow, &SkirtGlow, &JeansShortGlow, &TopGlow, &JacktGlow, &HoodieGlow, &HairsGlow,
                     &NecklaceGlow, &BracletGlow, &EaringsGlow, &SkinToneGlow, &BlushGlow, &EyeShadeGlow, &LipsGlow,
                     &CrownGlow, &ShoesGlow, &BagsGlow, &SticksGlow, &GlassesGlow, &MainGridGlows})
        m(*g);
    m(AllSubScrollers), m(SoundsArray), m(TaskArray), m(Appreciation), m(TaskParticles);
    m(CoinsAre), m(MyId), m(SelectionMusic), m(GameMusic), m(ConfettiSound), m(confettiParticle);
    m(Score1Text), m(StyleScoreTxt), m(EarningCoins);
}

void DressUp::onDestroy() {
    if (instance == this) instance = nullptr;
}

// --- helpers --------------------------------------------------------------------------------

const std::string& DressUp::sceneName() const { return eng::Engine::get().scenes.activeName(); }

bool DressUp::IsMulti() const { return sceneName().find("Multi") != std::string::npos; }

bool DressUp::sceneIs(const char* name) const {
    const std::string& s = sceneName();
    return s == name || s == std::string("Multi-") + name;
}

bool DressUp::pick(const char* op, const Pictures& pics, int num, std::string& out) const {
    if (num < 1 || num > int(pics.size())) {
        eng::Log::line(std::string(op) + ": no item " + std::to_string(num) + " (" + std::to_string(pics.size()) +
                       " pictures)");
        return false;
    }
    out = pics[std::size_t(num - 1)];
    return true;
}

void DressUp::setPicture(eng::Object* layer, const std::string& picture) {
    if (!layer) return;
    if (auto* img = layer->get<eng::Image>()) img->sprite = picture;
}

void DressUp::show(eng::Object* o, bool on) {
    if (o) o->setActive(on);
}

void DressUp::clearGlows(const Glows& glows) {
    for (eng::Image* g : glows) {
        if (!g) continue;
        g->setEnabled(false);
        if (eng::Object* normal = g->obj().child(0))
            if (auto* img = normal->get<eng::Image>()) img->setEnabled(true);
    }
}

void DressUp::selectGlow(const Glows& glows, int num) {
    if (num < 1 || num > int(glows.size()) || !glows[std::size_t(num - 1)]) return;
    eng::Image* g = glows[std::size_t(num - 1)];
    g->setEnabled(true);
    if (eng::Object* normal = g->obj().child(0))
        if (auto* img = normal->get<eng::Image>()) img->setEnabled(false);
}

void DressUp::playAnim(eng::Object* o, const char* state) {
    if (!o) return;
    auto* anim = o->get<eng::Animator>();
    if (!anim) return;
    anim->setEnabled(true);
    anim->play(state);
}

void DressUp::happyReaction() {
    if (EmojieHandler* h = EmojieHandler::live()) h->HappyMood();
}

void DressUp::playRandom(const std::vector<eng::AudioSource*>& sounds, int upTo) {
    int r = eng::Random::draw(0, upTo);
    if (r < int(sounds.size()) && sounds[std::size_t(r)]) sounds[std::size_t(r)]->play();
}

void DressUp::SoundsPlay() { playRandom(SoundsArray, 4); }
void DressUp::TaskPlay() { playRandom(TaskArray, 5); }
void DressUp::AppreciationPlay() { playRandom(Appreciation, 10); }

void DressUp::load(const char* scene) { eng::Engine::get().scenes.load(scene); }

void DressUp::shrinkAchievementsButton(eng::Vec3 to) {
    if (eng::Object* b = eng::Object::find("Achievements Button")) b->localScale = to;
}

void DressUp::growCard(eng::Object* panel, std::function<void()> then) { scaleCard(panel, kCardScale, std::move(then)); }

void DressUp::shrinkCard(eng::Object* panel, std::function<void()> then) { scaleCard(panel, 0.0f, std::move(then)); }

// A panel's card (its first child) tweens to `to`; `then` runs when it gets there, unless the
// scene is gone by then. Without a card, `then` runs at once.
void DressUp::scaleCard(eng::Object* panel, float to, std::function<void()> then) {
    eng::Object* card = panel ? panel->child(0) : nullptr;
    if (!card) {
        if (then) then();
        return;
    }
    eng::Tweens::cancel(card);
    std::weak_ptr<eng::LifeToken> alive = life();
    eng::Tweens::scale(card, to, kCardTime).ease(eng::Ease::OutBack).onComplete([alive, then] {
        if (!alive.expired() && then) then();
    });
}
