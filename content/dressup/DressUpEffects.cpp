// The stars, the judges' faces and the particle effects of a dress-up scene.
#include <fstream>

#include <nlohmann/json.hpp>

#include "content/kit/Pieces.h"
#include "content/dressup/SceneBuilder.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "game/effects/PlayGif.h"
#include "game/stage/EmojieHandler.h"
#include "game/judging/StarBar.h"

namespace dressup {

namespace {

// Collects the faces listed under `key`. A missing key or a value that is not an array gives an
// empty list, so one absent mood leaves the others intact.
std::vector<Emoji> faces(const nlohmann::json& j, const char* key) {
    std::vector<Emoji> out;
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return out;
    for (auto& e : *it) {
        Emoji face;
        // The order of the tests matters: `e` is const, and `[]` on a const json object must not
        // be used with a key it lacks.
        if (e.is_object() && e.contains("sprites") && e["sprites"].is_array())
            for (auto& s : e["sprites"])
                if (s.is_string()) face.sprites.push_back(s.get<std::string>());
        // Non-string sprites are skipped one by one, and an entry left with none is dropped, so
        // each face returned has at least one picture. {"sprites": ["a", 3]} gives a face with one
        // picture, {"sprites": []} gives no face.
        if (!face.sprites.empty()) out.push_back(std::move(face));
    }
    return out;
}

}  // namespace

void SceneBuilder::starBar() {
    auto* bar = ui::button(root_, "ui/PanelSmall", {330, 470}, {560, 110}, nullptr, "", {}, "star_bar");
    // `emoji()` fills in `emojiHandler_`, so it has to run before this for the bar to get its
    // listener; with a null handler the bar is built without one.
    if (emojiHandler_) bar->addListener(emojiHandler_, "HappyMood");
    Object* barObj = &bar->obj();
    std::vector<Object*> slots;
    for (int i = 0; i < 6; ++i) {
        // Centres run -225, -135, -45, 45, 135, 225, symmetric about the bar. The outer stars
        // reach 225 + 38 = 263, inside the bar's half width of 280.
        Vec2 p{-225.0f + 90.0f * float(i), 0};
        ui::image(barObj, "StarEmpty" + std::to_string(i + 1), "ui/StarEmpty", p, {76, 76})->raycastTarget = false;
        auto* lit = ui::image(barObj, "StarSlot" + std::to_string(i + 1), "ui/Star", p, {76, 76});
        lit->raycastTarget = false;
        // The lit star covers its empty twin exactly and starts at zero size, so the slot looks
        // empty although the object is active.
        lit->obj().localScale = {0, 0, 1};
        slots.push_back(&lit->obj());
    }

    // The stars fly just over the room, under the character and the wardrobe: their path and a
    // collected star's way to the bar cross the face and the wardrobe's title, which stay in view.
    Object* flying = ui::node(root_, "Flying", {0, 0}, {1920, 1080});
    // `flow().Bg` has to be set by now; without it the layer keeps the sibling place it was
    // created with.
    if (flow().Bg) flying->setSiblingIndex(flow().Bg->siblingIndex() + 1);
    flow().Flying = flying;
    auto* copy = ui::image(flying, "StarCopy", "ui/Star", {0, 0}, {90, 90});
    copy->raycastTarget = false;
    auto* trail = copy->obj().add<eng::ParticleSystem>();
    sparkle(*trail, {255, 230, 120, 255});
    copy->obj().setActive(false);

    // Gives a star its targets. The stars share the bar, the slots and the copy template, and
    // differ only in `pos`; call it once `slots` is filled.
    auto wire = [&](star_gotopos* s, Object* pos) {
        s->posx = barObj;
        s->pos = pos;
        s->stars = slots;
        s->copyTemplate = &copy->obj();
    };
    // The third stands right of the judges' checklist, by the character's feet.
    const Vec2 spots[] = {{-860, 230}, {-860, -200}, {-570, -490}, {-190, -470}};
    // The first time, a bubble right of the first star says what the stars are for (the
    // column below it holds the look tools).
    Object* hintHolder = ui::node(flying, "StarHint", {0, 0}, {10, 10});
    auto* hint = hintHolder->add<StarHint>();
    auto* bubble = ui::image(hintHolder, "StarHintBubble", "ui/PanelSmall", {-680, 250}, {260, 150});
    bubble->raycastTarget = false;
    ui::text(&bubble->obj(), "StarHintText", "Tap to collect the stars!", {0, 0}, {240, 130}, 34,
             ui::colors::purple, "fonts/display")
        ->raycastTarget = false;
    hint->bubble = &bubble->obj();
    hint->character = flow().character;
    hint->characterScale = kCharScale;
    for (int i = 0; i < 4; ++i) {
        std::string n = std::to_string(i + 1);
        // The anchor is a sibling of the button, not its child, so moving the button leaves the
        // anchor where it is.
        Object* pos = ui::node(flying, "StarPos" + n, spots[i], {10, 10});
        auto* b = ui::button(flying, "ui/Star", spots[i], {90, 90}, nullptr, "", {}, "StarPickup" + n);
        b->obj().tag = "stars";
        auto* s = b->obj().add<star_gotopos>();
        b->addListener(s, "star_press");
        wire(s, pos);
        hint->pickups.push_back(&b->obj());
    }

    Object* pos = ui::node(flying, "FlyingStarPos", {0, 0}, {10, 10});
    // This star starts parked at `kOffScreenX`, and its anchor is the layer's centre rather than
    // its own starting place.
    auto* f = ui::button(flying, "ui/StarBig", {star_gotopos::kOffScreenX, 330}, {120, 120}, nullptr, "", {},
                         "FlyingStar");
    f->obj().tag = "flying_star";
    auto* s = f->obj().add<star_gotopos>();
    f->addListener(s, "flyingstar_press");
    wire(s, pos);
    // Names the path node created below; the two strings have to stay equal.
    f->obj().add<flying_star>()->paths = {"star_path1"};
    sparkle(*f->obj().add<eng::ParticleSystem>(), {255, 240, 160, 255});
    f->obj().add<PathMover>();

    Object* path = ui::node(root_, "star_path1", {0, 0}, {10, 10});
    // The ends at -1100 and 1100 lie beyond the layer's half width of 960, so even a star 120 wide
    // is fully out of view there.
    const Vec2 points[] = {{-1100, 330}, {-600, 410}, {-100, 320}, {400, 410}, {1100, 330}};
    for (int i = 0; i < 5; ++i) ui::node(path, "Point" + std::to_string(i + 1), points[i], {10, 10});
}

void SceneBuilder::sparkle(eng::ParticleSystem& ps, eng::Color c) {
    // Nothing is emitted until the system is told to play.
    ps.playOnAwake = false;
    ps.loop = true;
    ps.duration = 1;
    // At 30 a second and at most 0.6 s of life, about 18 are alive at once, well under the cap.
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
    // Sparks stay where they were born while the star moves on, which makes the trail; in local
    // space they would travel with it.
    ps.simulationSpace = eng::ParticleSystem::Space::World;
}

void SceneBuilder::effects() {
    Object* fx = ui::canvas(scene_, "FxCanvas", 5);
    const eng::Color jewel[] = {{203, 25, 255, 255}, {254, 34, 110, 255}, {255, 200, 40, 255}};
    for (int i = 0; i < 3; ++i) {
        // One burst per jewel colour, stacked over the character at heights 120, 180 and 240.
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
        cues().TaskParticles.push_back(ps);
    }
    auto* confetti = particles(fx, "confettiParticle", {0, 580});
    confetti->duration = 3;
    // With lives of up to 4 s, about 360 pieces at most are alive at once, so the cap of 600 never
    // cuts the shower short.
    confetti->rateOverTime = 90;
    confetti->maxParticles = 600;
    confetti->shape = eng::ParticleSystem::Shape::Box;
    // As wide as the screen layout and centred at 580, just above its top edge at 540, so pieces
    // fall into view.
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
    cues().confettiParticle = confetti;

    ui::coinBurst(fx, {250, -80}, -1200, "ui/CoinSmall");
}

void SceneBuilder::emoji() {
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
    // Parsing without exceptions turns broken text into a discarded value, and a file that does
    // not open leaves `j` null; neither is an object, so both end in the branch below.
    if (in) j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object()) {
        eng::Log::line("dress-up: no readable data/emoji.json; the judges show no faces");
        // The handler and its player are already wired here, so `starBar()` can still attach to
        // the handler; only the face lists stay unfilled.
        return;
    }
    // The file gives seconds per frame, the player takes frames per second: 0.125 becomes 8. Zero,
    // negative or non-numeric values leave the player's own speed, which also avoids dividing by
    // zero.
    if (auto fs = j.find("frame_seconds"); fs != j.end() && fs->is_number() && fs->get<float>() > 0)
        gif->animationSpeed = 1.0f / fs->get<float>();
    h->happyEmojies = faces(j, "happyEmojies");
    h->sadEmojies = faces(j, "sadEmojies");
    h->angryEmojies = faces(j, "angryEmojies");
}

}  // namespace dressup
