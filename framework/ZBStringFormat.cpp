/*
 * Expands a composite format in one left-to-right scan, appending literals and finished items to a
 * single output. Each item is parsed into an index, a width and an inner format;
 * ZBFormatArg::ToString turns the argument into text by its kind, and the scan then pads it. A
 * malformed brace ends the scan with the rest of the format appended unexpanded, whereas a missing
 * argument does not.
 */
#include "framework/ZBStringFormat.h"

#include "engine/Log.h"
#include "framework/ZBNumberFormat.h"
#include "framework/ZBString.h"

std::string ZBFormatArg::ToString(std::string_view format) const {
    switch (m_eKind) {
        case eKind::Null:
            return {};
        case eKind::Signed:
            // The bit width recorded at construction goes along, because m_l holds the value
            // widened to 64 bits.
            return ZBNumberFormat::FormatSigned(m_l, m_nBits, format);
        case eKind::Unsigned:
            return ZBNumberFormat::FormatUnsigned(m_ul, m_nBits, format);
        case eKind::Float:
            return ZBNumberFormat::Format(m_f, format);
        case eKind::Double:
            return ZBNumberFormat::Format(m_d, format);
        case eKind::Bool:
            // Bool, Char, Text and TimeSpan ignore the format, so "{0:00}" with the text "7" gives
            // "7".
            return m_b ? "True" : "False";
        case eKind::Char:
            return std::string(1, m_c);
        case eKind::Text:
            return std::string(m_str);
        case eKind::BigDouble:
            return m_bd.ToString(format);
        case eKind::DateTime:
            return format.empty() ? m_dt.ToString() : m_dt.ToString(format);
        case eKind::TimeSpan:
            return m_ts.ToString();
    }
    return {};
}

namespace {

void LogFormatError(std::string_view what, std::string_view format) {
    std::string msg = "ZBStringFormat error : ";
    msg += what;
    msg += " : ";
    msg += format;
    engine::Log::Error(msg);
}

}  // namespace

std::string ZBStringFormat::FormatArgs(std::string_view format, std::span<const ZBFormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    bool missingLogged = false;
    size_t i = 0;
    const size_t n = format.size();
    while (i < n) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            LogFormatError("unmatched '}'", format);
            out.append(format.substr(i));
            return out;
        }
        if (c != '{') {
            out += c;
            i++;
            continue;
        }
        // Doubled braces are tested before an item is parsed, so "{{0}}" gives "{0}" and uses no
        // argument.
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // A format item: {index[,alignment][:format]}
        const size_t itemStart = i;
        size_t j = i + 1;
        auto malformed = [&]() {
            LogFormatError("malformed format item", format);
            // Copies from the opening brace, not from j, so the characters already parsed are
            // kept: "a{x} {0}" comes out unchanged, its valid {0} included.
            out.append(format.substr(itemStart));
            return out;
        };
        // No space may precede the index: "{ 0}" is malformed, while "{0 }" passes.
        if (j >= n || format[j] < '0' || format[j] > '9') return malformed();
        size_t index = 0;
        while (j < n && format[j] >= '0' && format[j] <= '9') {
            index = index * 10 + static_cast<size_t>(format[j] - '0');
            // Tested after each digit, so a long run of digits is refused before index can
            // overflow.
            if (index >= 1000000) return malformed();
            j++;
        }
        while (j < n && format[j] == ' ')
            j++;
        bool leftAlign = false;
        int width = 0;
        if (j < n && format[j] == ',') {
            j++;
            while (j < n && format[j] == ' ')
                j++;
            // "{0,-5:n0}" ends up with leftAlign set, width 5 and itemFormat "n0".
            if (j < n && format[j] == '-') {
                leftAlign = true;
                j++;
            }
            if (j >= n || format[j] < '0' || format[j] > '9') return malformed();
            while (j < n && format[j] >= '0' && format[j] <= '9') {
                width = width * 10 + (format[j] - '0');
                // The runtime's parser takes widths up to a million.
                if (width > 1000000) return malformed();
                j++;
            }
        }
        while (j < n && format[j] == ' ')
            j++;
        std::string itemFormat;
        if (j < n && format[j] == ':') {
            j++;
            for (;;) {
                if (j >= n) return malformed();
                char fc = format[j];
                if (fc == '}') {
                    // A doubled brace is literal here, so "{0:x}}" never closes and is malformed,
                    // while "{0:0}}}" closes with the format "0}".
                    if (j + 1 < n && format[j + 1] == '}') {
                        itemFormat += '}';
                        j += 2;
                        continue;
                    }
                    break;
                }
                if (fc == '{') {
                    if (j + 1 < n && format[j + 1] == '{') {
                        itemFormat += '{';
                        j += 2;
                        continue;
                    }
                    return malformed();
                }
                itemFormat += fc;
                j++;
            }
        }
        if (j >= n || format[j] != '}') return malformed();
        i = j + 1;

        std::string text;
        if (index < args.size()) {
            text = args[index].ToString(itemFormat);
        } else if (!missingLogged) {
            // The data asks for more values than the caller gives: leave the item empty.
            LogFormatError("no argument " + std::to_string(index) + " for", format);
            missingLogged = true;
        }
        size_t len = ZBString::Utf16Length(text);
        // A text longer than the width is not cut, and the comparison keeps the unsigned
        // subtraction from wrapping. "é" is two bytes but one unit, so "{0,5}" adds four spaces.
        size_t pad = static_cast<size_t>(width) > len ? static_cast<size_t>(width) - len : 0;
        if (!leftAlign) out.append(pad, ' ');
        out += text;
        if (leftAlign) out.append(pad, ' ');
    }
    return out;
}
