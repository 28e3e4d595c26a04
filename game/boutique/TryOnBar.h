#pragma once
// A boutique item worn from a friend's look code that the player does not own is a try-on: this
// bar says so while it is on, with its price and a button that buys it (a look with a try-on is
// not kept in the lookbook until it is bought).
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

// TryOnBar's operations by name: declared in the class, registered in its .cpp.
#define FS_TRYONBAR_OPS(OP, INT, TEXT) \
    OP(BuyTryOn)

class TryOnBar : public eng::Behaviour {
    FS_BEHAVIOUR(TryOnBar)
public:
    eng::Object* Bar = nullptr;
    eng::Text* Label = nullptr;
    eng::Text* BuyCaption = nullptr;
    void remapRefs(const eng::RefMap& m) override { m(Bar), m(Label), m(BuyCaption); }

    FS_DECLARE_OPS(FS_TRYONBAR_OPS)
    // The try-on shown, empty: none.
    const std::string& shown() const { return shown_; }

protected:
    void update() override;

private:
    std::string shown_;
};
