#pragma once
// The game's own data folder (save files, settings, preferences). Names are relative to the
// folder; absolute names and ".." are refused. Writes go to a temporary file that is flushed and
// then renamed over the old one, so a crash mid-write never leaves a half-written file.

#include <string>
#include <string_view>

namespace engine {

class PersistentData {
public:
    explicit PersistentData(std::string folder);
    // $ZB_PERSISTENT_DIR, else $XDG_DATA_HOME/zb-idle, else ~/.local/share/zb-idle.
    static std::string DefaultFolder();
    // A new, empty folder under the system's temporary folder (empty when none can be made);
    // tests give each run one.
    static std::string MakeTemporaryFolder();

    const std::string& Folder() const { return m_folder; }
    // Full file name for a relative name; empty when the name is refused.
    std::string FullPath(std::string_view name) const;

    bool Exists(std::string_view name) const;
    bool Read(std::string_view name, std::string& out) const;
    bool WriteAtomic(std::string_view name, std::string_view bytes) const;
    bool Delete(std::string_view name) const;
    // Replaces a file already named `to`.
    bool Rename(std::string_view from, std::string_view to) const;
    bool CreateDirectory(std::string_view name) const;
    bool DirectoryExists(std::string_view name) const;
    bool DeleteDirectory(std::string_view name) const;  // with everything in it

private:
    std::string m_folder;
};

}  // namespace engine
