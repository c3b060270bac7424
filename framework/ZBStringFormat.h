#pragma once
// Composite formatting of texts from the data tables: "{0}", "{1:00}", "{0,5}", "{0,-5:n0}", "{{" and
// "}}". Such texts are data, so a broken one must never stop the game: an item whose argument is
// missing is left empty and one error is logged; a malformed brace is written as it stands, with one
// error.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "framework/ZBBigDouble.h"
#include "framework/ZBDateTime.h"
#include "framework/ZBTimeSpan.h"

// One argument of a composite format; holds a view of text arguments, so it lives only for the call.
class ZBFormatArg {
public:
    enum class eKind {
        Null,
        Signed,
        Unsigned,
        Float,
        Double,
        Bool,
        Char,
        Text,
        BigDouble,
        DateTime,
        TimeSpan
    };

    ZBFormatArg() = default;
    ZBFormatArg(std::nullptr_t) {}
    ZBFormatArg(bool b) : m_eKind(eKind::Bool), m_b(b) {}
    // A character is written as itself, not as its code.
    ZBFormatArg(char c) : m_eKind(eKind::Char), m_c(c) {}
    ZBFormatArg(int v) : m_eKind(eKind::Signed), m_l(v), m_nBits(32) {}
    ZBFormatArg(long v) : m_eKind(eKind::Signed), m_l(v), m_nBits(64) {}
    ZBFormatArg(long long v) : m_eKind(eKind::Signed), m_l(v), m_nBits(64) {}
    ZBFormatArg(short v) : m_eKind(eKind::Signed), m_l(v), m_nBits(16) {}
    ZBFormatArg(unsigned v) : m_eKind(eKind::Unsigned), m_ul(v), m_nBits(32) {}
    ZBFormatArg(unsigned long v) : m_eKind(eKind::Unsigned), m_ul(v), m_nBits(64) {}
    ZBFormatArg(unsigned long long v) : m_eKind(eKind::Unsigned), m_ul(v), m_nBits(64) {}
    ZBFormatArg(unsigned short v) : m_eKind(eKind::Unsigned), m_ul(v), m_nBits(16) {}
    ZBFormatArg(float v) : m_eKind(eKind::Float), m_f(v) {}
    ZBFormatArg(double v) : m_eKind(eKind::Double), m_d(v) {}
    ZBFormatArg(const char* s) : m_eKind(s ? eKind::Text : eKind::Null), m_str(s ? s : "") {}
    ZBFormatArg(std::string_view s) : m_eKind(eKind::Text), m_str(s) {}
    ZBFormatArg(const std::string& s) : m_eKind(eKind::Text), m_str(s) {}
    ZBFormatArg(const ZBBigDouble& v) : m_eKind(eKind::BigDouble), m_bd(v) {}
    ZBFormatArg(const ZBDateTime& v) : m_eKind(eKind::DateTime), m_dt(v) {}
    ZBFormatArg(const ZBTimeSpan& v) : m_eKind(eKind::TimeSpan), m_ts(v) {}

    eKind Kind() const { return m_eKind; }
    // The text of this argument under a format ("" = its default text). Null gives "".
    std::string ToString(std::string_view format) const;

private:
    eKind m_eKind = eKind::Null;
    bool m_b = false;
    char m_c = 0;
    int64_t m_l = 0;
    uint64_t m_ul = 0;
    int m_nBits = 0;
    float m_f = 0.0f;
    double m_d = 0.0;
    std::string_view m_str;
    ZBBigDouble m_bd;
    ZBDateTime m_dt;
    ZBTimeSpan m_ts;
};

class ZBStringFormat {
public:
    static std::string FormatArgs(std::string_view format, std::span<const ZBFormatArg> args);

    template <typename... A>
    static std::string Format(std::string_view format, const A&... args) {
        const ZBFormatArg list[] = {ZBFormatArg(args)..., ZBFormatArg()};
        return FormatArgs(format, std::span<const ZBFormatArg>(list, sizeof...(A)));
    }
};
