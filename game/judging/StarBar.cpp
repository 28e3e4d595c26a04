/*
 * Runs the collecting of stars in a dress-up scene. A press shrinks the star to nothing, sends a
 * copy from pos to posx and leaves the rest to delayed calls by name: stop_p advances the static
 * counter and lights a slot, stop removes the copy, enable gives the taps back. Meanwhile
 * flying_star repeats a cycle of rest and flight, with PathMover doing the moving. StarHint takes
 * no call from any of them: it reads the zero scale that a press leaves behind.
 */
#include "game/judging/StarBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Tween.h"
#include "engine/media/AudioSource.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/scenes/PopupQueue.h"
#include "game/state/Keys.h"

FS_OPS(PathMover, )
FS_OPS(StarHint, )
FS_OPS_LIST(star_gotopos, FS_STAR_GOTOPOS_OPS)
FS_OPS_LIST(flying_star, FS_FLYING_STAR_OPS)

namespace {
void playSoundOf(const char* objectName) {
    if (eng::Object* o = eng::Object::find(objectName))
        if (auto* a = o->get<eng::AudioSource>()) a->play();
}
void setButton(eng::Object* o, bool on) {
    if (o)
        if (auto* b = o->get<eng::Button>()) b->setEnabled(on);
}
}  // namespace

// --- PathMover ----------------------------------------------------------------------------------

void PathMover::play(const std::string& path, float seconds) {
    // An unfinished move keeps its points and its t_, so a call in mid-path ignores the new path
    // and seconds and only switches the component on again. Both stop() and arrival set t_ back to
    // 0, after which a call builds a new path.
    if (moving_ || (t_ > 0 && t_ < 1 && !points_.empty())) {
        moving_ = true;  // resume where it stood
        setEnabled(true);
        return;
    }
    eng::Object* root = eng::Object::findAny(path);
    points_.clear();
    lengths_.clear();
    if (!root || root->childCount() == 0) {
        eng::Log::line("PathMover: no path named " + path);
        return;
    }
    // The object's own place is point 0, so the move starts without a jump and a path with a
    // single child still has the two points update() needs.
    points_.push_back(obj().worldPosition());
    for (int i = 0; i < root->childCount(); ++i) points_.push_back(root->child(i)->worldPosition());
    float total = 0;
    lengths_.push_back(0);
    for (std::size_t i = 1; i < points_.size(); ++i) {
        total += (points_[i] - points_[i - 1]).length();
        lengths_.push_back(total);
    }
    // update() divides by this value, so a zero or negative duration becomes a tiny one and the
    // move ends almost at once.
    seconds_ = seconds > 0 ? seconds : 0.0001f;
    t_ = 0;
    moving_ = true;
    setEnabled(true);
}

void PathMover::stop() {
    moving_ = false;
    t_ = 0;
}

void PathMover::update() {
    if (!moving_ || points_.size() < 2) return;
    t_ = std::min(1.0f, t_ + eng::Engine::get().clock.deltaTime / seconds_);
    float want = t_ * lengths_.back();
    // Finds the segment that holds the wanted distance, which keeps the pace even over segments of
    // unequal length. With running lengths 0, 10 and 40 and t_ at 0.5, want is 20, i ends at 2 and
    // f is (20 - 10) / 30, a third of the way along the second segment.
    std::size_t i = 1;
    while (i + 1 < points_.size() && lengths_[i] < want) ++i;
    float seg = lengths_[i] - lengths_[i - 1];
    // Two points on the same spot make a segment of length 0; taking f as 1 avoids the division by
    // zero.
    float f = seg > 0 ? (want - lengths_[i - 1]) / seg : 1;
    obj().setWorldPosition(eng::lerp(points_[i - 1], points_[i], f));
    if (t_ >= 1) moving_ = false, t_ = 0;
}

// --- star_gotopos --------------------------------------------------------------------------------

int star_gotopos::counter = -1;

void star_gotopos::remapRefs(const eng::RefMap& m) {
    m(posx), m(pos), m(ItemParent), m(gift_box), m(col), m(stars), m(star), m(copyTemplate), m(tempObject);
}

void star_gotopos::start() {
    if (pos) pos->setWorldPosition(obj().worldPosition());
}

// Refreshed each frame, so setStarButtons() works on the stars found at the last update.
void star_gotopos::update() { star = eng::Object::findAllWithTag("stars"); }

void star_gotopos::setStarButtons(bool on) {
    for (eng::Object* s : star) {
        setButton(s, on);
        // A star that cannot be tapped now looks it, while another one flies.
        if (auto* img = s ? s->get<eng::Image>() : nullptr) img->color.a = on ? 255 : 110;
    }
}

void star_gotopos::launchCopy() {
    if (!copyTemplate) return;
    // tempObject holds one copy at a time. An older copy still in flight goes first, since stop()
    // could no longer reach it once the pointer is overwritten.
    if (tempObject) tempObject->destroy();
    tempObject =  eng::Object::instantiate(*copyTemplate, copyTemplate->parent());
    if (pos) tempObject->setWorldPosition(pos->worldPosition());
    tempObject->setActive(true);
    tempObject->localScale = {1.4f, 1.4f, 1};
    if (posx) eng::Tweens::move(tempObject, posx->worldPosition(), kFlyTime);
    if (auto* ps = tempObject->get<eng::ParticleSystem>()) ps->play();
}

// The stars are locked while the copy flies. At 0.5 s the slot lights and the taps return; the
// copy itself goes at 0.6 s, just after the slot has appeared beneath it.
void star_gotopos::star_press() {
    setStarButtons(false);
    playSoundOf("star_press");
    setButton(&obj(), false);
    obj().localScale = {0, 0, 1};
    launchCopy();
    invoke("stop_p", kFlyTime);
    invoke("stop", 0.6f);
    invoke("enable", kFlyTime);
}

void star_gotopos::flyingstar_press() {
    eng::Log::line("come in");
    playSoundOf("star_press");
    // Left running, PathMover::update() would put the object back on its path and undo the jump
    // off screen below.
    if (auto* path = obj().get<PathMover>()) path->setEnabled(false);
    eng::Tweens::moveLocal(&obj(), {kOffScreenX, obj().localPosition.y, obj().localPosition.z}, 0.01f);
    launchCopy();
    obj().localScale = {0, 0, 1};
    chk = true;
    invoke("stop_p", kFlyTime);
    invoke("stop", kFlyTime);
    eng::Log::line(std::to_string(counter));
}

void star_gotopos::enable() { setStarButtons(true); }

void star_gotopos::stop() {
    if (!tempObject) return;
    if (auto* ps = tempObject->get<eng::ParticleSystem>()) ps->stop();
    // The copy has landed on the bar, where the lit slot now shows: left alone it would stay
    // there, enlarged, one more for every star collected.
    tempObject->destroy();
    tempObject = nullptr;
}

void star_gotopos::stop_p() {
    // The counter is shared by all instances, so a landing takes the next slot whichever star was
    // pressed. From -1 the first landing lights slot 0, and the sixth reaches 5, the full bar.
    ++counter;
    if (counter >= 0 && counter < int(stars.size()) && stars[std::size_t(counter)])
        stars[std::size_t(counter)]->localScale = {1, 1, 1};
    // Set only by flyingstar_press(). The flyer regains its size off screen, and 4 s later
    // w8fornewstar() replaces its cycle with a new one that opens with the 9 s rest, so it next
    // flies about 13 s after this landing.
    if (chk) {
        chk = false;
        if (auto* f = obj().get<flying_star>()) f->setEnabled(true);
        if (eng::Object* flyer = eng::Object::findWithTag("flying_star")) {
            eng::Tweens::moveLocal(flyer, {kOffScreenX, flyer->localPosition.y, flyer->localPosition.z}, 0.01f);
            flyer->localScale = {1.4f, 1.4f, 1};
        }
        invoke("w8fornewstar", 4);
    }
    if (counter == 5) {
        setStarButtons(false);
        counter = -1;
        setButton(eng::Object::find("star_bar"), false);
        playSoundOf("star_submit");
        if (stars.size() > 5 && stars[5]) stars[5]->localScale = {1, 1, 1};
    }
}

void star_gotopos::w8fornewstar() {
    if (eng::Object* flyer = eng::Object::findWithTag("flying_star"))
        if (auto* f = flyer->get<flying_star>()) f->strt();
}

// Being static, the count outlives the objects that use it; this makes the next landing light slot
// 0 again.
void star_gotopos::counterzero() { counter = -1; }

// --- flying_star ---------------------------------------------------------------------------------

void flying_star::start() { strt(); }

// One flight at a time: starting again replaces the running cycle.
void flying_star::strt() {
    if (flight_) stopRoutine(flight_);
    flight_ = startRoutine(Flight());
}

void flying_star::stop() {
    if (auto* path = obj().get<PathMover>()) path->stop();
}

eng::Routine flying_star::Flight() {
    co_await eng::WaitSeconds{kRest};
    auto* ps = obj().get<eng::ParticleSystem>();
    if (ps) ps->play();
    PathMover* path = obj().get<PathMover>();
    if (!path) path = obj().add<PathMover>();
    path->play("star_path1", kFlight);
    // Outlasts the 7 s flight by one second, so the particles stop after arrival. With the 9 s
    // rest a whole cycle takes 17 s.
    co_await eng::WaitSeconds{kAfterFlight};
    if (ps) ps->stop();
    // Cleared first, because strt() would otherwise stop the very routine that is calling it.
    flight_ = 0;
    strt();
}

// --- the first-time hint -------------------------------------------------------------------------

void StarHint::start() {
    if (bubble) bubble->setActive(false);
    if (eng::Prefs::getInt(keys::StarHintSeen) == 1) done_ = true;
}

void StarHint::update() {
    if (done_ || !bubble) return;
    bool collected = std::any_of(pickups.begin(), pickups.end(),
                                 [](eng::Object* p) { return p && p->localScale.x == 0; });
    // Tested before the bubble's visibility, so a star collected while the hint is still waiting
    // ends it too, without it ever being shown.
    if (collected) return finish();
    // Never over the task card, the full look, a pop-up or the face close-up: it waits for them.
    bool clear = !popups::Busy() && !(character && character->localScale.x > characterScale * 1.1f);
    if (bubble->activeSelf() != clear) bubble->setActive(clear);
    if (!clear) return;
    // Only time on screen counts, as hidden frames have returned above: 5 s shown, a pop-up, then
    // 3 s more make up the 8 s.
    shownFor_ += eng::Engine::get().clock.deltaTime;
    if (shownFor_ >= kSeconds) finish();
}

void StarHint::finish() {
    done_ = true;
    if (bubble) bubble->setActive(false);
    eng::Prefs::setInt(keys::StarHintSeen, 1);
}
