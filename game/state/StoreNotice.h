#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

// StoreNotice's operations by name: declared in the class, registered in its .cpp.
#define FS_STORENOTICE_OPS(OP, INT, TEXT) \
    OP(Dismiss) OP(Retry)

// The notice that progress cannot be saved (a read-only save folder, a full disk). It lives on
// a persistent object, so it shows above whatever scene is open; the player dismisses it like
// any pop-up. While the store has writes it could not make, it tries them again now and then,
// since a full disk may get room, and it goes by itself once saving works again.
class StoreNotice : public eng::Behaviour {
    FS_BEHAVIOUR(StoreNotice)
public:
    static inline StoreNotice* instance = nullptr;
    // The one others reach, or nullptr (never one that is gone).
    static StoreNotice* live() { return live_.get(); }

    eng::Object* Popup = nullptr;
    eng::Text* Reason = nullptr;
    void remapRefs(const eng::RefMap& m) override {
        m(Popup);
        m(Reason);
    }

    void Show(const std::string& why);
    FS_DECLARE_OPS(FS_STORENOTICE_OPS)

    // The text the notice shows for a reason.
    static std::string message(const std::string& why);

protected:
    void awake() override;
    void onDestroy() override;

private:
    static inline eng::Handle<StoreNotice> live_;
};
