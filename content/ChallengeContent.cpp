#include "content/ChallengeContent.h"

#include "content/kit/Data.h"
#include "content/kit/Ui.h"
#include "content/dressup/SceneParts.h"
#include "content/dressup/WardrobeData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/challenge/DailyChallenge.h"
#include "game/challenge/DailyWish.h"
#include "game/dressup/JudgeCardPanel.h"
#include "game/scenes/MainSelection.h"
#include "game/state/GameManager.h"

namespace content {

namespace {

// The wishes of challenges.json (checked when the game starts; nothing when it is unusable).
challenge::Catalogue wishes() {
    challenge::Catalogue c;
    if (auto fault = challenge::parse(ui::data("challenges.json"), c)) {
        eng::Log::line("daily challenge: challenges.json: " + *fault);
        c = {};
    }
    return c;
}

// The challenge a tap on the card opened stays with its event's scene, through "Play again" and
// "Try again", and ends with the first other scene.
const bool leaving = (eng::SceneManager::addBuildHook([](eng::Scene& scene) {
                          auto& pending = challenge::pendingSession();
                          if (!pending || pending->scene == scene.name()) return;
                          if (scene.name() == "Loading" && GameManager::Instance().ScenetoLoad == pending->scene) return;
                          pending.reset();
                      }),
                      true);

}  // namespace

void challengeCard(eng::Object* root, MainSelection* sel) {
    auto* card = root->add<DailyChallenge>();
    card->Wishes = wishes();
    for (const events::Event& e : events::kEvents) card->Titles.push_back(dressup::eventInfo(e.scene).title);
    card->SoundsArray = sel->SoundsArray;

    auto* b = ui::button(root, "ui/ChallengeCard", {-kCardRowX, kCardRowY}, {kCardWidth, kCardHeight}, card, "Open", {},
                         "DailyChallengeCard");
    eng::Object* c = &b->obj();
    // Right of the calendar page: a heading, the event, the wish, then the reward and the time
    // left; the streak under the page.
    auto line = [&](const char* name, ui::Vec2 at, ui::Vec2 size, float px, eng::Color colour, const char* font) {
        return ui::text(c, name, "", at, size, px, colour, font);
    };
    line("ChallengeHeading", {70, 68}, {380, 44}, 34, ui::colors::purple, "fonts/display")->text = "Daily challenge";
    card->EventText = line("ChallengeEvent", {60, 26}, {400, 50}, 40, ui::colors::ink, "fonts/display");
    card->WishText = line("ChallengeWish", {60, -16}, {400, 44}, 34, ui::colors::pink, "fonts/text");
    ui::image(c, "ChallengeCoin", "ui/CoinSmall", {-82, -60}, {46, 46})->raycastTarget = false;
    card->RewardText = line("ChallengeReward", {-12, -60}, {90, 42}, 34, ui::colors::ink, "fonts/display");
    ui::image(c, "ChallengeTimer", "ui/Timer", {84, -60}, {44, 44})->raycastTarget = false;
    card->CountdownText = line("ChallengeCountdown", {182, -60}, {152, 42}, 34, ui::colors::grey, "fonts/text");
    card->StreakText = line("ChallengeStreak", {-188, -62}, {156, 42}, 34, ui::colors::ink, "fonts/text");
    auto* done = ui::image(c, "ChallengeDone", "ui/ChallengeDone", {-138, 60}, {56, 56});
    done->raycastTarget = false;
    card->DoneMark = &done->obj();
    done->obj().setActive(false);
}

void challengeStreaks(eng::Object* panel, eng::Vec2 at) {
    auto* line = panel->add<ChallengeStreaks>();
    line->Line = ui::text(panel, "ChallengeStreaks", "", at, {380, 46}, 34, ui::colors::ink, "fonts/text");
}

}  // namespace content

namespace dressup {

void addChallengeParts(const SceneParts& p) {
    const events::Event* event = events::byScene(p.sceneName);
    if (!event || p.sceneName != event->scene) return;  // a match or the challenge scene
    auto* wish = p.stage->add<DailyWish>();
    wish->Wardrobe = challenge::offerOf(ui::data("wardrobes/" + std::string(event->wardrobe) + ".json"));
    auto line = [](eng::Object* card, const char* name, ui::Vec2 at, ui::Vec2 size) -> eng::Text* {
        if (!card) return nullptr;
        eng::Text* t = ui::text(card, name, "", at, size, 34, ui::colors::purple, "fonts/display");
        t->obj().setActive(false);
        return t;
    };
    // On the result card between the score and the coins; on the failure card under its message.
    wish->ResultLine = line(p.resultCard, "DailyWishResult", {250, 80}, {620, 56});
    wish->FailedLine = line(p.failedCard, "DailyWishResult", {0, 6}, {780, 50});
    if (auto* card = p.stage->get<JudgeCardPanel>(); card && card->Lines)
        card->Extra = line(card->Lines->obj().parent(), "WishLine", {0, -380}, {1200, 90});
}

}  // namespace dressup
