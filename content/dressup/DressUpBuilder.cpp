#include "content/dressup/DressUpBuilder.h"

#include <algorithm>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "content/Ui.h"
#include "engine/ui/PressGuard.h"
#include "content/dressup/CharacterClips.h"
#include "content/dressup/WardrobeData.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/media/Animator.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "game/dressup/DressUp.h"
#include "game/dressup/PopupBehaviours.h"
#include "game/effects/PlayGif.h"
#include "game/judging/EmojieHandler.h"
#include "game/judging/ResultPanels.h"
#include "game/judging/ScoringScene.h"
#include "game/judging/StarBar.h"
#include "game/judging/StyleRules.h"

namespace dressup {

namespace {

using eng::Object;
using eng::Vec2;

constexpr Vec2 kCanvas{600, 1000};  // the character canvas every layer is drawn on

// Where the wardrobe's picture arrays and highlight arrays live on DressUp.
struct Category {
    const char* change;
    DressUp::Pictures DressUp::*pictures;  // nullptr: bouquets
    DressUp::Glows DressUp::*glows;        // nullptr: no highlights
};
const Category kCategories[] = {
    {"DressChange", &DressUp::DressesAssign, &DressUp::DressGlow},
    {"SkirtChange", &DressUp::SkirtsAssign, &DressUp::SkirtGlow},
    {"JeansChange", &DressUp::JeansAssign, &DressUp::JeansShortGlow},
    {"TopChange", &DressUp::TopAssign, &DressUp::TopGlow},
    {"TiesChange", &DressUp::TopAssign, &DressUp::TopGlow},
    {"GlassesChange", &DressUp::GlassesAssign, &DressUp::GlassesGlow},
    {"JacketChange", &DressUp::JacktAssign, &DressUp::JacktGlow},
    {"HoodieChange", &DressUp::HoodieAssign, &DressUp::HoodieGlow},
    {"WingsChange", &DressUp::JacktAssign, &DressUp::JacktGlow},
    {"HairChange", &DressUp::HairsAssign, &DressUp::HairsGlow},
    {"NecklaceChange", &DressUp::NeclaceAssign, &DressUp::NecklaceGlow},
    {"BracletChange", &DressUp::BracletAssign, &DressUp::BracletGlow},
    {"EaringChange", &DressUp::EaringAssign, &DressUp::EaringsGlow},
    {"SkinToneChange", &DressUp::SkinToneAssign, &DressUp::SkinToneGlow},
    {"BlushChange", &DressUp::BlushAssign, &DressUp::BlushGlow},
    {"EyeChange", &DressUp::EyeshadeAssign, &DressUp::EyeShadeGlow},
    {"LipsStickChange", &DressUp::LipsAssign, &DressUp::LipsGlow},
    {"CrownChange", &DressUp::CrownAssign, &DressUp::CrownGlow},
    {"ShoesChange", &DressUp::ShoesAssign, &DressUp::ShoesGlow},
    {"BagsChange", &DressUp::BagsAssign, &DressUp::BagsGlow},
    {"SticksChange", &DressUp::SticksAssign, &DressUp::SticksGlow},
    {"BouqeutChange", nullptr, nullptr},
};
const Category* categoryOf(const std::string& change) {
    for (auto& c : kCategories)
        if (change == c.change) return &c;
    return nullptr;
}

const char* kArrays[] = {"DressesAssign", "SkirtsAssign", "JeansAssign", "TopAssign", "JacktAssign",
                         "HoodieAssign", "HairsAssign", "NeclaceAssign", "BracletAssign", "EaringAssign",
                         "SkinToneAssign", "BlushAssign", "EyeshadeAssign", "LipsAssign", "CrownAssign",
                         "ShoesAssign", "BagsAssign", "SticksAssign", "GlassesAssign"};
DressUp::Pictures DressUp::*arrayField(const std::string& name) {
    static const std::map<std::string, DressUp::Pictures DressUp::*> m = {
        {"DressesAssign", &DressUp::DressesAssign}, {"SkirtsAssign", &DressUp::SkirtsAssign},
        {"JeansAssign", &DressUp::JeansAssign},     {"TopAssign", &DressUp::TopAssign},
        {"JacktAssign", &DressUp::JacktAssign},     {"HoodieAssign", &DressUp::HoodieAssign},
        {"HairsAssign", &DressUp::HairsAssign},     {"NeclaceAssign", &DressUp::NeclaceAssign},
        {"BracletAssign", &DressUp::BracletAssign}, {"EaringAssign", &DressUp::EaringAssign},
        {"SkinToneAssign", &DressUp::SkinToneAssign}, {"BlushAssign", &DressUp::BlushAssign},
        {"EyeshadeAssign", &DressUp::EyeshadeAssign}, {"LipsAssign", &DressUp::LipsAssign},
        {"CrownAssign", &DressUp::CrownAssign},     {"ShoesAssign", &DressUp::ShoesAssign},
        {"BagsAssign", &DressUp::BagsAssign},       {"SticksAssign", &DressUp::SticksAssign},
        {"GlassesAssign", &DressUp::GlassesAssign}};
    auto it = m.find(name);
    return it == m.end() ? nullptr : it->second;
}

// The challenge scene has no wardrobe of its own; it dresses from the fullest one.
constexpr const char* kChallengeWardrobe = "ShoppingDressUpEvent";

// A "Multi-" twin dresses from its event's wardrobe.
const Wardrobe& wardrobeOf(const std::string& sceneName) {
    const std::string scene = sceneName.rfind("Multi-", 0) == 0 ? sceneName.substr(6) : sceneName;
    const Wardrobe& w = wardrobeFor(scene);
    if (w.ok || scene != "DressUpChallengeMode") return w;
    return wardrobeFor(kChallengeWardrobe);
}

std::string thumbOf(const std::string& picture) { return "thumbs/" + picture; }

eng::AudioSource* sound(Object* holder, const std::string& clip, bool loop = false, bool playOnAwake = false,
                        float volume = 1) {
    auto* a = holder->add<eng::AudioSource>();
    a->clip = clip;
    a->loop = loop;
    a->playOnAwake = playOnAwake;
    a->volume = volume;
    return a;
}

eng::ParticleSystem* particles(Object* parent, std::string name, Vec2 pos) {
    Object* o = ui::node(parent, std::move(name), pos, {10, 10});
    auto* ps = o->add<eng::ParticleSystem>();
    ps->playOnAwake = false;
    ps->loop = false;
    ps->raycastTarget = false;
    ps->rateOverTime = 0;
    return ps;
}

Object* panelRoot(Object* parent, std::string name) {
    // Clear, but it takes the taps meant for what lies behind the panel.
    auto* img = ui::image(parent, std::move(name), "", {0, 0}, {1920, 1080}, ui::colors::clear);
    img->obj().add<eng::PressGuard>();  // it may show where another panel's button was
    return &img->obj();
}

// A button calling two operations in turn (named after the first).
eng::Button* button2(Object* parent, std::string sprite, Vec2 pos, Vec2 size, eng::Behaviour* a, std::string opA,
                     eng::Behaviour* b, std::string opB) {
    auto* btn = ui::button(parent, std::move(sprite), pos, size, a, std::move(opA));
    btn->addListener(b, std::move(opB));
    return btn;
}

eng::Text* caption(Object* parent, std::string name, std::string str, Vec2 pos, Vec2 size, float px,
                   eng::Color c = ui::colors::ink) {
    return ui::text(parent, std::move(name), std::move(str), pos, size, px, c, "fonts/display");
}

std::vector<Emoji> faces(const nlohmann::json& j, const char* key) {
    std::vector<Emoji> out;
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return out;
    for (auto& e : *it) {
        Emoji face;
        if (e.is_object() && e.contains("sprites") && e["sprites"].is_array())
            for (auto& s : e["sprites"])
                if (s.is_string()) face.sprites.push_back(s.get<std::string>());
        if (!face.sprites.empty()) out.push_back(std::move(face));
    }
    return out;
}

// ---------------------------------------------------------------------------------------------

class Builder {
public:
    Builder(eng::Scene& scene, const std::string& sceneName, const Wardrobe& w, const EventInfo& info)
        : scene_(scene), name_(sceneName), w_(w), info_(info) {}

    void build() {
        ui::mainCamera(scene_);
        root_ = ui::canvas(scene_, "Canvas");
        controller_ = ui::node(root_, "DressUpStage", {0, 0}, {1920, 1080});
        d_ = controller_->add<DressUp>();
        d_->EventNumber = info_.number;

        background();
        soundsAndMusic();
        characterLayers();
        stageShow();
        wardrobeData();
        emoji();
        topBar();
        tabBarAndPanels();
        finishButtons();
        starBar();
        resultPanels();
        exitPopup();
        taskPanels();
        effects();
    }

private:
    void background() {
        int bg = info_.background > 0 ? info_.background : 9;
        d_->Bg = &ui::image(root_, "Bg", "bag/bg" + std::to_string(bg), {0, 0}, {1920, 1080})->obj();
        d_->Bg->get<eng::Image>()->raycastTarget = false;
    }

    void soundsAndMusic() {
        Object* s = ui::node(root_, "sound", {0, 0}, {1, 1});
        for (int i = 1; i <= 4; ++i) d_->SoundsArray.push_back(sound(s, "click/" + std::to_string(i)));
        for (int i = 1; i <= 5; ++i) d_->TaskArray.push_back(sound(s, "item/" + std::to_string(i)));
        for (int i = 1; i <= 10; ++i) d_->Appreciation.push_back(sound(s, "praise/" + std::to_string(i)));
        d_->GameMusic = sound(ui::node(root_, "GameMusic"), "music/dressing", true, true, 0.6f);
        d_->SelectionMusic = sound(ui::node(root_, "SelectionMusic"), "music/results", true, false, 0.6f);
        d_->ConfettiSound = sound(ui::node(root_, "ConfettiSound"), "confetti");
        sound(ui::node(root_, "star_press"), "star_press");
        sound(ui::node(root_, "star_submit"), "star_submit");
    }

    Object* layer(const char* name, const std::string& picture, bool visible) {
        auto* img = ui::image(myChar_, name, picture, {0, 0}, kCanvas);
        img->raycastTarget = false;
        img->obj().setActive(visible);
        return &img->obj();
    }

    // Back to front as the art sets them; wings hang behind the body, a tie over the dress.
    void characterLayers() {
        Object* character = ui::node(root_, "character", {kCharX, kCharY}, kCanvas);
        character->localScale = {kCharScale, kCharScale, 1};
        addCharacterClips(*character->add<eng::Animator>());
        d_->character = character;

        myChar_ = ui::node(character, "MyChar", {0, 0}, kCanvas);
        addScoreClip(*myChar_->add<eng::Animator>());
        d_->MyChar = myChar_;
        d_->MainCharacter = myChar_;

        bool wings = w_.offers("WingsChange");
        bool ties = w_.offers("TiesChange");
        auto jacket = [&] {
            d_->Jacket = layer("Jacket", "", false);
            for (const char* wing : {"WingRight", "WingLeft"}) {
                auto* img = ui::image(d_->Jacket, wing, "", {0, 0}, kCanvas);
                img->raycastTarget = false;
            }
        };
        if (wings) jacket();
        const auto& skins = w_.pictures("SkinToneAssign");
        d_->Char = layer("Char", skins.empty() ? "body/1" : skins.front(), true);
        d_->Blush = layer("Blush", "", false);
        d_->eyeShade = layer("eyeShade", w_.defaultEye, true);
        d_->Lips = layer("Lips", w_.defaultLips, true);
        d_->Shoes = layer("Shoes", "", false);
        d_->JeansShort = layer("JeansShort", "", false);
        d_->Skirt = layer("Skirt", "", false);
        if (!ties) d_->Top = layer("Top", "", false);
        d_->Dress = layer("Dress", "", false);
        if (ties) d_->Top = layer("Top", "", false);
        if (!wings) jacket();
        d_->Hoodie = layer("Hoodie", "", false);
        d_->Necklace = layer("Necklace", "", false);
        d_->Braclet = layer("Braclet", "", false);
        d_->RightHand = layer("RightHand", "hands/1", true);
        d_->LeftHand = layer("LeftHand", "hands/Layer 1", true);
        d_->Bag = layer("Bag", "", false);
        d_->Sticks = layer("Sticks", "", false);
        d_->Bouquet = layer("Bouquet", "", false);
        d_->Earings = layer("Earings", "", false);
        d_->Glasses = layer("Glasses", "", false);
        d_->OldHair = layer("OldHair", w_.oldHair.empty() ? "hair/OldHair" : w_.oldHair, true);
        d_->HairNew = layer("HairNew", "", false);
        d_->Crown = layer("Crown", "", false);
    }

    // The finished look's little show: a ribbon and sparkles around the character, played by the
    // controller's own animator ("FullCharShow"), which also starts the confetti and music.
    void stageShow() {
        controller_->setAsLastSibling();  // the show draws over the character, not under the background
        auto* anim = controller_->add<eng::Animator>();
        Object* show = ui::node(controller_, "FullCharShow", {kCharX, 0}, {800, 1080});
        auto* ribbon = ui::image(show, "ShowRibbon", "ui/Ribbon", {0, 420}, {760, 170});
        ribbon->raycastTarget = false;
        caption(&ribbon->obj(), "ShowRibbonText", "Looking fabulous!", {0, 10}, {700, 100}, 64, ui::colors::white);
        ribbon->obj().localScale = {0, 0, 1};
        Object* sparkles = ui::node(show, "ShowSparkles", {0, 0}, {800, 1000});
        const Vec2 at[] = {{-300, 300}, {300, 250}, {-320, -200}, {310, -280}, {0, -460}};
        for (int i = 0; i < 5; ++i) {
            auto* s = ui::image(sparkles, "Sparkle" + std::to_string(i + 1), "ui/Star", at[i], {90, 90});
            s->raycastTarget = false;
        }
        sparkles->localScale = {0, 0, 1};
        addShowClip(*anim);
    }

    void wardrobeData() {
        for (const char* a : kArrays) d_->*arrayField(a) = w_.pictures(a);
        d_->DefaultEye = w_.defaultEye;
        d_->DefaultLips = w_.defaultLips;
        d_->BouquetPictures = w_.bouquets;
    }

    void topBar() {
        auto* home = ui::button(root_, "ui/Home", {-880, 470}, {110, 110}, nullptr, "", {}, "Homebtn");
        d_->Homebtn = &home->obj();
        d_->Homebtn->setActive(false);
        homeButton_ = home;

        auto* coins = ui::image(root_, "CoinsPanel", "ui/CoinsPanel", {-640, 470}, {340, 110});
        d_->CoinsPanel = &coins->obj();
        d_->CoinsAre = ui::text(d_->CoinsPanel, "CoinsAre", "00", {40, 0}, {220, 90}, 52, ui::colors::ink);
        d_->CoinsPanel->setActive(false);

        // The event's kept score, as the judges left it.
        Object* best = &ui::image(root_, "BestScore", "ui/PanelSmall", {-330, 470}, {240, 110})->obj();
        ui::image(best, "BestStar", "ui/Star", {-70, 0}, {80, 80});
        auto* label = best->add<ScoringScene>();
        label->Score = ui::text(best, "Score", "0", {40, 0}, {120, 90}, 56, ui::colors::ink, "fonts/display");
        if (const judging::JudgedEvent* ev = judging::judgedEventFor(name_)) {
            label->SceneName = ev->keys->bestScore;
            label->LevelPlayed = ev->keys->levelPlayed;
        } else {
            best->setActive(false);  // the challenge scene keeps no score
        }

        ui::button(root_, "ui/Info", {-170, 470}, {100, 100}, d_, "DescriptionOpen");

        // A "Multi-" twin shows the player's display name, drawn once from the name list.
        if (name_.rfind("Multi-", 0) == 0) {
            d_->MyId = ui::text(root_, "MyId", "", {-700, 380}, {420, 60}, 40, ui::colors::white, "fonts/display");
            d_->MyId->outline = ui::colors::ink;
            nlohmann::json j;
            std::ifstream in(eng::Assets::file("data", "players", ".json"));
            if (in) j = nlohmann::json::parse(in, nullptr, false);
            if (j.is_object() && j.contains("MyId_Array") && j["MyId_Array"].is_array())
                for (auto& n : j["MyId_Array"])
                    if (n.is_string()) d_->MyId_Array.push_back(n.get<std::string>());
            if (d_->MyId_Array.size() < 15)
                eng::Log::line("dress-up: data/players.json holds fewer than 15 player names");
        }
    }

    Object* tabButton(Object* group, const WardrobeTab& t, Vec2 pos) {
        auto* btn = t.change == "BgChanger" ? ui::button(group, "ui/Tab", pos, {104, 104}, d_, "BgChanger")
                                             : ui::button(group, "ui/Tab", pos, {104, 104}, d_, "MainSelectionButton", t.tab);
        auto* icon = ui::image(&btn->obj(), "Icon", t.icon.empty() ? "tabs/" + t.category : t.icon, {0, 0}, {80, 80},
                               ui::colors::grey);
        icon->raycastTarget = false;
        if (d_->MainGridGlows.size() <= std::size_t(t.tab)) d_->MainGridGlows.resize(std::size_t(t.tab) + 1, nullptr);
        d_->MainGridGlows[std::size_t(t.tab)] = btn->obj().get<eng::Image>();
        return &btn->obj();
    }

    void tabBarAndPanels() {
        Object* grid = ui::node(root_, "MainGrid", {0, 0}, {1920, 1080});
        d_->MainGrid = grid;
        d_->DressItem = ui::node(grid, "DressItem", {0, 0}, {1920, 1080});
        d_->MakeUpItems = ui::node(grid, "MakeUpItems", {0, 0}, {1920, 1080});
        d_->AccessoriesItem = ui::node(d_->MakeUpItems, "AccessoriesItem", {0, 0}, {1920, 1080});
        d_->MakeUpItems->setActive(false);
        grid->setActive(false);  // shown when the task panel closes

        // Group buttons along the top; the switch, the background tab and OK on the inner column.
        ui::button(grid, "ui/Clothes", {640, 470}, {104, 104}, d_, "DressItemBtnClicked");
        ui::button(grid, "ui/MakeUp", {760, 470}, {104, 104}, d_, "MakeUpItemBtnClicked");
        ui::button(grid, "ui/Accessories", {880, 470}, {104, 104}, d_, "AccessoriesBtnClicked");
        ui::button(grid, "ui/Restart", {640, 225}, {104, 104}, d_, "SwitchMaingrid");
        ui::button(grid, "ui/Tick", {640, -430}, {150, 150}, d_, "OkBtnClickCameraOn");

        Object* scroller = ui::node(root_, "Scroller", {230, -40}, {700, 960});
        d_->Scroller = scroller;
        scroller->setActive(false);

        std::vector<WardrobeTab> tabs = w_.tabs;
        std::stable_sort(tabs.begin(), tabs.end(), [](auto& a, auto& b) { return a.tab < b.tab; });
        int dressRow = 0, makeUpRow = 0, accessoryRow = 0;
        for (const WardrobeTab& t : tabs) {
            if (t.change == "BgChanger") {
                tabButton(grid, t, {640, 340});
                continue;
            }
            const Category* cat = categoryOf(t.change);
            const auto& pics = w_.pictures(t.array);
            if (!cat || pics.empty()) {
                eng::Log::line("dress-up: " + name_ + ": tab " + std::to_string(t.tab) + " (" + t.category +
                               ") has no category or no pictures; left out");
                continue;
            }
            if (t.count != int(pics.size()))
                eng::Log::line("dress-up: " + name_ + ": tab " + std::to_string(t.tab) + " counts " +
                               std::to_string(t.count) + " items but has " + std::to_string(pics.size()) + " pictures");
            if (t.group == "MakeUpItems")
                tabButton(d_->MakeUpItems, t, {880, 340.0f - 115.0f * float(makeUpRow++)});
            else if (t.group == "AccessoriesItem")
                tabButton(d_->AccessoriesItem, t, {760, 340.0f - 115.0f * float(accessoryRow++)});
            else
                tabButton(d_->DressItem, t, {880, 340.0f - 115.0f * float(dressRow++)});
            itemPanel(scroller, t, *cat, pics);
        }
        if (int(d_->AllSubScrollers.size()) <= 7 || !d_->AllSubScrollers[0] || !d_->AllSubScrollers[7])
            eng::Log::line("dress-up: " + name_ + ": tab 0 or tab 7 has no item panel");
    }

    void itemPanel(Object* scroller, const WardrobeTab& t, const Category& cat, const std::vector<std::string>& pics) {
        Object* panel = &ui::image(scroller, t.category + "Panel", "ui/PanelTall", {0, 0}, {700, 960})->obj();
        caption(panel, "Title", t.category, {0, 410}, {600, 90}, 56);
        const int n = int(pics.size());
        const int cells = n + (t.remove.empty() ? 0 : 1);
        const int rows = (cells + 2) / 3;
        const float pitchY = std::min(215.0f, 780.0f / float(std::max(rows, 1)));
        const float cell = std::min(200.0f, pitchY - 12);
        auto at = [&](int k) { return Vec2{-215.0f + 215.0f * float(k % 3), 290.0f - pitchY * float(k / 3)}; };

        DressUp::Glows glows;
        for (int k = 0; k < n; ++k) {
            auto* btn = ui::button(panel, "", at(k), {cell, cell}, d_, t.change, k + 1);
            btn->obj().get<eng::Image>()->color = ui::colors::clear;
            auto* glow = ui::image(&btn->obj(), "Glow", "ui/ItemGlow", {0, 0}, {cell, cell});
            glow->raycastTarget = false;
            glow->setEnabled(false);
            ui::image(&glow->obj(), "Slot", "ui/ItemSlot", {0, 0}, {cell, cell})->raycastTarget = false;
            auto* thumb = ui::image(&btn->obj(), "Thumb", thumbOf(pics[std::size_t(k)]), {0, 0}, {cell * 0.82f, cell * 0.82f});
            thumb->raycastTarget = false;
            thumb->preserveAspect = true;
            glows.push_back(glow);
        }
        if (!t.remove.empty()) ui::button(panel, "ui/Delete", at(n), {cell * 0.7f, cell * 0.7f}, d_, t.remove);
        if (cat.glows) d_->*cat.glows = std::move(glows);

        if (d_->AllSubScrollers.size() <= std::size_t(t.tab)) d_->AllSubScrollers.resize(std::size_t(t.tab) + 1, nullptr);
        d_->AllSubScrollers[std::size_t(t.tab)] = panel;
        panel->setActive(false);
    }

    void finishButtons() {
        Object* semi = ui::node(root_, "SemiFinalGrid", {0, 0}, {1920, 1080});
        d_->SemiFinalGrid = semi;
        caption(semi, "ReadyCaption", "Ready for the judges?", {680, -300}, {520, 80}, 48, ui::colors::white)->outline =
            ui::colors::ink;
        ui::button(semi, "ui/Back", {580, -430}, {150, 150}, d_, "BackBtnClicked");
        ui::button(semi, "ui/Done", {790, -430}, {170, 170}, d_, "DoneBtn");
        semi->setActive(false);
    }

    void starBar() {
        auto* bar = ui::button(root_, "ui/PanelSmall", {330, 470}, {560, 110}, nullptr, "", {}, "star_bar");
        if (emojiHandler_) bar->addListener(emojiHandler_, "HappyMood");
        Object* barObj = &bar->obj();
        std::vector<Object*> slots;
        for (int i = 0; i < 6; ++i) {
            Vec2 p{-225.0f + 90.0f * float(i), 0};
            ui::image(barObj, "StarEmpty" + std::to_string(i + 1), "ui/StarEmpty", p, {76, 76})->raycastTarget = false;
            auto* lit = ui::image(barObj, "StarSlot" + std::to_string(i + 1), "ui/Star", p, {76, 76});
            lit->raycastTarget = false;
            lit->obj().localScale = {0, 0, 1};
            slots.push_back(&lit->obj());
        }

        Object* flying = ui::node(root_, "Flying", {0, 0}, {1920, 1080});
        d_->Flying = flying;
        auto* copy = ui::image(flying, "StarCopy", "ui/Star", {0, 0}, {90, 90});
        copy->raycastTarget = false;
        auto* trail = copy->obj().add<eng::ParticleSystem>();
        sparkle(*trail, {255, 230, 120, 255});
        copy->obj().setActive(false);

        auto wire = [&](star_gotopos* s, Object* pos) {
            s->posx = barObj;
            s->pos = pos;
            s->stars = slots;
            s->copyTemplate = &copy->obj();
        };
        const Vec2 spots[] = {{-860, 230}, {-860, -200}, {-680, -470}, {-190, -470}};
        for (int i = 0; i < 4; ++i) {
            std::string n = std::to_string(i + 1);
            Object* pos = ui::node(flying, "StarPos" + n, spots[i], {10, 10});
            auto* b = ui::button(flying, "ui/Star", spots[i], {90, 90}, nullptr, "", {}, "StarPickup" + n);
            b->obj().tag = "stars";
            auto* s = b->obj().add<star_gotopos>();
            b->addListener(s, "star_press");
            wire(s, pos);
        }

        Object* pos = ui::node(flying, "FlyingStarPos", {0, 0}, {10, 10});
        auto* f = ui::button(flying, "ui/StarBig", {star_gotopos::kOffScreenX, 330}, {120, 120}, nullptr, "", {},
                             "FlyingStar");
        f->obj().tag = "flying_star";
        auto* s = f->obj().add<star_gotopos>();
        f->addListener(s, "flyingstar_press");
        wire(s, pos);
        f->obj().add<flying_star>()->paths = {"star_path1"};
        sparkle(*f->obj().add<eng::ParticleSystem>(), {255, 240, 160, 255});
        f->obj().add<PathMover>();

        Object* path = ui::node(root_, "star_path1", {0, 0}, {10, 10});
        const Vec2 points[] = {{-1100, 330}, {-600, 410}, {-100, 320}, {400, 410}, {1100, 330}};
        for (int i = 0; i < 5; ++i) ui::node(path, "Point" + std::to_string(i + 1), points[i], {10, 10});
    }

    static void sparkle(eng::ParticleSystem& ps, eng::Color c) {
        ps.playOnAwake = false;
        ps.loop = true;
        ps.duration = 1;
        ps.rateOverTime = 30;
        ps.maxParticles = 60;
        ps.startLifetimeMin = 0.3f, ps.startLifetimeMax = 0.6f;
        ps.startSpeedMin = 40, ps.startSpeedMax = 120;
        ps.spread = 360;
        ps.startSizeMin = 10, ps.startSizeMax = 22;
        ps.endAlpha = 0;
        ps.startColors = {c, {255, 255, 255, 255}};
        ps.sprites = {"ui/Star"};
        ps.raycastTarget = false;
        ps.simulationSpace = eng::ParticleSystem::Space::World;
    }

    // A card that grows out of a dimmed screen.
    Object* card(Object* panel, const char* sprite, Vec2 size, float startScale = 0) {
        auto* c = ui::image(panel, "Card", sprite, {0, 0}, size);
        c->obj().localScale = {startScale, startScale, 1};
        return &c->obj();
    }

    void taskPanels() {
        Object* task = panelRoot(root_, "DescriptionPanel");
        Object* c = card(task, "I/1", {1100, 700});
        c->get<eng::Image>()->sprite.clear();  // the event's task is set when the scene starts
        Object* heading = ui::node(c, "Heading", {0, 280}, {600, 120});
        ui::image(heading, "TitlePicture", "", {0, 0}, {600, 120})->raycastTarget = false;
        ui::image(c, "TaskPicture", "", {0, 0}, {1100, 700})->raycastTarget = false;
        ui::button(c, "ui/Close", {520, 320}, {110, 110}, d_, "DescriptionCross");
        task->setActive(false);
        d_->DescriptionPanel = task;

        Object* simple = panelRoot(root_, "SimpleDescription");
        Object* sc = card(simple, "ui/Panel", {900, 640});
        caption(sc, "Title", "What the judges like", {0, 230}, {760, 90}, 56);
        ui::text(sc, "Tips",
                 "A dress with a skirt, jeans, or a top with a skirt or jeans makes a look. Add jewellery "
                 "and make-up for the top marks.",
                 {0, 10}, {760, 300}, 40, ui::colors::ink);
        ui::button(sc, "ui/Close", {410, 280}, {100, 100}, d_, "SimpleDescriptionCross");
        simple->setActive(false);
        d_->SimpleDescription = simple;
    }

    eng::Button* navButton(Object* parent, const char* icon, Vec2 pos, const char* op, const char* label) {
        auto* b = ui::button(parent, icon, pos, {130, 130}, d_, op);
        caption(&b->obj(), "Caption", label, {0, -95}, {220, 50}, 32);
        return b;
    }

    void resultPanels() {
        Object* congo = panelRoot(root_, "Congo");
        auto* congoPanel = congo->add<Congo>();
        Object* c = card(congo, "ui/PanelLarge", {1400, 860}, 1);
        Object* holder = ui::node(c, "FrameHolder", {-380, -10}, {500, 800});
        ui::image(holder, "Frame", "ui/PanelTall", {0, 0}, {480, 800});
        auto* ribbon = ui::image(c, "Ribbon", "ui/Ribbon", {0, 400}, {760, 170});
        caption(&ribbon->obj(), "Title", "Fabulous!", {0, 10}, {700, 100}, 64, ui::colors::white);
        Object* board = ui::node(c, "ScoreBoard", {250, 150}, {700, 300});
        caption(board, "StyleCaption", "Style score", {0, 110}, {600, 70}, 48);
        d_->StyleScoreTxt = ui::text(board, "StyleScoreTxt", "0", {0, 20}, {300, 110}, 96, ui::colors::purple, "fonts/display");
        // The coin draws land here; the panel shows the amount once, in EarningCoins.
        d_->Score1Text = ui::text(board, "Score1Text", "0", {0, -80}, {300, 70}, 44, ui::colors::ink);
        d_->Score1Text->obj().setActive(false);
        Object* coins = ui::node(c, "CoinsRow", {250, -20}, {500, 100});
        ui::image(coins, "Coin", "ui/Coin", {-90, 0}, {90, 90});
        d_->EarningCoins = ui::text(coins, "EarningCoins", "0", {40, 0}, {200, 90}, 64, ui::colors::ink, "fonts/display");
        navButton(c, "ui/Home", {20, -300}, "Home", "Home");
        navButton(c, "ui/Restart", {180, -300}, "Next", "Play again");
        navButton(c, "ui/More", {340, -300}, "MainSelectionGo", "Modes");
        navButton(c, "ui/Versus", {500, -300}, "GoToMultiEventsSelection", "Versus");
        auto* next = navButton(c, "ui/Next", {560, 140}, "NextSelection", "Next event");
        next->addListener(d_, "ForPopupShowing");
        next->obj().localScale = {0, 0, 1};  // grows in once the player has seen the result
        congoPanel->Continue = &next->obj();
        congo->setActive(false);
        d_->Congo = congo;

        Object* failed = panelRoot(root_, "FailedPanel");
        auto* failedPanel = failed->add<FailedPanel>();
        Object* fc = card(failed, "ui/Panel", {900, 640}, 1);
        caption(fc, "Title", "Not quite there!", {0, 220}, {760, 90}, 60);
        ui::text(fc, "Message", "The judges want a complete outfit. Try again!", {0, 80}, {760, 160}, 42, ui::colors::ink);
        auto* hideFailed = failed->add<PanelSwitch>();
        hideFailed->panel = failed;
        auto* retry = button2(fc, "ui/ButtonPink", {0, -90}, {380, 130}, d_, "OkaybtnOfFailed", hideFailed, "HidePanel");
        caption(&retry->obj(), "Caption", "Try again", {0, 0}, {340, 100}, 48, ui::colors::white);
        ui::button(fc, "ui/Info", {-300, -230}, {100, 100}, d_, "SimpleDescriptionOpen");
        Object* want = confirmPanel(failed, "WantToExitPanel");
        auto* ask = ui::button(fc, "ui/Home", {300, -230}, {100, 100}, nullptr, "", {}, "ShowPanel");
        auto* showWant = ask->obj().add<PanelSwitch>();
        showWant->panel = want;
        ask->addListener(showWant, "ShowPanel");
        failedPanel->WantToExitPanel = want;
        failed->setActive(false);
        d_->FailedPanel = failed;
    }

    // "Leave this event?" with Home and No; the game clock stands still while it is open.
    Object* confirmPanel(Object* parent, const char* name) {
        Object* p = panelRoot(parent, name);
        p->add<popupopen>();
        Object* c = card(p, "ui/PanelSmall", {640, 440}, 1);
        caption(c, "Question", "Leave this event?", {0, 110}, {560, 90}, 52);
        ui::button(c, "ui/Home", {-120, -80}, {130, 130}, d_, "Home");
        auto* no = ui::button(c, "ui/Close", {120, -80}, {130, 130}, nullptr, "", {}, "HidePanel");
        auto* sw = no->obj().add<PanelSwitch>();
        sw->panel = p;
        no->addListener(sw, "HidePanel");
        p->setActive(false);
        return p;
    }

    void exitPopup() {
        Object* p = confirmPanel(root_, "HomeExitPanel");
        auto* sw = homeButton_->obj().add<PanelSwitch>();
        sw->panel = p;
        homeButton_->addListener(d_, "SoundsPlay");
        homeButton_->addListener(sw, "ShowPanel");
    }

    void effects() {
        Object* fx = ui::canvas(scene_, "FxCanvas", 5);
        const eng::Color jewel[] = {{203, 25, 255, 255}, {254, 34, 110, 255}, {255, 200, 40, 255}};
        for (int i = 0; i < 3; ++i) {
            auto* ps = particles(fx, "TaskParticles" + std::to_string(i + 1), {kCharX, 120.0f + 60.0f * float(i)});
            ps->duration = 1;
            ps->bursts = {{0, 40}};
            ps->maxParticles = 60;
            ps->startLifetimeMin = 0.6f, ps->startLifetimeMax = 1.2f;
            ps->startSpeedMin = 200, ps->startSpeedMax = 520;
            ps->spread = 360;
            ps->startSizeMin = 18, ps->startSizeMax = 40;
            ps->gravity = {0, -300};
            ps->endAlpha = 0;
            ps->startColors = {jewel[i], {255, 255, 255, 255}};
            ps->sprites = {"ui/Star"};
            d_->TaskParticles.push_back(ps);
        }
        auto* confetti = particles(fx, "confettiParticle", {0, 580});
        confetti->duration = 3;
        confetti->rateOverTime = 90;
        confetti->maxParticles = 600;
        confetti->shape = eng::ParticleSystem::Shape::Box;
        confetti->shapeBox = {1920, 10};
        confetti->direction = -90;
        confetti->spread = 40;
        confetti->startLifetimeMin = 2.5f, confetti->startLifetimeMax = 4;
        confetti->startSpeedMin = 150, confetti->startSpeedMax = 350;
        confetti->startSizeMin = 12, confetti->startSizeMax = 24;
        confetti->rotationSpeedMin = -360, confetti->rotationSpeedMax = 360;
        confetti->gravity = {0, -120};
        confetti->startColors = {{203, 25, 255, 255}, {254, 34, 110, 255}, {255, 200, 40, 255},
                                 {40, 200, 220, 255}, {120, 220, 90, 255}};
        d_->confettiParticle = confetti;

        auto* coins = particles(fx, "CoinsParticle", {250, -80});
        coins->duration = 1;
        coins->bursts = {{0, 30}};
        coins->maxParticles = 40;
        coins->startLifetimeMin = 0.8f, coins->startLifetimeMax = 1.4f;
        coins->startSpeedMin = 300, coins->startSpeedMax = 700;
        coins->direction = 90;
        coins->spread = 120;
        coins->startSizeMin = 40, coins->startSizeMax = 60;
        coins->gravity = {0, -1200};
        coins->sprites = {"ui/CoinSmall"};
    }

    void emoji() {
        Object* canvas = ui::canvas(scene_, "EmojiCanvas", 10);
        auto* h = ui::node(canvas, "EmojieHandler", {0, 0}, {1, 1})->add<EmojieHandler>();
        emojiHandler_ = h;
        h->canvas = canvas;
        h->centerPoint = ui::node(canvas, "EmojiCenter", {-150, 180}, {10, 10});
        h->boundsFromCenter = 300;
        h->emojiCount = 1;

        auto* face = ui::image(canvas, "EmojiPlayer", "", {0, 0}, {170, 170});
        face->raycastTarget = false;
        face->obj().localScale = {0, 0, 1};
        auto* gif = face->obj().add<PlayGif>();
        gif->image = face;
        gif->rectTransform = &face->obj();
        gif->scalingSpeed = 2;
        gif->maxTargetScale = 1;
        gif->minTargetScale = 0;
        face->obj().setActive(false);
        h->emojiPlayer = &face->obj();
        h->playgif = gif;

        nlohmann::json j;
        std::ifstream in(eng::Assets::file("data", "emoji", ".json"));
        if (in) j = nlohmann::json::parse(in, nullptr, false);
        if (!j.is_object()) {
            eng::Log::line("dress-up: no readable data/emoji.json; the judges show no faces");
            return;
        }
        if (auto fs = j.find("frame_seconds"); fs != j.end() && fs->is_number() && fs->get<float>() > 0)
            gif->animationSpeed = 1.0f / fs->get<float>();
        h->happyEmojies = faces(j, "happyEmojies");
        h->sadEmojies = faces(j, "sadEmojies");
        h->angryEmojies = faces(j, "angryEmojies");
    }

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
};

}  // namespace

void buildDressUpScene(eng::Scene& scene, const std::string& sceneName) {
    const Wardrobe& w = wardrobeOf(sceneName);
    if (!w.ok) eng::Log::line("dress-up: " + sceneName + " opens without a wardrobe");
    EventInfo info = eventInfo(sceneName);
    if (info.number == 0 && sceneName == "DressUpChallengeMode") info.background = 9;
    Builder(scene, sceneName, w, info).build();
}

}  // namespace dressup

namespace dressup {

std::vector<std::string> dressUpPictures(const std::string& sceneName) {
    const Wardrobe& w = wardrobeOf(sceneName);
    EventInfo info = eventInfo(sceneName);
    int bg = info.background > 0 ? info.background : 9;
    std::vector<std::string> out = {"bag/bg" + std::to_string(bg), "hands/1", "hands/Layer 1", "ui/Home",
                                    "ui/CoinsPanel", "ui/PanelSmall", "ui/Star", "ui/StarEmpty", "ui/Info",
                                    "ui/Tab", "ui/Clothes", "ui/MakeUp", "ui/Accessories", "ui/Restart",
                                    "ui/Tick", "ui/PanelTall", "ui/ItemSlot", "ui/ItemGlow", "ui/Delete",
                                    "ui/Close", "ui/StarBig"};
    const auto& skins = w.pictures("SkinToneAssign");
    out.push_back(skins.empty() ? "body/1" : skins.front());
    for (const std::string* p : {&w.defaultEye, &w.defaultLips, &w.oldHair})
        if (!p->empty()) out.push_back(*p);
    if (info.number > 0) out.push_back("I/" + std::to_string(info.number));
    for (const WardrobeTab& t : w.tabs) {
        out.push_back(t.icon.empty() ? "tabs/" + t.category : t.icon);
        if (t.tab == 0)
            for (const std::string& p : w.pictures(t.array)) out.push_back("thumbs/" + p);
    }
    return out;
}

}  // namespace dressup
