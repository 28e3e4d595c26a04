#include "content/ChallengeContent.h"

#include "content/kit/Data.h"
#include "content/kit/Ui.h"
#include "content/dressup/WardrobeData.h"
#include "engine/core/Log.h"
#include "game/challenge/DailyChallenge.h"
#include "game/scenes/MainSelection.h"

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
    line("ChallengeHeading", {70, 68}, {380, 44}, 32, ui::colors::purple, "fonts/display")->text = "Daily challenge";
    card->EventText = line("ChallengeEvent", {60, 26}, {400, 50}, 40, ui::colors::ink, "fonts/display");
    card->WishText = line("ChallengeWish", {60, -16}, {400, 44}, 34, ui::colors::pink, "fonts/text");
    ui::image(c, "ChallengeCoin", "ui/CoinSmall", {-82, -60}, {46, 46})->raycastTarget = false;
    card->RewardText = line("ChallengeReward", {-12, -60}, {90, 42}, 32, ui::colors::ink, "fonts/display");
    ui::image(c, "ChallengeTimer", "ui/Timer", {84, -60}, {44, 44})->raycastTarget = false;
    card->CountdownText = line("ChallengeCountdown", {172, -60}, {136, 42}, 32, ui::colors::grey, "fonts/text");
    card->StreakText = line("ChallengeStreak", {-188, -62}, {140, 42}, 32, ui::colors::ink, "fonts/text");
    auto* done = ui::image(c, "ChallengeDone", "ui/ChallengeDone", {-138, 60}, {56, 56});
    done->raycastTarget = false;
    card->DoneMark = &done->obj();
    done->obj().setActive(false);
}

}  // namespace content
