#pragma once
// A text asset: the bytes of a data file plus its name (the file name without folder or extension).
// Copies share the bytes.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class TextAsset {
public:
    TextAsset() = default;
    TextAsset(std::string name, std::string bytes)
        : m_name(std::move(name)), m_bytes(std::make_shared<const std::string>(std::move(bytes))) {}

    const std::string& Name() const { return m_name; }
    std::string_view Bytes() const { return m_bytes ? std::string_view(*m_bytes) : std::string_view(); }
    // The bytes read as UTF-8 text, without a leading byte-order mark.
    std::string_view Text() const {
        std::string_view b = Bytes();
        if (b.size() >= 3 && b.substr(0, 3) == "\xEF\xBB\xBF") b.remove_prefix(3);
        return b;
    }
    // The bytes' owner, for a reader that keeps views of them past the asset.
    const std::shared_ptr<const std::string>& SharedBytes() const { return m_bytes; }
    bool Loaded() const { return m_bytes != nullptr; }
    explicit operator bool() const { return Loaded(); }

private:
    std::string m_name;
    std::shared_ptr<const std::string> m_bytes;
};

}  // namespace engine
