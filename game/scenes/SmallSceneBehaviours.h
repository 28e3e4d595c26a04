#pragma once
// Small behaviours that scenes use around loading.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

// A bar that fills in five seconds of frame time, then opens "Main_Page".
class loading : public eng::Behaviour {
    FS_BEHAVIOUR(loading)
public:
    eng::Image* UiImage = nullptr;
    void remapRefs(const eng::RefMap& m) override { m(UiImage); }

protected:
    void start() override;
    void update() override;

private:
    bool loaded_ = false;
};

// Opens the mode selection two seconds after its scene starts.
class NewScnen : public eng::Behaviour {
    FS_BEHAVIOUR(NewScnen)
protected:
    void start() override;

private:
    eng::Routine Go();
};

// Loads whatever sits at build position 1.
class LoadScene : public eng::Behaviour {
    FS_BEHAVIOUR(LoadScene)
public:
    void LoadMe();
};

// Swaps two canvases after a short pause.
class LoadNewPanle : public eng::Behaviour {
    FS_BEHAVIOUR(LoadNewPanle)
public:
    eng::Object* OldCanvse = nullptr;
    eng::Object* NewCanvse = nullptr;
    void remapRefs(const eng::RefMap& m) override { m(OldCanvse), m(NewCanvse); }
    void ShowOldCanvse();

private:
    eng::Routine Swap();
};

// Keeps its canvas drawing through whatever camera is the main one now.
class Dont_Destroy : public eng::Behaviour {
    FS_BEHAVIOUR(Dont_Destroy)
public:
    eng::Camera* cam = nullptr;
    eng::Canvas* canvas = nullptr;
    void remapRefs(const eng::RefMap& m) override { m(cam), m(canvas); }
    void SetOrder();
    void SetOrderAfter();

protected:
    void update() override;
};

// Fixes the main camera to 16:9 whatever the screen's shape.
class CAmRes : public eng::Behaviour {
    FS_BEHAVIOUR(CAmRes)
protected:
    void start() override;
};

// Switches the engine log on or off for the scene.
class DisableLogs : public eng::Behaviour {
    FS_BEHAVIOUR(DisableLogs)
public:
    bool ShowLogs = true;

protected:
    void awake() override;
};
