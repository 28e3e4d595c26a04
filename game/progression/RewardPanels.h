#pragma once
#include "engine/core/Component.h"
#include "engine/media/AudioSource.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Text.h"

// AddCoinsAsReward_CGF's operations by name: declared in the class, registered in its .cpp.
#define FS_ADDCOINSASREWARD_CGF_OPS(OP, INT, TEXT) \
    OP(AddCoinsReward) OP(DoubleREward)

// The fixed coin reward and the double-the-level reward. Bind each to one control: the adverts'
// double-coins video pays twice the level's coins itself, so DoubleREward never shares its button.
class AddCoinsAsReward_CGF : public eng::Behaviour {
    FS_BEHAVIOUR(AddCoinsAsReward_CGF)
public:
    eng::Object* Needmorecoins = nullptr;
    eng::ParticleSystem* coinsp = nullptr;
    eng::Text* txt = nullptr;
    eng::AudioSource* CoinSound = nullptr;
    void remapRefs(const eng::RefMap& m) override { m(Needmorecoins), m(coinsp), m(txt), m(CoinSound); }

    static constexpr int kFixedReward = 100;
    FS_DECLARE_OPS(FS_ADDCOINSASREWARD_CGF_OPS)
};

// PanelReward's operations by name: declared in the class, registered in its .cpp.
#define FS_PANELREWARD_OPS(OP, INT, TEXT) \
    OP(Hide)

// A small notice that hides itself 1.5 seconds after each showing.
class PanelReward : public eng::Behaviour {
    FS_BEHAVIOUR(PanelReward)
public:
    static constexpr float kShowFor = 1.5f;
    FS_DECLARE_OPS(FS_PANELREWARD_OPS)

protected:
    void onEnable() override;
    void onDisable() override;
};
