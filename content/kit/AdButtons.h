#pragma once
#include "content/kit/Ui.h"

class RewardVideoAdCaller_CB;

namespace content {
// A captioned video button whose own object carries the request (the outcome messages reach
// it), with the video icon and a coin sound for the reward.
RewardVideoAdCaller_CB* videoButton(eng::Object* parent, const char* name, const char* sprite, const char* caption,
                                    eng::Vec2 pos, eng::Vec2 size, int reward);
// The main menu's "+100" coins video, reporting each press.
void coinVideo(eng::Object* parent, eng::Vec2 pos);
}  // namespace content
