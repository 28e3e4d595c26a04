#pragma once
// Internal to the scene manager's files (SceneManager.cpp, ScenePreload.cpp).
#include <algorithm>
#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

namespace eng {

// Workers that decode a list of pictures, each taking the next one not yet taken.
class PictureJob {
public:
    PictureJob(std::vector<std::string> paths, std::function<void(const std::string&)> decode, unsigned maxWorkers = 4)
        : paths_(std::move(paths)), decode_(std::move(decode)) {
        unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, std::max(1u, maxWorkers));
        n = std::min<unsigned>(n, unsigned(paths_.size()));
        running_ = n;
        for (unsigned i = 0; i < n; ++i)
            workers_.emplace_back([this] {
                for (std::size_t k; !cancelled_ && (k = next_.fetch_add(1)) < paths_.size();) {
                    decode_(paths_[k]);
                    done_.fetch_add(1);
                }
                running_.fetch_sub(1);
            });
    }
    ~PictureJob() {
        cancelled_ = true;
        wait();
    }
    bool done() const { return done_.load() >= paths_.size(); }
    // Stops taking pictures; the ones being decoded finish. Joining is instant once stopped().
    void cancel() { cancelled_ = true; }
    bool stopped() const { return running_.load() == 0; }
    void wait() {
        for (auto& w : workers_)
            if (w.joinable()) w.join();
    }

private:
    std::vector<std::string> paths_;
    std::function<void(const std::string&)> decode_;
    std::atomic<std::size_t> next_{0}, done_{0};
    std::atomic<unsigned> running_{0};
    std::atomic<bool> cancelled_{false};
    std::vector<std::thread> workers_;
};

// Appends the names of `from` that `out` does not hold yet, in their order.
void addNew(std::vector<std::string>& out, std::unordered_set<std::string>& seen, const std::vector<std::string>& from);

}  // namespace eng
