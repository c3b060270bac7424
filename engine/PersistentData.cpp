/*
 * Keeps the game's files under one folder, which is fixed at construction. File and folder
 * operations first turn the name into a path with FullPath, which answers a refused name with an
 * empty string, so each of them tests for empty before it touches the disk. The filesystem calls
 * take an error_code, so a failed one shows up as a false result instead of an exception.
 */
#include "engine/PersistentData.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

namespace fs = std::filesystem;

PersistentData::PersistentData(std::string folder) : m_folder(std::move(folder)) {}

std::string PersistentData::DefaultFolder() {
    // A variable that is set but empty counts as unset. With HOME=/home/u alone the result is
    // /home/u/.local/share/zb-idle; with none of the three it is a path relative to the working
    // directory.
    if (const char* dir = std::getenv("ZB_PERSISTENT_DIR"); dir && *dir) return dir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/zb-idle";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/zb-idle";
    return "persistent";
}

std::string PersistentData::MakeTemporaryFolder() {
    std::error_code ec;
    std::string base = fs::temp_directory_path(ec).string();
    if (ec || base.empty()) base = "/tmp";
    // Never hand back the shared folder itself: the caller removes what it gets when it is done.
    for (const std::string& parent : {base, std::string("/tmp")}) {
        std::string pattern = parent + "/zb-persistent-XXXXXX";
        // mkdtemp writes the final name over the six X characters in place, so the pattern must be
        // a writable string, and on success it is the result.
        if (mkdtemp(pattern.data())) return pattern;
    }
    Log::Error("PersistentData: cannot make a temporary folder under " + base);
    return {};
}

std::string PersistentData::FullPath(std::string_view name) const {
    if (!Resources::IsSafePath(name)) {
        Log::Error("PersistentData: refused name '" + std::string(name) + "'");
        return {};
    }
    return m_folder + "/" + std::string(name);
}

bool PersistentData::Exists(std::string_view name) const {
    const std::string file = FullPath(name);
    std::error_code ec;
    return !file.empty() && fs::is_regular_file(file, ec);
}

bool PersistentData::Read(std::string_view name, std::string& out) const {
    const std::string file = FullPath(name);
    if (file.empty()) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    // An empty file sets the fail state on `ss`, not on `in`, so it reads as empty text and true.
    // After a false here `out` may hold part of the file.
    return !in.bad();
}

bool PersistentData::WriteAtomic(std::string_view name, std::string_view bytes) const {
    const std::string file = FullPath(name);
    if (file.empty()) return false;
    std::error_code ec;
    // The error is not tested: if the folder is missing, the open below fails and reports it.
    fs::create_directories(fs::path(file).parent_path(), ec);
    // Placed beside the target, so both are in the same folder and the rename can swap them in one
    // step.
    const std::string temp = file + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    bool ok = fd >= 0;
    size_t written = 0;
    // write may take fewer bytes than offered. If 6 of 10 are taken, the next call offers the
    // remaining 4 from offset 6.
    while (ok && written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0) {
            ok = false;
            break;
        }
        written += static_cast<size_t>(n);
    }
    // The contents must reach the disk before the rename, or a power cut could leave the final
    // name on an incomplete file.
    if (ok) ok = ::fsync(fd) == 0;
    // Closes after a failed write too, so the descriptor does not leak.
    if (fd >= 0 && ::close(fd) != 0) ok = false;
    if (ok) ok = std::rename(temp.c_str(), file.c_str()) == 0;
    if (ok) {
        // Make the rename itself survive a power cut.
        const int dir = ::open(fs::path(file).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // The new file is already in place, so a failure here does not change the result.
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    if (!ok) {
        std::remove(temp.c_str());
        Log::Error("PersistentData: could not write '" + std::string(name) + "'");
    }
    return ok;
}

bool PersistentData::Delete(std::string_view name) const {
    const std::string file = FullPath(name);
    std::error_code ec;
    // False also when nothing was there to remove.
    return !file.empty() && fs::remove(file, ec);
}

bool PersistentData::Rename(std::string_view from, std::string_view to) const {
    const std::string a = FullPath(from);
    const std::string b = FullPath(to);
    return !a.empty() && !b.empty() && std::rename(a.c_str(), b.c_str()) == 0;
}

bool PersistentData::CreateDirectory(std::string_view name) const {
    const std::string dir = FullPath(name);
    std::error_code ec;
    if (dir.empty()) return false;
    fs::create_directories(dir, ec);
    // create_directories returns false for a folder that already exists, so the answer comes from
    // looking afterwards.
    return fs::is_directory(dir, ec);
}

bool PersistentData::DirectoryExists(std::string_view name) const {
    const std::string dir = FullPath(name);
    std::error_code ec;
    return !dir.empty() && fs::is_directory(dir, ec);
}

bool PersistentData::DeleteDirectory(std::string_view name) const {
    const std::string dir = FullPath(name);
    std::error_code ec;
    // remove_all would delete a plain file as well, so anything but a folder is turned away first.
    if (dir.empty() || !fs::is_directory(dir, ec)) return false;
    fs::remove_all(dir, ec);
    return !ec;
}

}  // namespace engine
