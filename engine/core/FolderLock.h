#pragma once
#include <filesystem>
#include <string>

namespace eng {

// An exclusive hold on a folder for as long as the object lives: two copies of the game on
// one save folder would overwrite each other's progress. The lock is the kernel's (flock), so
// a killed process never leaves a stale one behind.
class FolderLock {
public:
    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    enum class Result { Held, Busy, Failed };
    // Takes the lock without waiting. Busy: another process holds it. Failed: the lock file
    // cannot be made (a read-only folder), with the reason in `error`; play can go on then,
    // since nothing can be written there anyway.
    Result acquire(const std::filesystem::path& folder, std::string* error = nullptr);
    void release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace eng
