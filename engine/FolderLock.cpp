/*
 * Takes an exclusive flock on a file inside the folder and keeps its descriptor open, since
 * closing that descriptor is what gives the lock up.
 */
#include "engine/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

FolderLock::~FolderLock() {
    if (m_fd >= 0) close(m_fd);
}

FolderLock::Result FolderLock::Take(const std::string& folder, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string file = folder + "/" + kFileName;
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot open " + file + ": " + std::strerror(errno);
        return Result::Failed;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // close() may overwrite errno, so the reason is saved first; EWOULDBLOCK means the lock is
        // held through another open of the file.
        const int e = errno;
        close(fd);
        if (e == EWOULDBLOCK) {
            error = "another game is running on the data folder " + folder;
            return Result::HeldElsewhere;
        }
        error = "cannot lock " + file + ": " + std::strerror(e);
        return Result::Failed;
    }
    // The earlier descriptor goes only after the new lock is held, so a failed Take leaves an
    // earlier lock in place.
    if (m_fd >= 0) close(m_fd);
    m_fd = fd;
    return Result::Locked;
}

}  // namespace engine
