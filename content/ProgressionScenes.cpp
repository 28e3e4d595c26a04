// The progression content: the persistent reporter and its notices, and what the mode
// selection shows of achievements.
#include "content/kit/AdButtons.h"
#include "content/kit/Data.h"
#include "content/kit/Pieces.h"
#include "content/ChallengeContent.h"
#include "content/Progression.h"
#include "engine/core/OutsideJson.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/ScrollView.h"
#include "game/challenge/DailyWish.h"
#include "game/dressup/DressUp.h"
#include "game/stage/Stage.h"
#include "game/progression/AchievementManager.h"
#include "game/progression/AchievementUpdater.h"
#include "game/progression/ProfilePanel.h"
#include "game/progression/DailyRewardsInterface.h"
#include "game/effects/BlinkEffects.h"
#include "game/effects/LoopEffects.h"
#include "game/effects/ScrollSnapRect.h"
#include "game/effects/VelkorDrag.h"
#include "game/progression/RewardPanels.h"
#include "game/ads/RewardVideoAdCaller_CB.h"
#include "engine/core/Log.h"
#include "engine/anim/ParticleSystem.h"
#include "game/scenes/MainSelection.h"
#include "game/scenes/PopupQueue.h"
#include "game/scenes/SelectionScene.h"
#include "engine/core/SceneManager.h"
#include "game/effects/moveobj.h"
#include "game/effects/ScrollingImages.h"
#include "game/effects/ScrollerMove.h"

namespace content {
namespace {

using ui::Vec2;

// The JSON is parsed on the first call only. The static list then lives until the program ends, so
// the returned reference stays valid, and the panel and the updater both start from the same goals
// in the same order.
const std::vector<Achievement>& Catalogue() {
    static const std::vector<Achievement> list = achievements::ParseCatalogue(ui::data("achievements.json"));
    return list;
}

// Builds one of two layouts of the same notice. With unlock true it has a trophy that moves and
// one line of text in the middle. With unlock false it has a still star, the text is raised by 32,
// and the two point counters go below it at y -40. For an unlock notice alreadyPoints and
// addingPoints are not assigned here, so code that fills them must know which kind it holds.
AchivementUnlockNotification* Notice(eng::Object* parent, const char* name, bool unlock) {
    auto* panel = ui::image(parent, name, "progression/Notice", {0, 420}, {820, 190});
    panel->raycastTarget = false;
    auto* n = panel->obj().add<AchivementUnlockNotification>();
    panel->obj().add<PassingNotice>();
    auto* icon = ui::image(&panel->obj(), "Icon", unlock ? "ui/Trophy" : "ui/Star", {-320, 0}, {120, 120});
    icon->raycastTarget = false;
    if (unlock) icon->obj().add<moveobj>();
    n->descriptionText = ui::text(&panel->obj(), "descriptionText", "", {40, unlock ? 0.0f : 32.0f}, {600, 70}, 46,
                                  ui::colors::purple, "fonts/display");
    if (!unlock) {
        n->alreadyPoints = ui::text(&panel->obj(), "alreadyPoints", "", {-40, -40}, {260, 60}, 42, ui::colors::ink);
        n->addingPoints = ui::text(&panel->obj(), "addingPoints", "", {180, -40}, {220, 60}, 42, ui::colors::pink);
    }
    // Hidden only after its parts are wired, so the blank texts do not show. The caller keeps the
    // component pointer and needs it to bring the notice up later.
    panel->obj().setActive(false);
    return n;
}

// One row of the achievements list.
eng::Object* AchievementRow(eng::Object* parent, int n, Vec2 pos, AchievementManager* manager) {
    auto* bg = ui::image(parent, "Row " + std::to_string(n), "progression/Row", pos, {1180, 160});
    auto* item = bg->obj().add<AchievementItem>();
    eng::Object* row = &bg->obj();
    item->achevmenticon = ui::node(row, "achevmenticon", {-500, 0}, {120, 120});
    item->image = ui::image(item->achevmenticon, "image", "ui/Trophy", {0, 0}, {120, 120});
    item->image->preserveAspect = true;
    item->name = ui::text(row, "name", "", {-170, 42}, {500, 56}, 44, ui::colors::purple, "fonts/display");
    item->name->align = eng::Text::Align::Left;
    item->Description = ui::text(row, "Description", "", {-130, -4}, {580, 44}, 34, ui::colors::ink);
    item->Description->align = eng::Text::Align::Left;
    item->background = &ui::image(row, "background", "ui/BarFrame", {-170, -50}, {500, 40})->obj();
    item->progressSlider = ui::bar(row, "fill", "ui/BarFill", {-170, -50}, {484, 28}, 0.0f);
    item->fill = &item->progressSlider->obj();
    item->curentProgress = ui::text(row, "curentProgress", "0", {150, -50}, {130, 44}, 34, ui::colors::ink);
    item->curentProgress->align = eng::Text::Align::Right;
    ui::text(row, "Slash", "/", {232, -50}, {30, 44}, 34, ui::colors::ink);
    item->target = ui::text(row, "target", "", {300, -50}, {110, 44}, 34, ui::colors::ink);
    item->target->align = eng::Text::Align::Left;
    auto* reward = ui::image(row, "rewardImage", "ui/CoinSmall", {440, 20}, {56, 56});
    item->rewardImage = &reward->obj();
    // The amount stays under the claim button, clear of it.
    item->rewardText = ui::text(row, "rewardText", "", {440, -40}, {150, 44}, 34, ui::colors::ink, "fonts/display");
    auto* claim = ui::captionButton(row, "ui/ButtonGreenSmall", "Claim", {440, 24}, {200, 80}, item, "ClaimBtn", {},
                                    "claimBtn");
    claim->obj().add<ScaleBtnEffect>();
    item->claimBtn = &claim->obj();
    item->claimBtn->setActive(false);
    item->claimedImage = &ui::image(row, "claimedImage", "ui/Tick", {300, 20}, {80, 80})->obj();
    item->claimedImage->setActive(false);
    (void)manager;
    row->setActive(false);
    return row;
}

void AchievementsPanel(eng::Object* root, MainSelection* sel) {
    // The button the player uses. Not named "Achievements Button": the menus hide that one by
    // scaling it to nothing, and this one must stay.
    auto* open = root->add<PanelToggle>();
    open->SoundsArray = sel->SoundsArray;
    auto* button = ui::button(root, "ui/Trophy", {-860, -405}, {150, 150}, open, "Open", {}, "Achievements");
    auto* badge = button->obj().add<AchivementButton>();
    auto* circle = ui::image(&button->obj(), "notificationCircle", "ui/Badge", {52, 52}, {64, 64});
    circle->raycastTarget = false;
    badge->notificationCircle = &circle->obj();
    badge->notificationCircleText =
        ui::text(&circle->obj(), "notificationCircleText", "0", {0, 2}, {60, 50}, 34, ui::colors::white, "fonts/display");
    circle->obj().setActive(false);
    ui::text(&button->obj(), "Label", "Goals", {0, -95}, {200, 50}, 34, ui::colors::white, "fonts/display")->outline =
        ui::colors::ink;

    auto* blocker = ui::image(root, "AchievementsPanel", "", {0, 0}, {1920, 1080}, ui::Color{40, 10, 60, 150});
    blocker->solidColor = true;
    open->Panel = &blocker->obj();
    auto* manager = blocker->obj().add<AchievementManager>();
    manager->SoundsArray = sel->SoundsArray;
    manager->Achievements = Catalogue();
    // The slide-in ends with the content centred on the screen.
    eng::Object* holder = ui::node(&blocker->obj(), "Holder", {-PanelOnAchiv::kTo.x, -PanelOnAchiv::kTo.y}, {1, 1});
    auto* panel = ui::image(holder, "Content", "ui/PanelLarge", {PanelOnAchiv::kTo.x, PanelOnAchiv::kTo.y}, {1400, 860});
    blocker->obj().add<PanelOnAchiv>()->Content = &panel->obj();
    eng::Object* p = &panel->obj();
    ui::text(p, "Title", "Achievements", {0, 320}, {1100, 90}, 64, ui::colors::purple, "fonts/display");

    // Three goals a page; the list snaps to pages, the arrows and the dots follow.
    auto* viewport = ui::image(p, "List", "", {0, -30}, {1220, 560}, ui::colors::clear);
    auto* scroll = viewport->obj().add<eng::ScrollView>();
    scroll->horizontal = true;
    scroll->vertical = false;
    scroll->content = ui::node(&viewport->obj(), "Pages", {0, 0}, {1220, 560});
    constexpr int kPerPage = 3;
    int rows = int(manager->Achievements.size());
    int pages = std::max(1, (rows + kPerPage - 1) / kPerPage);
    for (int pg = 0; pg < pages; ++pg) {
        eng::Object* page = ui::node(scroll->content, "Page " + std::to_string(pg + 1), {0, 0}, {1220, 560});
        for (int r = 0; r < kPerPage && pg * kPerPage + r < rows; ++r) {
            int i = pg * kPerPage + r;
            manager->achievementsRows.push_back(AchievementRow(page, i + 1, {0, 180.0f - 180.0f * float(r)}, manager));
        }
    }
    auto* snap = viewport->obj().add<ScrollSnapRect>();
    snap->selectedPage = "ui/Star";
    snap->unselectedPage = "ui/StarEmpty";
    snap->prevButton = &ui::button(p, "ui/Back", {-650, -30}, {110, 110}, nullptr, "PreviousScreen", {}, "PreviousGoals")->obj();
    snap->nextButton = &ui::button(p, "ui/Next", {650, -30}, {110, 110}, nullptr, "NextScreen", {}, "NextGoals")->obj();
    eng::Object* dots = ui::node(p, "PageDots", {0, -345}, {400, 50});
    snap->pageSelectionIcons = dots;
    for (int pg = 0; pg < pages; ++pg)
        ui::image(dots, "Dot " + std::to_string(pg + 1), pg == 0 ? "ui/Star" : "ui/StarEmpty",
                  {(float(pg) - float(pages - 1) / 2) * 60, 0}, {46, 46})
            ->raycastTarget = false;
    if (pages > 1) {
        // A hint beside the arrow, gone once the player has turned a page.
        auto* hint = ui::text(p, "SwipeHint", "More goals", {520, -345}, {260, 46}, 34, ui::colors::pink, "fonts/display");
        auto* hide = hint->obj().add<ScrollingImages>();
        snap->nextButton->get<eng::Button>()->addListener(hide, "OtherImageOn");
        // It reads like a link, so a tap on it turns the page as the arrow does.
        hint->raycastTarget = true;
        auto* turn = hint->obj().add<eng::Button>();
        turn->addListener(snap, "NextScreen");
        turn->addListener(hide, "OtherImageOn");
    }

    // "+50" over the panel after a claim; it goes by itself.
    auto* notice = ui::image(p, "RewardNotice", "progression/Notice", {0, 0}, {520, 150});
    notice->raycastTarget = false;
    ui::image(&notice->obj(), "Coin", "ui/Coin", {-150, 0}, {90, 90})->raycastTarget = false;
    ui::text(&notice->obj(), "Amount", "", {50, 0}, {300, 90}, 64, ui::colors::purple, "fonts/display");
    notice->obj().add<PanelReward>();
    notice->obj().setActive(false);
    ui::button(p, "ui/Close", {640, 370}, {130, 130}, manager, "Close", {}, "CloseAchievements");
    blocker->obj().setActive(false);
}

eng::Text* StatCard(eng::Object* parent, const char* name, const char* label, Vec2 pos) {
    auto* card = ui::image(parent, std::string(name) + "Card", "progression/StatCard", pos, {380, 140});
    card->raycastTarget = false;
    // The card's frame is drawn inside its picture: the label keeps a little under its top edge.
    ui::text(&card->obj(), "Label", label, {0, 30}, {350, 46}, 34, ui::colors::ink);
    return ui::text(&card->obj(), name, "0", {0, -23}, {330, 60}, 50, ui::colors::purple, "fonts/display");
}

// Along the panel's foot, one small event card per event in the selections' order, the medal of
// its best free-mode score on its corner (an empty slot until one is earned).
void MedalRow(eng::Object* panel, ProfilePanel* profile) {
    eng::Object* row = ui::node(panel, "Medals", {0, -370}, {1240, 110});
    const auto& events = ui::data("events.json").value("events", nlohmann::json::array());
    const float step = 152, first = -step * float(events.size() - 1) / 2;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::string scene = eng::jsonText(events[i], "scene");
        auto* card = ui::image(row, "Event_" + scene, "events/small/" + std::to_string(eng::jsonWhole(events[i], "number", 0, 0, 1000)),
                               {first + step * float(i), 0}, {136, 96});
        card->preserveAspect = true;
        card->raycastTarget = false;
        auto* medal = ui::image(&card->obj(), "ProfileMedal_" + scene, "medals/Slot", {50, 22}, {70, 80});
        medal->preserveAspect = true;
        medal->raycastTarget = false;
        profile->Medals.push_back(medal);
    }
}

void ProfileSection(eng::Object* root, MainSelection* sel) {
    auto* open = root->add<PanelToggle>();
    open->SoundsArray = sel->SoundsArray;
    auto* button = ui::button(root, "ui/Profile", {-690, -405}, {150, 150}, open, "Open", {}, "Profile");
    ui::text(&button->obj(), "Label", "Profile", {0, -95}, {200, 50}, 34, ui::colors::white, "fonts/display")->outline =
        ui::colors::ink;

    eng::Object* popup = ui::popup(root, "ProfilePanel", "My Profile", {1400, 1010});
    open->Panel = popup;
    auto* profile = popup->add<ProfilePanel>();
    for (auto& p : ui::data("profile.json").value("Photos", nlohmann::json::array())) profile->Photos.push_back(p);
    if (profile->Photos.empty()) profile->Photos.push_back("profile/1");
    for (auto& t : ui::data("tags.json").value("TagsImages", nlohmann::json::array())) profile->TagsImages.push_back(t);
    eng::Object* p = popup->child(0);

    profile->MyPic = ui::image(p, "MyPic", profile->Photos[0], {-430, 190}, {280, 280});
    ui::image(&profile->MyPic->obj(), "Placeholder", "ui/Profile", {100, -100}, {100, 100});
    profile->TagImage = ui::image(p, "TagImage", "tags/1", {-430, -35}, {320, 110});
    profile->TagImage->preserveAspect = true;
    profile->Tagtxt = ui::text(p, "Tagtxt", "Immature", {-500, -120}, {240, 60}, 42, ui::colors::purple, "fonts/display");
    ui::text(p, "LevelLabel", "Level", {-330, -120}, {120, 50}, 34, ui::colors::ink);
    profile->Levelcount = ui::text(p, "Levelcount", "0", {-250, -120}, {70, 56}, 44, ui::colors::pink, "fonts/display");
    ui::image(p, "CoinIcon", "ui/CoinSmall", {-500, -195}, {56, 56})->raycastTarget = false;
    // Clear of the coin on its left, wide enough for ten digits.
    profile->Totalcoins2 = ui::text(p, "Totalcoins2", "0", {-350, -195}, {220, 60}, 44, ui::colors::ink, "fonts/display");
    // The daily challenge's streak and best streak, above the row of medals.
    challengeStreaks(p, {-430, -262});

    const float cx[2] = {40, 440};
    // Raised clear of the row of medals along the foot.
    const float cy[4] = {250, 100, -50, -200};
    profile->Totalcoins = StatCard(p, "Totalcoins", "Coins", {cx[0], cy[0]});
    profile->TotalEarnedCoins = StatCard(p, "TotalEarnedCoins", "Coins earned", {cx[1], cy[0]});
    profile->TotalLevel = StatCard(p, "TotalLevel", "Levels completed", {cx[0], cy[1]});
    profile->TotalRating = StatCard(p, "TotalRating", "Average rating", {cx[1], cy[1]});
    profile->TotalScore = StatCard(p, "TotalScore", "Average coins a level", {cx[0], cy[2]});
    profile->TotalCoinsMulti = StatCard(p, "TotalCoinsMulti", "Coins from matches", {cx[1], cy[2]});
    profile->TotalMultiLevelPlayed = StatCard(p, "TotalMultiLevelPlayed", "Matches played", {cx[0], cy[3]});
    // Wins shown against the matches played: "3 / 5", each half of the card to one number, so
    // two of ten digits still fit.
    profile->TotalWins = StatCard(p, "TotalWins", "Matches won", {cx[1], cy[3]});
    profile->TotalWins->obj().localPosition.x = -92;
    profile->TotalWins->obj().size = {160, 60};
    profile->TotalWins->align = eng::Text::Align::Right;
    ui::text(profile->TotalWins->obj().parent(), "Of", "/", {0, -20}, {24, 60}, 50, ui::colors::ink, "fonts/display");
    profile->TotalMultiOutOf =
        ui::text(profile->TotalWins->obj().parent(), "TotalMultiOutOf", "0", {92, -23}, {160, 60}, 50,
                 ui::colors::ink, "fonts/display");
    profile->TotalMultiOutOf->align = eng::Text::Align::Left;
    MedalRow(p, profile);
    ui::button(p, "ui/Close", {640, 445}, {130, 130}, open, "Close", {}, "CloseProfile");
}

std::vector<Reward> Prizes() {
    std::vector<Reward> out;
    for (const auto& r : ui::data("daily_rewards.json").value("rewards", nlohmann::json::array())) {
        if (!r.is_object()) continue;
        Reward w;
        // The start-up check holds every field to its type and range; read as checked anyway.
        w.unit = eng::jsonText(r, "unit");
        w.reward = int(eng::jsonWhole(r, "reward", 0, 0, 1000000));
        w.sprite = eng::jsonText(r, "sprite", "ui/Coin");
        for (const auto& n : r.value("opens_matches", nlohmann::json::array()))
            if (n.is_number_integer()) w.opensMatches.push_back(n.get<int>());
        out.push_back(w);
    }
    if (out.size() != 7) eng::Log::line("daily gift: the prize list has " + std::to_string(out.size()) + " days, not 7");
    return out;
}

// One day cell, kept hidden as the template the window copies.
eng::Object* DayTemplate(eng::Object* parent, int d, Vec2 pos) {
    // Only the seventh template gets the other background. Nothing else depends on d, since the
    // day's text and prize are placeholders here.
    auto* bg = ui::image(parent, "DayTemplate " + std::to_string(d), d == 7 ? "progression/DayToday" : "progression/Day",
                         pos, {172, 236});
    auto* cell = bg->obj().add<DailyRewardUI>();
    cell->imageRewardBackground = bg;
    cell->showRewardName = false;
    cell->textDay = ui::text(&bg->obj(), "textDay", "Day", {0, 80}, {150, 50}, 36, ui::colors::purple, "fonts/display");
    cell->imageReward = ui::image(&bg->obj(), "imageReward", "ui/Coin", {0, 0}, {96, 96});
    cell->imageReward->preserveAspect = true;
    cell->textReward = ui::text(&bg->obj(), "textReward", "0", {0, -76}, {150, 50}, 38, ui::colors::ink, "fonts/display");
    // Added after the texts and the prize so that it darkens them, and before the tick so that the
    // tick stays bright. Unlike the tick it is left active in the template, so a copy is dimmed
    // until told otherwise.
    auto* dull = ui::image(&bg->obj(), "DullImage", "", {0, 4}, {150, 210}, ui::Color{90, 70, 110, 110});
    dull->solidColor = true;
    dull->raycastTarget = false;
    cell->DullImage = &dull->obj();
    auto* tick = ui::image(&bg->obj(), "ClaimedMark", "ui/Tick", {50, -30}, {64, 64});
    tick->raycastTarget = false;
    cell->ClaimedMark = &tick->obj();
    tick->obj().setActive(false);
    bg->obj().setActive(false);
    return &bg->obj();
}

void DailyGift(eng::Object* root, MainSelection* sel) {
    // The gift box (under the window, which dims it): its first child is the marker shown
    // while a prize is ready.
    auto* gift = ui::button(root, "ui/GiftBox", {680, -400}, {180, 180}, nullptr, "OpenWindow", {}, "GiftBox");
    eng::Object* holder = ui::node(root, "DailyRewards Window", {0, 0}, {1920, 1080});
    auto* window = holder->add<DailyRewardsInterface>();
    gift->addListener(window, "OpenWindow");
    auto* marker = ui::image(&gift->obj(), "ReadyMarker", "ui/Badge", {62, 70}, {70, 70});
    marker->raycastTarget = false;
    ui::text(&marker->obj(), "Bang", "!", {0, 2}, {60, 60}, 44, ui::colors::white, "fonts/display");
    marker->obj().add<DownArrowEffect>();
    marker->obj().setActive(false);
    gift->obj().add<ButtonEffect>()->setEnabled(false);
    ui::text(&gift->obj(), "Label", "Daily gift", {0, -100}, {240, 50}, 34, ui::colors::white, "fonts/display")->outline =
        ui::colors::ink;
    window->GiftBox = &gift->obj();

    eng::Object* popup = ui::popup(holder, "DailyRewardWindow", "Daily Gift", {1400, 860});
    window->canvas = popup;
    eng::Object* p = popup->child(0);
    ui::text(p, "Subtitle", "A present every day. Come back tomorrow for a bigger one!", {0, 230}, {1200, 60}, 36,
             ui::colors::ink);
    eng::Object* templates = ui::node(p, "Templates", {0, 40}, {1300, 240});
    // The row of days slides in from the right the first time the window opens, seen only inside
    // the window.
    eng::Object* slide = ui::node(p, "DaysSlide", {0, 40}, {1300, 240});
    slide->add<eng::ClipRect>();
    slide->add<ScrollerMove>()->Pos = {0, 0, 0};
    window->dailyRewardsGroup = ui::node(slide, "dailyRewardsGroup", {1400, 0}, {1300, 240});
    for (int d = 1; d <= 7; ++d)
        window->dailyRewardTemplates.push_back(DayTemplate(templates, d, {-558.0f + 186.0f * float(d - 1), 0}));
    window->textTimeDue = ui::text(p, "textTimeDue", "", {0, -140}, {1200, 60}, 40, ui::colors::purple, "fonts/display");
    window->buttonClaim = ui::captionButton(p, "ui/ButtonGreen", "Claim", {0, -270}, {380, 130}, window, "Claim");
    window->buttonClose = ui::captionButton(p, "ui/ButtonPink", "Close", {0, -270}, {380, 130}, window, "CloseWindow",
                                            {}, "buttonClose");
    window->buttonCloseWindow = ui::button(p, "ui/Close", {640, 370}, {130, 130}, window, "CloseWindow", {}, "CloseDaily");

    // The testing aids, shown only when the "DailyRewardsDebug" setting is on.
    eng::Object* debug = ui::node(p, "panelDebug", {0, -385}, {1200, 80});
    window->panelDebug = debug;
    window->buttonAdvanceDay = ui::captionButton(debug, "ui/ButtonBlueSmall", "+1 day", {-390, 0}, {240, 80}, window, "AdvanceDay");
    window->buttonAdvanceHour = ui::captionButton(debug, "ui/ButtonBlueSmall", "+1 hour", {-130, 0}, {240, 80}, window, "AdvanceHour");
    window->buttonReset = ui::captionButton(debug, "ui/ButtonGreySmall", "Reset", {130, 0}, {240, 80}, window, "ResetRewards");
    window->buttonReloadScene = ui::captionButton(debug, "ui/ButtonGreySmall", "Reload", {390, 0}, {240, 80}, window, "ReloadScene");
    debug->setActive(false);

    // The prize just claimed.
    auto* reward = ui::image(popup, "panelReward", "", {0, 0}, {1920, 1080}, ui::Color{40, 10, 60, 120});
    reward->solidColor = true;
    window->panelReward = &reward->obj();
    auto* card = ui::image(&reward->obj(), "Card", "progression/RewardPanel", {0, 0}, {900, 600});
    window->imageReward = ui::image(&card->obj(), "imageReward", "ui/Coin", {0, 90}, {200, 200});
    window->imageReward->preserveAspect = true;
    window->imageReward->obj().add<VelkorDrag>();  // a toy: pull the prize, it bounces back
    for (Vec2 at : {Vec2{-130, 170}, Vec2{140, 40}, Vec2{-110, 20}}) {
        auto* sparkle = ui::image(&card->obj(), "Sparkle", "ui/Star", at, {44, 44});
        sparkle->raycastTarget = false;
        sparkle->obj().add<Blink2>();
    }
    window->textReward = ui::text(&card->obj(), "textReward", "", {0, -60}, {780, 110}, 44, ui::colors::purple, "fonts/display");
    window->buttonCloseReward =
        ui::captionButton(&card->obj(), "ui/ButtonGreen", "Collect", {0, -200}, {340, 120}, window, "CloseReward");
    reward->obj().setActive(false);
    (void)sel;
}

// Coins and sounds the claims play; returns the coins.
eng::ParticleSystem* ClaimEffects(eng::Scene& scene) {
    eng::Object* fx = ui::canvas(scene, "ProgressionFx", 6);
    auto* coins = ui::coinBurst(fx, {0, 0}, -900, "ui/Coin");
    // Nothing here keeps a pointer to the two sound objects. Code that plays them can only find
    // them in the scene, so their names count as part of the interface.
    ui::node(fx, "CoinSound")->add<eng::AudioSource>()->clip = "coins";
    ui::node(fx, "celebration")->add<eng::AudioSource>()->clip = "celebration";
    return coins;
}


// What a level or a match reports to the goals: LevelUp for the level itself ("BronzeFree"),
// then the counters of the other goals.
void ReportLevel(DressUp&, int coins) {
    AchivementButton::ReportLevelUp();
    if (auto* u = AchievementUpdater::live()) {
        u->Add("RunwayRegular", 1);
        if (coins > 0) u->Add("CoinCollector", float(coins));
    }
}

void ReportMatch(DressUp&, int coins, bool won) {
    if (auto* u = AchievementUpdater::live()) {
        if (won) u->Add("MatchWinner", 1);
        if (coins > 0) u->Add("CoinCollector", float(coins));
    }
}

}  // namespace

// Stickers that twinkle around the title.
void TitleStickers(eng::Object* root) {
    for (Vec2 at : {Vec2{-560, 380}, Vec2{540, 300}, Vec2{600, 400}, Vec2{-500, 270}}) {
        auto* star = ui::image(root, "Sticker", "ui/Star", at, {56, 56});
        star->raycastTarget = false;
        star->obj().add<BlinkEffect>();
    }
}

// A video for 100 coins under the coin counter. The video button pays nothing itself
// (RewardVideoAdCaller_CB::Nothing): its success event pays through AddCoinsReward, so the
// reward is paid once.
void CoinsVideo(eng::Object* root, eng::ParticleSystem* coins) {
    // The "+100" is only a caption. The amount paid is decided in AddCoinsReward, so a change to
    // one needs the other.
    auto* caller = content::videoButton(root, "FreeCoinsVideo", "ui/ButtonYellowSmall", "+100", {740, 330}, {300, 110},
                                        RewardVideoAdCaller_CB::Nothing);
    auto* rewards = caller->obj().add<AddCoinsAsReward_CGF>();
    // Borrows the sound the video button already has. The component sits on the button's own
    // object, so the listener added below goes away with its event.
    rewards->CoinSound = caller->CoinSound;
    rewards->coinsp = coins;
    caller->OnWatchVideoSuccess.add(rewards, "AddCoinsReward");
}

// Calls run from back to front: what is built later is drawn over what came before, so the
// stickers go first and the windows last. Without a scene the video button and its effects are
// left out, and the rest is still built.
void buildProgression(eng::Object* root, MainSelection* sel) {
    TitleStickers(root);
    // Under the panels that open over the selection.
    if (eng::Scene* scene = root->scene()) CoinsVideo(root, ClaimEffects(*scene));
    AchievementsPanel(root, sel);
    ProfileSection(root, sel);
    DailyGift(root, sel);
}

void buildProgressionServices(eng::Scene& scene) {
    // The engine's own tests register bare scenes from position 900 on, or open one outside the
    // catalogue (position -1); they run without the game, and without its data files the timer
    // would be made with no prizes and outlive them.
    if (scene.buildIndex() >= 900 || scene.buildIndex() < 0) return;
    if (!AchievementUpdater::live()) {
        eng::Object* holder = ui::canvas(scene, "AchievementUpdater", 100);
        auto* updater = holder->add<AchievementUpdater>();
        updater->Achievements = Catalogue();
        updater->achivementUnlockNotification = Notice(holder, "AchivementUnlockNotification", true);
        updater->achivementUpdateNotification = Notice(holder, "AchivementUpdateNotification", false);
    }
    if (!DailyRewards::live()) scene.createRoot("DailyRewards")->add<DailyRewards>()->rewards = Prizes();
}

namespace {
// Exists for its side effect: the comma expression registers the hook and then yields true. It
// runs during static initialisation, so addBuildHook must not rely on globals of another source
// file being ready.
const bool registered = (eng::SceneManager::addBuildHook(buildProgressionServices), true);

// A passed level and a paid match report to the achievements and the profile.
const bool reporting = [] {
    stage::hooks().levelCompleted = [](DressUp& d, int coins) {
        ReportLevel(d, coins);
        if (auto* wish = d.collaborator<DailyWish>()) wish->levelPassed();
    };
    stage::hooks().matchPaid = ReportMatch;
    return true;
}();

}  // namespace

}  // namespace content
