/*
 * Scans text once for tags and hands out the plain pieces between them with the style in force.
 * Walk does the scanning, asks ReadTag about each '<' and keeps one stack for colours and one for
 * sizes. Parse gathers the pieces into runs and Strip joins them into a string, so both agree on
 * what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <charconv>

namespace engine {

namespace {

enum class TagKind { None, ColorOpen, ColorClose, SizeOpen, SizeClose };

// length counts the bytes from '<' through '>', and stays 0 when there is no '>'. It is also set
// for an unknown tag, so kind alone tells whether the tag is usable.
struct Tag {
    TagKind kind = TagKind::None;
    size_t length = 0;
    Color color;
    int size = 0;
};

// Reads the tag starting at text[0] == '<'.
Tag ReadTag(std::string_view text) {
    Tag tag;
    const size_t end = text.find('>');
    if (end == std::string_view::npos) return tag;
    const std::string_view body = text.substr(1, end - 1);
    tag.length = end + 1;
    if (body == "/color") {
        tag.kind = TagKind::ColorClose;
    } else if (body == "/size") {
        tag.kind = TagKind::SizeClose;
    } else if (body.starts_with("color=")) {
        if (Color::FromHex(body.substr(6), &tag.color)) tag.kind = TagKind::ColorOpen;
    } else if (body.starts_with("size=")) {
        const std::string_view num = body.substr(5);
        int value = 0;
        const auto res = std::from_chars(num.data(), num.data() + num.size(), value);
        // The number must fill the whole body: "20" passes, while "20px", "0", "1001" and an
        // overflowing value leave the tag as literal text.
        if (res.ec == std::errc() && res.ptr == num.data() + num.size() && value > 0 && value <= 1000) {
            tag.kind = TagKind::SizeOpen;
            tag.size = value;
        }
    }
    return tag;
}

struct Style {
    Color color;
    int size;
    bool tagged = false;
};

// Walks text and reports each piece of plain text with the style in force. Close tags that match
// nothing open are literal text.
template <typename Emit>
void Walk(std::string_view text, Style base, Emit&& emit) {
    // Small fixed stacks: deeper nesting than this is not used by any screen; extra opens count as text.
    constexpr int kMaxDepth = 16;
    Color colors[kMaxDepth];
    int sizes[kMaxDepth];
    // Separate depths let colour and size tags close in either order, so a </color> may come
    // before the </size> of a tag opened inside it.
    int colorDepth = 0;
    int sizeDepth = 0;
    size_t runStart = 0;
    size_t i = 0;
    // The innermost open tag wins, else the base. The tagged flag follows colour only; a size tag
    // does not set it.
    const auto style = [&]() {
        return Style{colorDepth > 0 ? colors[colorDepth - 1] : base.color,
                     sizeDepth > 0 ? sizes[sizeDepth - 1] : base.size, colorDepth > 0};
    };
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const Tag tag = ReadTag(text.substr(i));
        bool taken = false;
        switch (tag.kind) {
            case TagKind::ColorOpen:
            case TagKind::SizeOpen:
            case TagKind::ColorClose:
            case TagKind::SizeClose: {
                const bool isColor = tag.kind == TagKind::ColorOpen || tag.kind == TagKind::ColorClose;
                int& depth = isColor ? colorDepth : sizeDepth;
                const bool open = tag.kind == TagKind::ColorOpen || tag.kind == TagKind::SizeOpen;
                // An open tag needs a free slot and a close tag needs something to close. Without
                // this check the arrays would be indexed outside their range.
                taken = open ? depth < kMaxDepth : depth > 0;
                if (taken) {
                    // Sent before the stacks change, because this text still belongs to the old
                    // style. Two tags side by side leave no piece between them.
                    if (i > runStart) emit(text.substr(runStart, i - runStart), style());
                    if (open) {
                        if (isColor)
                            colors[depth] = tag.color;
                        else
                            sizes[depth] = tag.size;
                        ++depth;
                    } else {
                        --depth;
                    }
                }
                break;
            }
            case TagKind::None:
                break;
        }
        if (taken) {
            i += tag.length;
            runStart = i;
        } else {
            // Only the '<' is passed, not the whole failed tag, since a real one may start inside
            // it. "<<size=20>" keeps the first '<' as text and still opens size 20.
            ++i;
        }
    }
    // The tail goes out in the current style, so a tag left open lasts to the end of the text.
    if (runStart < text.size()) emit(text.substr(runStart), style());
}

}  // namespace

// text must not view a string inside *out, because those strings are overwritten while text is
// still being read.
void RichText::Parse(std::string_view text, const Color& baseColor, int baseSize,
                     std::vector<RichTextRun>* out) {
    size_t used = 0;
    Walk(text, Style{baseColor, baseSize}, [&](std::string_view piece, const Style& s) {
        if (used > 0) {
            RichTextRun& last = (*out)[used - 1];
            // Joins pieces split by tags that changed nothing: "a<size=20></size>b" gives one run
            // "ab".
            if (last.color == s.color && last.size == s.size && last.tagged == s.tagged) {
                last.text.append(piece);
                return;
            }
        }
        // Existing entries are refilled before new ones are added, which lets their strings reuse
        // their memory; the resize at the end drops leftovers.
        if (used == out->size()) out->emplace_back();
        RichTextRun& run = (*out)[used++];
        run.text.assign(piece);
        run.color = s.color;
        run.size = s.size;
        run.tagged = s.tagged;
    });
    out->resize(used);
}

std::string RichText::Strip(std::string_view text) {
    std::string result;
    // The base style is a filler here, as the callback ignores it.
    Walk(text, Style{Color::White(), 0}, [&](std::string_view piece, const Style&) { result.append(piece); });
    return result;
}

}  // namespace engine
