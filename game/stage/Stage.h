#pragma once
// What the rooms of a dress-up scene share: the calls later subsystems plug in, the room set a
// forwarded operation hands over, and the few scene helpers every room uses.
#include <functional>
#include <string>

namespace eng {
class Behaviour;
class Object;
class Text;
}  // namespace eng

class DressUp;
class SceneCues;
class WardrobeRoom;
class FlowRoom;
class JudgingRoom;
class MatchClock;
class MatchRoom;

namespace stage {

// Calls into subsystems that later builds plug in; each is optional.
struct Hooks {
    std::function<void(DressUp&)> interstitialPacing;  // end of every tab opening
    std::function<void(DressUp&)> sceneStarted;        // after the scene start, before the task panel
    std::function<void(DressUp&)> multiTaskClosed;     // multiplayer: the countdown and the opponent's clock start
    std::function<void(DressUp&, int coins)> levelCompleted;       // a single-player level passed and paid
    std::function<void(DressUp&, int coins, bool won)> matchPaid;  // a match's coins paid
};
Hooks& hooks();

// The rooms of one dress-up scene, as DressUp hands them to the room it forwards to. `host` owns
// the routines and delayed calls (by DressUp's operation names); `self` is what hooks are given.
struct Stage {
    DressUp& self;
    eng::Behaviour& host;
    SceneCues& cues;
    WardrobeRoom& wardrobe;
    FlowRoom& flow;
    JudgingRoom& judging;
    MatchClock& clock;
    MatchRoom& match;
};

const std::string& sceneName();
// A multiplayer scene: its name holds "Multi".
bool isMulti();
void load(const std::string& scene);

void show(eng::Object* o, bool on);
void setPicture(eng::Object* layer, const std::string& picture);
// Enables the object's animator and plays `state` from its start.
void playAnim(eng::Object* o, const char* state);
void setText(eng::Text* t, int v);
void addInt(const char* key, int amount);

}  // namespace stage
