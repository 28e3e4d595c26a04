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
       .op("DressChange", &DressUp::DressChange)
       .op("SkirtChange", &DressUp::SkirtChange)
       .op("JeansChange", &DressUp::JeansChange)
       .op("TopChange", &DressUp::TopChange)
       .op("TiesChange", &DressUp::TiesChange)
       .op("GlassesChange", &DressUp::GlassesChange)
       .op("JacketChange", &DressUp::JacketChange)
       .op("HoodieChange", &DressUp::HoodieChange)
       .op("WingsChange", &DressUp::WingsChange)
       .op("HairChange", &DressUp::HairChange)
       .op("NecklaceChange", &DressUp::NecklaceChange)
       .op("BracletChange", &DressUp::BracletChange)
       .op("EaringChange", &DressUp::EaringChange)
       .op("SkinToneChange", &DressUp::SkinToneChange)
       .op("BlushChange", &DressUp::BlushChange)
       .op("EyeChange", &DressUp::EyeChange)
       .op("LipsStickChange", &DressUp::LipsStickChange)
       .op("CrownChange", &DressUp::CrownChange)
       .op("ShoesChange", &DressUp::ShoesChange)
       .op("BagsChange", &DressUp::BagsChange)
       .op("SticksChange", &DressUp::SticksChange)
       .op("BouqeutChange", &DressUp::BouqeutChange)
       .op("DeleteDress", &DressUp::DeleteDress)
       .op("DeleteSkirt", &DressUp::DeleteSkirt)
       .op("DeleteJeans", &DressUp::DeleteJeans)
       .op("DeleteTop", &DressUp::DeleteTop)
       .op("DeleteGlasses", &DressUp::DeleteGlasses)
       .op("DeleteJacket", &DressUp::DeleteJacket)
       .op("DeleteHood", &DressUp::DeleteHood)
       .op("Deletewig", &DressUp::Deletewig)
       .op("DeleteNeclace", &DressUp::DeleteNeclace)
       .op("DeleteBraclet", &DressUp::DeleteBraclet)
       .op("DeleteEaring", &DressUp::DeleteEaring)
       .op("DeleteSkin", &DressUp::DeleteSkin)
       .op("DeleteBlush", &DressUp::DeleteBlush)
       .op("DeleteEyeShade", &DressUp::DeleteEyeShade)
       .op("DeleteLips", &DressUp::DeleteLips)
       .op("DeleteCROWN", &DressUp::DeleteCROWN)
       .op("DeleteShoes", &DressUp::DeleteShoes)
       .op("DeleteBags", &DressUp::DeleteBags)
       .op("DeleteSticks", &DressUp::DeleteSticks)
       .op("DeleteBpuquet", &DressUp::DeleteBpuquet)
       .op("MainSelectionButton", &DressUp::MainSelectionButton)
       .op("SwitchMaingrid", &DressUp::SwitchMaingrid)
       .op("AccessoriesBtnClicked", &DressUp::AccessoriesBtnClicked)
       .op("DressItemBtnClicked", &DressUp::DressItemBtnClicked)
       .op("MakeUpItemBtnClicked", &DressUp::MakeUpItemBtnClicked)
       .op("BgChanger", &DressUp::BgChanger)
       .op("FalseOtherMainScroller", &DressUp::FalseOtherMainScroller)
       .op("SoundsPlay", &DressUp::SoundsPlay)
       .op("TaskPlay", &DressUp::TaskPlay)
       .op("AppreciationPlay", &DressUp::AppreciationPlay)
       .op("DoneMyChar", &DressUp::DoneMyChar)
       .op("ShowChar", &DressUp::ShowChar)
       // scene flow
       .op("DescriptionOpen", &DressUp::DescriptionOpen)
       .op("DescriptionCross", &DressUp::DescriptionCross)
       .op("SimpleDescriptionOpen", &DressUp::SimpleDescriptionOpen)
       .op("SimpleDescriptionCross", &DressUp::SimpleDescriptionCross)
       .op("OkBtnClickCameraOn", &DressUp::OkBtnClickCameraOn)
       .op("BackBtnClicked", &DressUp::BackBtnClicked)
       .op("DoneBtn", &DressUp::DoneBtn)
       .op("RestyleClicked", &DressUp::RestyleClicked)
       .op("OkaybtnOfFailed", &DressUp::OkaybtnOfFailed)
       .op("Home", &DressUp::Home)
       .op("HomeForAds", &DressUp::HomeForAds)
       .op("Next", &DressUp::Next)
       .op("NextForAds", &DressUp::NextForAds)
       .op("NextSelection", &DressUp::NextSelection)
       .op("NextSelectionForAds", &DressUp::NextSelectionForAds)
       .op("GoMultiAds", &DressUp::GoMultiAds)
       .op("GoToMultiEventsSelection", &DressUp::GoToMultiEventsSelection)
       .op("MainSelectionGo", &DressUp::MainSelectionGo)
       .op("MainSelectionGoForAds", &DressUp::MainSelectionGoForAds)
       // presentation, judging, results
       .op("ParticlesPlay", &DressUp::ParticlesPlay)
       .op("SoundParticlePlayAfterEffect", &DressUp::SoundParticlePlayAfterEffect)
       .op("CameraZoomingOfchar", &DressUp::CameraZoomingOfchar)
       .op("ScoringBoardOn", &DressUp::ScoringBoardOn)
       .op("StyleScoreAddSave", &DressUp::StyleScoreAddSave)
       .op("CongratesPanelOn", &DressUp::CongratesPanelOn)
       .op("FailedPanelOn", &DressUp::FailedPanelOn)
       .op("ForPopupShowing", &DressUp::ForPopupShowing)
       // clearing highlights
       .op("FalseOtherDress", &DressUp::FalseOtherDress)
       .op("FalseOtherSkirt", &DressUp::FalseOtherSkirt)
       .op("FalseOtherJeans", &DressUp::FalseOtherJeans)
       .op("FalseOtherTop", &DressUp::FalseOtherTop)
       .op("FalseOtherGlasses", &DressUp::FalseOtherGlasses)
       .op("FalseOtherJacket", &DressUp::FalseOtherJacket)
       .op("FalseOtherHood", &DressUp::FalseOtherHood)
       .op("FalseOtherHair", &DressUp::FalseOtherHair)
       .op("FalseOtherNeclace", &DressUp::FalseOtherNeclace)
       .op("FalseOtherBraclet", &DressUp::FalseOtherBraclet)
       .op("FalseOtherEarings", &DressUp::FalseOtherEarings)
       .op("FalseOtherSkin", &DressUp::FalseOtherSkin)
       .op("FalseOtherBlush", &DressUp::FalseOtherBlush)
       .op("FalseOthereye", &DressUp::FalseOthereye)
       .op("FalseOtherLips", &DressUp::FalseOtherLips)
       .op("FalseOtherCrown", &DressUp::FalseOtherCrown)
       .op("FalseOthershoes", &DressUp::FalseOthershoes)
       .op("FalseOtherBags", &DressUp::FalseOtherBags)
       .op("FalseOtherStickes", &DressUp::FalseOtherStickes))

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
