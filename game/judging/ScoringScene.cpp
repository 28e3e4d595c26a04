/*
 * Fills a label once at scene start from two stored preferences and publishes the component
 * through both a raw pointer and a handle.
 */
#include "game/judging/ScoringScene.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

FS_OPS(ScoringScene, )

ScoringScene* ScoringScene::instance = nullptr;

void ScoringScene::start() {
    instance = this;
    live_ = this;
    ScoreValue = eng::Prefs::getInt(SceneName);
    Levelcount = eng::Prefs::getInt(LevelPlayed);
    if (Levelcount >= 2 && ScoreValue < oldscore) {
        if (Score) Score->text = std::to_string(oldscore);
        eng::Log::line("value" + std::to_string(oldscore));
    } else {
        if (Score) Score->text = std::to_string(ScoreValue);
        oldscore = ScoreValue;
    }
}

// A later instance may have taken the pointer over, so only its current holder clears it.
void ScoringScene::onDestroy() {
    if (instance == this) instance = nullptr;
}
