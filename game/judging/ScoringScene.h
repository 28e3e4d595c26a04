#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

// A label that shows an event's kept style score when its scene starts.
class ScoringScene : public eng::Behaviour {
    FS_BEHAVIOUR(ScoringScene)
public:
    static ScoringScene* instance;
    // The one others reach, or nullptr (never one that is gone).
    static ScoringScene* live() { return live_.get(); }
    eng::Text* Score = nullptr;
    int ScoreValue = 0;
    int oldscore = 0;
    int Levelcount = 0;
    std::string SceneName;     // the preference key whose value is shown
    std::string SceneNameOld;  // not used
    std::string LevelPlayed;   // the matching play-count key
    void remapRefs(const eng::RefMap& m) override { m(Score); }

protected:
    void start() override;
    void onDestroy() override;

private:
    static inline eng::Handle<ScoringScene> live_;
};
