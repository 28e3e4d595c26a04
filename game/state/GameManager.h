#pragma once
#include <string>

// What matters only while the game runs: the event picked, the scene to open next, whether
// the current look has been handed in, the coins of the last judged look, sound on or off.
// Created on first use, never saved; a restart begins with these initial values again.
class GameManager {
public:
    static GameManager& Instance();

    std::string ScenetoLoad = "MainMenu";
    int EventNo = 0;
    bool SoundOn = true;
    bool PopOnHandler = false;
    int RightCounter = 0;
    int LeftCounter = 0;
    bool SubmitIsTrue = false;
    int Scoring = 0;
    bool DescriptionBool = false;
    std::string CoinText;

    // Tests start every scenario from a fresh process state.
    static void ResetForTests();

private:
    GameManager() = default;
};
