#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class PlayGif;

enum class EmojiType { Happy = 0, Sad = 1, Angry = 2 };

// One animated face: its pictures in playing order.
struct Emoji {
    std::vector<std::string> sprites;
};

// EmojieHandler's operations by name: declared in the class, registered in its .cpp.
#define FS_EMOJIEHANDLER_OPS(OP, INT, TEXT) \
    OP(HappyMood) OP(SadMood) OP(AngryMood)

// The judges' faces: bursts of happy, sad or angry emoji popping up around a centre point.
class EmojieHandler : public eng::Behaviour {
    FS_BEHAVIOUR(EmojieHandler)
public:
    static EmojieHandler* instance;
    // The live handler of the current scene, or nullptr (never a handler of a scene gone).
    static EmojieHandler* live();

    std::vector<Emoji> sadEmojies, happyEmojies, angryEmojies;
    eng::Object* centerPoint = nullptr;
    float boundsFromCenter = 200;
    eng::Object* canvas = nullptr;
    eng::Object* emojiPlayer = nullptr;
    PlayGif* playgif = nullptr;
    int emojiCount = 1;
    EmojiType type = EmojiType::Happy;
    void remapRefs(const eng::RefMap& m) override;

    FS_DECLARE_OPS(FS_EMOJIEHANDLER_OPS)
    void ShowEmojies(EmojiType emojiType, int count);
    eng::Routine InstentiateEmojies(EmojiType emojiType, int count);

    static constexpr float kHappySadGap = 0.15f;
    static constexpr float kAngryGap = 0.25f;

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    static inline eng::Handle<EmojieHandler> live_;
    bool warnedEmpty_[3] = {false, false, false};
};
