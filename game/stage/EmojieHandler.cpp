/*
 * Pops up bursts of animated faces for a mood, one copy of emojiPlayer per face, at random spots
 * around centerPoint. The mood operations and the keyboard shortcuts both go through ShowEmojies,
 * which starts a routine that places a face, waits and goes on. The routine reads the face lists
 * and the position afresh for each face, so a change during a burst shows from the next face on.
 */
#include "game/stage/EmojieHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "game/effects/PlayGif.h"

FS_OPS_LIST(EmojieHandler, FS_EMOJIEHANDLER_OPS)

EmojieHandler* EmojieHandler::instance = nullptr;

EmojieHandler* EmojieHandler::live() { return live_.get(); }

// Covers the class's four reference members; a new one has to be added here, or it is left out of
// the remapping.
void EmojieHandler::remapRefs(const eng::RefMap& m) {
    m(centerPoint), m(canvas), m(emojiPlayer), m(playgif);
}

void EmojieHandler::awake() {
    instance = this;
    live_ = this;
}

void EmojieHandler::onDestroy() {
    // Another handler may have taken `instance` in its own awake by now, so only the current
    // holder clears it.
    if (instance == this) instance = nullptr;
}

// Keyboard shortcuts for trying the faces out: Space sad, A happy, S angry.
void EmojieHandler::update() {
    auto& in = eng::Engine::get().input;
    EmojieHandler* h = live();
    if (!h) return;
    if (in.keyDown(eng::Key::Space)) h->ShowEmojies(EmojiType::Sad, h->emojiCount);
    if (in.keyDown(eng::Key::A)) h->ShowEmojies(EmojiType::Happy, h->emojiCount);
    if (in.keyDown(eng::Key::S)) h->ShowEmojies(EmojiType::Angry, h->emojiCount);
}

void EmojieHandler::HappyMood() { ShowEmojies(EmojiType::Happy, emojiCount); }
void EmojieHandler::SadMood() { ShowEmojies(EmojiType::Sad, emojiCount); }
void EmojieHandler::AngryMood() { ShowEmojies(EmojiType::Angry, emojiCount); }

void EmojieHandler::ShowEmojies(EmojiType emojiType, int count) {
    // A burst belongs to the handler's object; on an inactive one it could never run.
    if (!gameObject() || !obj().activeInHierarchy()) return;
    startRoutine(InstentiateEmojies(emojiType, count));
}

eng::Routine EmojieHandler::InstentiateEmojies(EmojiType emojiType, int count) {
    int t = int(emojiType);
    // The mood number also indexes warnedEmpty_, which has three entries, so a value cast from
    // outside 0 to 2 ends the routine here.
    if (t < 0 || t > 2) co_return;
    for (int i = 0; i < count; ++i) {
        auto& list = emojiType == EmojiType::Happy ? happyEmojies : emojiType == EmojiType::Sad ? sadEmojies : angryEmojies;
        if (list.empty()) {
            if (!warnedEmpty_[t]) eng::Log::line("EmojieHandler: no faces for mood " + std::to_string(t));
            warnedEmpty_[t] = true;
            co_return;
        }
        const Emoji& face = list[std::size_t(eng::Random::draw(0, int(list.size())))];
        // The shared PlayGif gets its pictures before the copy below is made.
        if (playgif) playgif->sprites = face.sprites;

        eng::Vec3 c = centerPoint ? centerPoint->worldPosition() : eng::Vec3{};
        float b = boundsFromCenter;
        float x, y;
        // With the default bound of 200, a happy face lands 50 to 200 along x and 50 to 100 along
        // y from the centre; the other moods spread from -200 to 200 on both axes.
        if (emojiType == EmojiType::Happy) {
            x = c.x + eng::Random::range(50, b);
            y = c.y + eng::Random::range(50, b * 0.5f);
        } else {
            x = c.x + eng::Random::range(-b, b);
            y = c.y + eng::Random::range(-b, b);
        }
        if (emojiPlayer) {
            eng::Object* face = eng::Object::instantiate(*emojiPlayer, canvas);
            face->setWorldPosition({x, y, 0});
            face->localRotation = 0;
            face->setActive(true);
        }
        co_await eng::WaitSeconds{emojiType == EmojiType::Angry ? kAngryGap : kHappySadGap};
    }
}
