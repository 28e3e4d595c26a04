/*
 * Builds buttons that start a rewarded video. The button, the request component and the coin sound
 * share one object, so a press goes straight to the caller, and coinVideo adds an analytics
 * component to that same object.
 */
#include "content/kit/AdButtons.h"

#include "content/kit/Pieces.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Button.h"
#include "game/ads/RewardVideoAdCaller_CB.h"
#include "game/ads/SendAnalyticsDetails.h"

namespace content {

RewardVideoAdCaller_CB* videoButton(eng::Object* parent, const char* name, const char* sprite, const char* caption,
                                    eng::Vec2 pos, eng::Vec2 size, int reward) {
    // Made without a target because the caller can only be added once the button's object exists;
    // the listener follows below.
    eng::Button* b = ui::captionButton(parent, sprite, caption, pos, size, nullptr, "", {}, name);
    b->removeAllListeners();
    auto* caller = b->obj().add<RewardVideoAdCaller_CB>();
    caller->RewardInteger = reward;
    b->addListener(caller, "CallRewardedVideo");
    ui::image(&b->obj(), "VideoIcon", "ui/Video", {-size.x / 2 + 50, 0}, {64, 64})->raycastTarget = false;
    // The caption takes the room right of the icon, so the icon never covers a letter.
    if (eng::Object* c = b->obj().findChild("Caption")) {
        // At width 300 the icon ends at -68 and the 188-wide caption starts at -58, a gap of 10.
        c->localPosition.x = 36;
        c->size.x = size.x - 40 - 72;
    }
    auto* coin = b->obj().add<eng::AudioSource>();
    coin->clip = "coins";
    caller->CoinSound = coin;
    return caller;
}

void coinVideo(eng::Object* parent, eng::Vec2 pos) {
    auto* caller = videoButton(parent, "GetCoinsVideo", "ui/ButtonYellowSmall", "+100", pos, {300, 110},
                               RewardVideoAdCaller_CB::HundredCoins);
    caller->obj().add<SendAnalyticsDetails>();
}

}  // namespace content
