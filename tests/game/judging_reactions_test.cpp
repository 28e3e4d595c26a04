/*
 * Steps real dress-up scenes by frames and fractions of a second, and checks how the game reacts
 * to a look: emoji faces, the finishing show, the star bar and the score label. The face tests
 * either build a single PlayGif by hand or refill the live EmojieHandler with known pictures, then
 * count and measure what appears on screen. Many waits are set just before and just after a moment
 * of change, so a timing that drifts is noticed. Helpers that use the live handler need a scene
 * opened first. The star tests read star_gotopos::counter, which is shared by all stars and
 * carries on from one catch to the next.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Ops.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/effects/PlayGif.h"
#include "game/stage/EmojieHandler.h"
#include "game/judging/ScoringScene.h"
#include "tests/game/dressup_fixture.h"

namespace {

using eng::Object;

class Reactions : public DressUpTest {
protected:
    // Collects the faces present now. The comma expression stores a match and still yields true,
    // so the walk goes on to the next object. The pointers go stale once a face is destroyed, so
    // the tests ask again after clearing.
    std::vector<Object*> faces() {
        std::vector<Object*> out;
        eng::walkObjects([&](Object& o) { return o.name == "EmojiPlayer(Clone)" ? out.push_back(&o), true : true; },
                         false);
        return out;
    }
    // A handler whose faces last long enough to be counted, with one face per mood.
    EmojieHandler& handler() {
        // Replaces the lists loaded with the scene, so a test can tell from the pictures which
        // mood a face belongs to.
        EmojieHandler* h = EmojieHandler::live();
        EXPECT_NE(h, nullptr);
        h->happyEmojies = {{{"emoji/happy1/1", "emoji/happy1/2"}}};
        h->sadEmojies = {{{"emoji/sad1/1"}}};
        h->angryEmojies = {{{"emoji/angry1/1"}}};
        // At a quarter of a frame per second one picture lasts 4 s, longer than the waits of the
        // burst tests, so no face leaves before it is counted.
        h->playgif->animationSpeed = 0.25f;
        return *h;
    }
    PlayGif* gif(int scalingSpeed, float fps, std::vector<std::string> frames) {
        Object* o = Object::create("Face");
        // Starts at zero size, because the player grows the face itself. The fields below are
        // filled before the first frame runs.
        o->localScale = {0, 0, 1};
        auto* img = o->add<eng::Image>();
        auto* g = o->add<PlayGif>();
        g->image = img;
        g->scalingSpeed = scalingSpeed;
        g->animationSpeed = fps;
        g->sprites = std::move(frames);
        return g;
    }
};

// --- frame player ---------------------------------------------------------------------------------

TEST_F(Reactions, AFacePopsInPlaysItsFramesOnceAndShrinksAway) {
    open("CollegeEvent");
    PlayGif* g = gif(2, 10, {"a", "b", "c"});
    Object* o = &g->obj();
    // The face removes itself at the end, so o cannot be asked then. The expired token tells that
    // it is gone.
    std::weak_ptr<eng::LifeToken> alive = o->life();
    game.frames(1);
    EXPECT_EQ(g->image->color, (eng::Color{0, 0, 0, 0})) << "invisible while it grows";
    EXPECT_EQ(g->image->sprite, "a");
    int grown = 0;
    while (o->localScale.x < 1 && grown < 100) game.frames(1), ++grown;
    // Ten steps of 0.1 reach full size. One frame has already run before the loop, and the range
    // leaves a frame of slack on either side.
    EXPECT_GE(grown, 9);
    EXPECT_LE(grown, 11) << "0.1 a frame";
    EXPECT_FALSE(g->canDelete);
    EXPECT_EQ(g->image->color, (eng::Color{255, 255, 255, 255}));
    // This half step puts the checks in the middle of each picture's time: 0.05 s is in "a", 0.15
    // s in "b", 0.25 s in "c", and 0.35 s is past the end.
    game.wait(0.05);  // the frames change 0.1 s apart after full size
    EXPECT_EQ(g->image->sprite, "a");
    game.wait(0.1);
    EXPECT_EQ(g->image->sprite, "b");
    game.wait(0.1);
    EXPECT_EQ(g->image->sprite, "c");
    game.wait(0.1);
    EXPECT_FALSE(g->isPlaying);
    game.wait(0.3);
    EXPECT_TRUE(alive.expired()) << "removed after shrinking";
}

TEST_F(Reactions, AScalingSpeedOfOneGrowsATenthEachSecondAndZeroDoesNotDivide) {
    open("CollegeEvent");
    PlayGif* slow = gif(1, 10, {"a"});
    PlayGif* zero = gif(0, 10, {"a"});
    game.frames(12);
    EXPECT_GE(zero->obj().localScale.x, 1.0f) << "next-frame steps";
    // Twelve frames, or 0.2 s, have already passed, so this brings the total to 2.05 s. That is
    // two steps of 0.1, with 0.05 s to spare before a third could be near.
    game.wait(2.05 - 12.0 / 60);
    EXPECT_NEAR(slow->obj().localScale.x, 0.2f, 1e-4);
}

TEST_F(Reactions, ATriggerRemovesAFaceOnlyWhileItIsStillGrowing) {
    open("CollegeEvent");
    PlayGif* early = gif(2, 1, {"a"});
    PlayGif* late = gif(2, 1, {"a"});
    std::weak_ptr<eng::LifeToken> e = early->obj().life(), l = late->obj().life();
    // At 0.1 a frame the early face is about 0.3 of full size here. After twelve more frames the
    // late one is fully grown, and its single picture lasts a second, so it cannot have left by
    // itself.
    game.frames(3);
    early->OnTriggerEnter2D();
    game.frames(12);
    late->OnTriggerEnter2D();
    game.frames(1);
    EXPECT_TRUE(e.expired());
    EXPECT_FALSE(l.expired());
    EXPECT_TRUE(eng::Log::contains("override"));
}

// --- emoji bursts ---------------------------------------------------------------------------------

TEST_F(Reactions, BurstsSpawnOneFaceEveryFewTenthsOfASecond) {
    open("CollegeEvent");
    EmojieHandler& h = handler();
    h.ShowEmojies(EmojiType::Happy, 5);
    EXPECT_EQ(faces().size(), 1u) << "the first face at once";
    // Faces come 0.15 s apart, at 0, 0.15, 0.30 and 0.45 s, which makes four. The fifth is due at
    // 0.60 s, just before the next check.
    game.wait(0.55);
    EXPECT_EQ(faces().size(), 4u);
    game.wait(0.1);
    EXPECT_EQ(faces().size(), 5u) << "5 × 0.15 s of spawning";
    // A further second shows that the burst stops at the count asked for.
    game.wait(1);
    EXPECT_EQ(faces().size(), 5u);

    for (Object* f : faces()) f->destroy();
    game.frames(1);
    h.ShowEmojies(EmojiType::Angry, 5);
    // Angry faces come 0.25 s apart: the fourth at 0.75 s and the fifth at 1.0 s, between the two
    // checks.
    game.wait(0.95);
    EXPECT_EQ(faces().size(), 4u);
    game.wait(0.1);
    EXPECT_EQ(faces().size(), 5u) << "an angry burst takes 1.25 s";

    for (Object* f : faces()) f->destroy();
    game.frames(1);
    // Neither a count of zero nor a mood outside the enum may spawn a face.
    h.ShowEmojies(EmojiType::Sad, 0);
    h.ShowEmojies(EmojiType(7), 3);
    game.wait(1);
    EXPECT_TRUE(faces().empty());
    h.SadMood();  // emojiCount is 1
    game.wait(1);
    EXPECT_EQ(faces().size(), 1u);
}

TEST_F(Reactions, HappyFacesGatherAboveRightOfTheCentreOthersAllRound) {
    open("CollegeEvent");
    EmojieHandler& h = handler();
    eng::Vec3 c = h.centerPoint->worldPosition();
    float b = h.boundsFromCenter;
    h.ShowEmojies(EmojiType::Happy, 20);
    // Twenty faces at 0.15 s each take 3 s to spawn.
    game.wait(3.2);
    auto happy = faces();
    ASSERT_EQ(happy.size(), 20u);
    for (Object* f : happy) {
        eng::Vec3 p = f->worldPosition();
        // Happy faces keep at least 50 from the centre on both axes, and reach half as high as
        // they reach sideways. With bounds of 200, x lies 50 to 200 right of the centre and y 50
        // to 100 above it. The small margin absorbs float rounding.
        EXPECT_GE(p.x, c.x + 50 - 1e-3f);
        EXPECT_LE(p.x, c.x + b + 1e-3f);
        EXPECT_GE(p.y, c.y + 50 - 1e-3f);
        EXPECT_LE(p.y, c.y + b * 0.5f + 1e-3f);
        EXPECT_EQ(f->get<PlayGif>()->sprites, h.happyEmojies[0].sprites);
        EXPECT_EQ(f->parent(), h.canvas);
        f->destroy();
    }
    game.frames(1);
    h.ShowEmojies(EmojiType::Sad, 20);
    game.wait(3.2);
    // Staying inside the square would also be true of faces kept above the centre, so at least one
    // of the twenty has to fall below it.
    bool below = false;
    for (Object* f : faces()) {
        eng::Vec3 p = f->worldPosition();
        EXPECT_LE(std::abs(p.x - c.x), b + 1e-3f);
        EXPECT_LE(std::abs(p.y - c.y), b + 1e-3f);
        below |= p.y < c.y;
        EXPECT_EQ(f->get<PlayGif>()->sprites, h.sadEmojies[0].sprites);
    }
    EXPECT_TRUE(below);
}

TEST_F(Reactions, SpaceAAndSKeysStartSadHappyAndAngryBursts) {
    open("CollegeEvent");
    EmojieHandler& h = handler();
    struct Row {
        const char* key;
        const std::vector<std::string>* sprites;
    } rows[] = {{"space", &h.sadEmojies[0].sprites}, {"a", &h.happyEmojies[0].sprites}, {"s", &h.angryEmojies[0].sprites}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        // Faces of the previous key would still be on screen, and the count of one below would
        // fail.
        for (Object* f : faces()) f->destroy();
        game.frames(1);
        ASSERT_TRUE(game.key(r.key));
        game.frames(1);
        auto now = faces();
        ASSERT_EQ(now.size(), 1u);
        EXPECT_EQ(now[0]->get<PlayGif>()->sprites, *r.sprites);
    }
}

TEST_F(Reactions, TheSceneLoadsItsFacesFromTheData) {
    open("CollegeEvent");
    // Asks for the live handler directly, since handler() would overwrite the very lists this test
    // checks.
    EmojieHandler* h = EmojieHandler::live();
    ASSERT_NE(h, nullptr);
    EXPECT_FALSE(h->happyEmojies.empty());
    EXPECT_FALSE(h->sadEmojies.empty());
    EXPECT_FALSE(h->angryEmojies.empty());
    EXPECT_GT(h->playgif->animationSpeed, 0.0f);
}

// --- the finished look ------------------------------------------------------------------------------

TEST_F(Reactions, ADressAloneIsAFullLookOnlyAtTheFairyAndPromEvents) {
    struct Row {
        const char* scene;
        bool fullShow;
    } rows[] = {{"PromNightEvent", true}, {"FairyDressEvent", true}, {"CollegeEvent", false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.scene);
        DressUp& d = openDressing(r.scene);
        ASSERT_TRUE(tap("DressChange 1"));
        ASSERT_TRUE(tap("OkBtnClickCameraOn"));
        EXPECT_FALSE(visible(d.flowRoom().MainGrid) || visible(d.flowRoom().Scroller) ||
                     visible(d.flowRoom().CoinsPanel) || visible(d.flowRoom().Homebtn));
        // The two checks fall at 0.25 s and 0.35 s, on either side of the 0.3 s delay.
        game.wait(0.25);
        EXPECT_FALSE(visible(d.flowRoom().SemiFinalGrid)) << "the camera moves 0.3 s later";
        game.wait(0.1);
        EXPECT_TRUE(visible(d.flowRoom().SemiFinalGrid));
        EXPECT_FALSE(visible(d.flowRoom().Flying));
        auto* show = d.obj().get<eng::Animator>();
        // Compares two truth values, so the same line demands the show at the prom and fairy
        // events and forbids it at the college.
        EXPECT_EQ(show->currentState() == "FullCharShow", r.fullShow);
        EXPECT_EQ(d.sceneCues().confettiParticle->isPlaying(), r.fullShow) << "the show starts the confetti";
        if (r.fullShow) {
            EXPECT_TRUE(d.sceneCues().SelectionMusic->isPlaying());
        }
        EXPECT_EQ(d.flowRoom().character->get<eng::Animator>()->currentState(), "CharacterZoomOut");
    }
}

TEST_F(Reactions, ACompleteLookGetsTheShowEverywhere) {
    DressUp& d = openDressing("CollegeEvent");
    ASSERT_TRUE(tap("MainSelectionButton 3"));
    ASSERT_TRUE(tap("TopChange 1"));
    ASSERT_TRUE(tap("MainSelectionButton 2"));
    ASSERT_TRUE(tap("JeansChange 1"));
    ASSERT_TRUE(tap("OkBtnClickCameraOn"));
    game.wait(0.4);
    EXPECT_EQ(d.obj().get<eng::Animator>()->currentState(), "FullCharShow");
    ASSERT_TRUE(tap("BackBtnClicked"));
    EXPECT_FALSE(d.sceneCues().SelectionMusic->isPlaying());
    EXPECT_TRUE(d.sceneCues().GameMusic->isPlaying());
}

TEST_F(Reactions, ParticlesPlayOneOfTheFirstThreeSystems) {
    DressUp& d = open("CollegeEvent");
    // No frames run between the calls, so a started system has no game time to finish in. The sum
    // below then counts different systems, and a pick stuck on one would give 1.
    for (int i = 0; i < 20; ++i) eng::OpRegistry::invoke(d, "ParticlesPlay");
    int playing = 0;
    for (auto* ps : d.sceneCues().TaskParticles) playing += ps->isPlaying();
    EXPECT_GE(playing, 2);
}

// --- star bar ----------------------------------------------------------------------------------------

TEST_F(Reactions, SixCollectedStarsFillTheBarAndTheSeventhStartsItAgain) {
    DressUp& d = openDressing("CollegeEvent");
    // A slot's scale tells its state: 0 is empty, 1 is lit.
    auto slot = [](int i) { return eng::Object::find("star_bar/StarSlot" + std::to_string(i))->localScale.x; };
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(slot(i), 0.0f);
    }
    for (int i = 1; i <= 4; ++i) {
        std::string star = "StarPickup" + std::to_string(i);
        ASSERT_TRUE(tap(star));
        // The pickup disappears and its button goes dead at once, before the star lands, so it
        // cannot be collected twice.
        EXPECT_EQ(eng::Object::find(star)->localScale.x, 0.0f);
        EXPECT_FALSE(eng::Object::find(star)->get<eng::Button>()->enabled());
        game.wait(0.65);
        // The counter holds the zero-based index of the last lit slot: 0 after the first star, 3
        // after the fourth.
        EXPECT_EQ(star_gotopos::counter, i - 1);
        EXPECT_EQ(slot(i), 1.0f);
    }
    EXPECT_FALSE(eng::Log::contains("come in"));
    // Two catches of the flying star light the last slots.
    Object* flyer = eng::Object::findWithTag("flying_star");
    ASSERT_NE(flyer, nullptr);
    // Forgets the earlier sounds, so "star_submit" must come from one of the two catches that
    // complete the bar.
    eng::Audio::clearPlayed();
    ASSERT_TRUE(tap("FlyingStar"));
    EXPECT_TRUE(eng::Log::contains("come in"));
    game.wait(0.65);
    EXPECT_EQ(slot(5), 1.0f);
    EXPECT_NEAR(flyer->localPosition.x, star_gotopos::kOffScreenX, 1e-3);
    ASSERT_TRUE(tap("FlyingStar"));
    game.wait(0.65);
    EXPECT_EQ(slot(6), 1.0f);
    // The sixth star sets the counter back to -1 instead of leaving it at 5, so the next one
    // counts up to 0, the first slot.
    EXPECT_EQ(star_gotopos::counter, -1);
    EXPECT_FALSE(eng::Object::find("star_bar")->get<eng::Button>()->enabled());
    auto played = eng::Audio::played();
    EXPECT_NE(std::find(played.begin(), played.end(), "star_submit"), played.end());
    // The next star lights the first slot again.
    eng::OpRegistry::invoke(*flyer->get<star_gotopos>(), "stop_p");
    EXPECT_EQ(star_gotopos::counter, 0);
    (void)d;
}

TEST_F(Reactions, ACollectedStarsFlyingCopyIsGoneOnceItLands) {
    openDressing("CollegeEvent");
    auto copies = [] {
        int n = 0;
        // Counts active copies alone: a landed copy may still exist as long as it is hidden.
        eng::walkObjects([&](Object& o) { n += o.name.rfind("StarCopy", 0) == 0 && o.activeSelf();
            return true; }, true);
        return n;
    };
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(tap("StarPickup" + std::to_string(i)));
        game.frames(2);
        EXPECT_EQ(copies(), 1);  // the one in flight
        game.wait(0.65);
        EXPECT_EQ(copies(), 0);
    }
}

TEST_F(Reactions, TheFlyingStarCrossesTheScreenEverySeventeenSeconds) {
    openDressing("CollegeEvent");
    Object* flyer = eng::Object::findWithTag("flying_star");
    ASSERT_NE(flyer, nullptr);
    game.wait(5);  // 8 s after the start: still waiting off-screen
    EXPECT_NEAR(flyer->worldPosition().x, star_gotopos::kOffScreenX, 1e-3);
    game.wait(4.5);  // 12.5 s: on its way along star_path1
    float x = flyer->worldPosition().x;
    // Strictly between the two ends, so the star is neither still waiting nor already through.
    EXPECT_GT(x, -1100.0f);
    EXPECT_LT(x, 1100.0f);
    EXPECT_TRUE(flyer->get<eng::ParticleSystem>()->isPlaying());
    game.wait(5);  // 17.5 s: through, the trail stopped
    EXPECT_NEAR(flyer->worldPosition().x, 1100.0f, 1.0f);
    EXPECT_FALSE(flyer->get<eng::ParticleSystem>()->isPlaying());
}

// --- the stored-score label ---------------------------------------------------------------------------

TEST_F(Reactions, TheScoreLabelShowsTheKeptScoreUnlessAnOlderOneIsHigher) {
    struct Row {
        int stored, played, oldscore;
        const char* shown;
        // The older score wins only in the second row, where it is higher and the level was played
        // twice. In the first row the same 9 loses to 5 after a single play.
        bool logged;
    } rows[] = {{5, 1, 9, "5", false}, {5, 2, 9, "9", true}, {7, 3, 2, "7", false}, {0, 0, 0, "0", false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.shown);
        open("CollegeEvent");
        eng::Prefs::setInt("Key", r.stored);
        eng::Prefs::setInt("Played", r.played);
        Object* o = eng::Object::create("Label");
        auto* label = o->add<ScoringScene>();
        label->Score = o->add<eng::Text>();
        label->SceneName = "Key";
        label->LevelPlayed = "Played";
        label->oldscore = r.oldscore;
        // Cleared after the scene has opened and before the label's first frame, so a matching
        // "value9" can only be written from here on.
        eng::Log::clear();
        game.frames(1);
        EXPECT_EQ(label->Score->text, r.shown);
        EXPECT_EQ(eng::Log::contains("value" + std::to_string(r.oldscore)), r.logged);
        // The shared instance must be the label just made, also on later rows where earlier labels
        // have set it before.
        EXPECT_EQ(ScoringScene::instance, label);
    }
}

TEST_F(Reactions, EachEventShowsItsOwnKeptScore) {
    // Stored before the scene opens, so the score is there when its label first reads it. The key
    // is the event's name followed by "Score".
    eng::Prefs::setInt("CollegeEventScore", 6);
    open("CollegeEvent");
    EXPECT_EQ(game.text("BestScore/Score"), "6");
    open("DressUpChallengeMode");
    EXPECT_EQ(eng::Object::find("BestScore"), nullptr) << "the challenge keeps no score";
}

}  // namespace
