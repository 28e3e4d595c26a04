#pragma once
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace eng {

struct SceneDef;

// A background load. Progress runs to 0.9 while activation is held, and to 1 once the
// target scene has replaced the current one.
class AsyncLoad {
public:
    ~AsyncLoad();
    float progress() const;
    bool isDone() const { return done_; }
    bool allowActivation = false;

private:
    friend class SceneManager;
    const SceneDef* def = nullptr;
    bool waitingForFiles = false;  // its pictures decode once the scene's files have arrived
    std::atomic<int> decoded{0};
    int total = 0;
    std::vector<std::string> pictures;  // decoded ahead by the workers
    bool done_ = false;
    std::atomic<bool> cancelled{false};
    std::vector<std::thread> workers;
};

}  // namespace eng
