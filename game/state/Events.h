#pragma once
// The one table of the eight events, compiled from assets/data/events.json (which the art tools
// and the event texts read too): scenes and their build positions, the stored keys, the judging
// and scoring rules, the title tag, the pop-up flag, the clash rules, the match rules and how the
// match's opponent is dressed.
#include <cstdint>
#include <string_view>

namespace events {

// What a look wears, one bit per garment group; only whether a group is worn counts.
enum Wear : std::uint32_t {
    Dress = 1u << 0, Top = 1u << 1, Skirt = 1u << 2, Jeans = 1u << 3, Shoes = 1u << 4, Necklace = 1u << 5,
    Bracelet = 1u << 6, Earrings = 1u << 7, Bag = 1u << 8, Crown = 1u << 9, Wings = 1u << 10, Stick = 1u << 11,
    Jacket = 1u << 12, Hoodie = 1u << 13, Glasses = 1u << 14, Skin = 1u << 15, Blush = 1u << 16, Lips = 1u << 17,
    EyeShade = 1u << 18, Wig = 1u << 19,
};

// One of the choices must be worn in full.
struct Group {
    int count = 0;
    std::uint32_t choices[6] = {};
    constexpr bool holds(std::uint32_t worn) const {
        for (int i = 0; i < count; ++i)
            if ((worn & choices[i]) == choices[i]) return true;
        return false;
    }
};
// Every group must hold.
struct Condition {
    int count = 0;
    Group groups[20] = {};
    constexpr bool holds(std::uint32_t worn) const {
        for (int i = 0; i < count; ++i)
            if (!groups[i].holds(worn)) return false;
        return true;
    }
};

enum class ClassRule { Common, Fairy, Prom };
enum class LookClass { High, Medium, Fail };
// The first step whose condition holds classes the look; none: it fails.
struct ClassStep {
    Condition when;
    LookClass cls = LookClass::Fail;
    bool cheer = false;  // the judges cheer on top of the panel
};
struct ClassRuleSteps {
    int count = 0;
    ClassStep steps[4] = {};
};

// What a judged play records besides its count.
enum class Scoring {
    FirstPlayTag,        // the first success earns the event's tag, unless the player is a Master
    NamesFirstTag,       // the first success names the tag, whatever the title was
    KeepsPreviousScore,  // the score replaces the kept one; the previous is kept aside
    Master,              // the title "Master"
};

// In this event, wearing `item` (a change operation) also hides the layer named `hides`.
struct Clash {
    const char* item;
    const char* hides;
};

// The opponent's objects ("Other" + the name), each showing one picture.
enum class OpponentSlot {
    Character, Dress, Tights, Wings, Shoes, Jacket, Scarf, Glasses, Neclace, Earings, Braclet, Bag, Crown,
    Bouquet, SkinTone, BlushOn, EyeShade, Lips, Wigs, RightHand, LeftHand
};
// How a drawn picture reaches its slot.
enum class PickHow {
    SetAndShow,    // the picture on the slot's image, and the slot shown
    PictureOnly,   // the picture on the slot's image; shown or hidden as it was
    BothChildren,  // the same picture on the slot's children 0 and 1, and the slot shown
    ShowOnly,      // the slot shown, its picture untouched
};
// One step of dressing the opponent: a picture drawn from a wardrobe list for a slot, or
// (without a list) the slot only shown.
struct OpponentStep {
    OpponentSlot slot;
    const char* array;  // the wardrobe list ("DressesAssign"); nullptr: the slot is only shown
    bool fromFirst;     // draw from the first `bound` pictures; otherwise never from the last `bound`
    int bound;
    PickHow how;
    bool hands;  // the hands follow the drawn skin tone
};

struct Event {
    int number;
    const char* scene;       // the single-player scene
    const char* multiScene;  // the multiplayer twin
    int build, multiBuild;   // their build positions
    const char* wardrobe;    // its wardrobe file: assets/data/wardrobes/<wardrobe>.json
    const char* bestScore;   // kept style score, 0 to 9
    const char* levelPlayed;  // successful plays
    const char* completion;  // 1 once the event has been passed
    const char* multiBestScore;
    const char* multiPlayed;
    const char* popUp;  // "PopUpTrue1" … "PopUpTrue8"
    ClassRule classRule;
    Scoring scoring;
    const char* tag;  // the title earned by the first success; nullptr: none
    bool successOpensPopUp;  // a passed play sets keys::PopUpTrue from the completion marker
    int clashCount;
    Clash clashes[4];
    Condition dressed;   // a match refuses a look that fails this
    Condition winsWith;  // a match look that holds this always wins
    int opponentFirst, opponentCount;  // its steps in kOpponentSteps, in draw order
    // What the event calls each garment group, in the order of the Wear bits, as its task card
    // says it ("a tutu"); nullptr for a group its wardrobe does not have. Read through
    // judging::garmentWord.
    const char* words[20];
};

#include "game/state/EventTable.inc"

inline constexpr int kEventCount = int(sizeof kEvents / sizeof kEvents[0]);

// The event of a scene or of its "Multi-" twin, by the whole name; nullptr for any other scene
// (the challenge scene has none).
constexpr const Event* byScene(std::string_view scene) {
    for (const Event& e : kEvents)
        if (scene == e.scene || scene == e.multiScene) return &e;
    return nullptr;
}
constexpr int indexOf(const Event& e) { return int(&e - kEvents); }
// The steps that dress the opponent of the event's match, in draw order.
struct OpponentPlan {
    const OpponentStep* first;
    int count;
    constexpr const OpponentStep* begin() const { return first; }
    constexpr const OpponentStep* end() const { return first + count; }
};
constexpr OpponentPlan opponentOf(const Event& e) { return {kOpponentSteps + e.opponentFirst, e.opponentCount}; }
constexpr const ClassRuleSteps& stepsOf(ClassRule r) { return kClassRules[int(r)]; }

}  // namespace events
