#pragma once
// Holds an advisory lock on a lock file in a data folder for as long as the object lives (and the
// kernel drops it when the process ends, however it ends), so two games never write the same saves.

#include <string>

namespace engine {

class FolderLock {
public:
    enum class Result { Locked, HeldElsewhere, Failed };

    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    // Makes the folder when missing and takes the lock without waiting; `error` says why not.
    Result Take(const std::string& folder, std::string& error);
    static constexpr const char* kFileName = "game.lock";

private:
    int m_fd = -1;
};

}  // namespace engine
