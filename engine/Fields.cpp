/*
 * Gives field readers a tolerant view of JSON values and holds the reading code that needs the
 * full JSON type. A view only points at its value, so the parsed document must outlive it. Asking
 * for the wrong kind yields zero, false, an empty text or a null view instead of throwing, so
 * readers check the kind first and report mismatches through the FieldReader.
 */
#include "engine/Fields.h"

#include <nlohmann/json.hpp>

#include "engine/Object.h"

namespace engine {

using nlohmann::json;

bool FieldValue::IsNull() const { return m_value->is_null(); }
bool FieldValue::IsBool() const { return m_value->is_boolean(); }
bool FieldValue::IsInteger() const { return m_value->is_number_integer(); }
bool FieldValue::IsNumber() const { return m_value->is_number(); }
bool FieldValue::IsString() const { return m_value->is_string(); }
bool FieldValue::IsArray() const { return m_value->is_array(); }
bool FieldValue::IsObject() const { return m_value->is_object(); }
bool FieldValue::AsBool() const { return m_value->is_boolean() && m_value->get<bool>(); }

// The parser stores literals without a minus sign as unsigned, so only the signed kind can be
// below zero.
bool FieldValue::IsNegative() const {
    return m_value->is_number_integer() && !m_value->is_number_unsigned() && m_value->get<int64_t>() < 0;
}

// Only unsigned values can be too large: 9223372036854775807 fits, one more does not.
bool FieldValue::FitsInt64() const {
    if (!m_value->is_number_integer()) return false;
    if (m_value->is_number_unsigned())
        return m_value->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    return true;
}

// An unsigned value above the int64 range wraps to a negative one, so ask FitsInt64 first where
// that matters.
int64_t FieldValue::AsInt64() const {
    if (!m_value->is_number_integer()) return 0;
    if (m_value->is_number_unsigned()) return static_cast<int64_t>(m_value->get<uint64_t>());
    return m_value->get<int64_t>();
}

uint64_t FieldValue::AsUint64() const {
    if (!m_value->is_number_integer()) return 0;
    if (m_value->is_number_unsigned()) return m_value->get<uint64_t>();
    return static_cast<uint64_t>(m_value->get<int64_t>());
}

double FieldValue::AsDouble() const { return m_value->is_number() ? m_value->get<double>() : 0.0; }
std::string FieldValue::AsString() const { return m_value->is_string() ? m_value->get<std::string>() : ""; }

size_t FieldValue::Size() const {
    return (m_value->is_array() || m_value->is_object()) ? m_value->size() : 0;
}

FieldValue FieldValue::operator[](size_t index) const {
    // Static, because the returned view keeps a pointer to it. A null view answers further lookups
    // with null again, so chained lookups need no checks in between.
    static const json null;
    if (!m_value->is_array() || index >= m_value->size()) return FieldValue(&null);
    return FieldValue(&(*m_value)[index]);
}

FieldValue FieldValue::Get(std::string_view key) const {
    static const json null;
    if (!m_value->is_object()) return FieldValue(&null);
    auto it = m_value->find(key);
    return it == m_value->end() ? FieldValue(&null) : FieldValue(&*it);
}

bool FieldValue::Has(std::string_view key) const {
    return m_value->is_object() && m_value->find(key) != m_value->end();
}

namespace detail {

void ExpectedError(FieldReader& r, const char* what, const FieldValue& v) {
    std::string found = v.Json().dump();
    if (found.size() > 60) {
        // Cut before a whole character: the text may go to the server log as JSON.
        size_t cut = 57;
        while (cut > 0 && (static_cast<unsigned char>(found[cut]) & 0xC0) == 0x80)
            --cut;
        found = found.substr(0, cut) + "...";
    }
    r.Error(std::string("expected ") + what + ", found " + found);
}

// Components are tried in the object's order, so the first match wins when several fit. Those
// waiting to be destroyed are passed over, and a given type name must match exactly as well as
// satisfy fits.
Component* FindReferencedComponent(Object* obj, std::string_view typeName,
                                   const std::function<bool(Component*)>& fits) {
    if (!obj) return nullptr;
    for (const auto& c : obj->Components()) {
        if (c->IsDestroyPending()) continue;
        if (!typeName.empty() && c->TypeName() != typeName) continue;
        if (fits(c.get())) return c.get();
    }
    return nullptr;
}

bool AssetPath(const FieldValue& v, FieldReader& r, std::string& path) {
    // Looking the member up before the object test is fine, since Get gives null for any other
    // kind.
    FieldValue p = v.Get("asset");
    if (!v.IsObject() || !p.IsString()) {
        ExpectedError(r, "{\"asset\": \"path\"}", v);
        return false;
    }
    path = p.AsString();
    return true;
}

// Walks the keys of the data, not the bindings: fields the data leaves out keep their values, and
// an unknown key is reported without stopping the rest. v must be an object, because key() works
// on nothing else.
void ReadRecord(const BindingTable& table, void* self, const FieldValue& v, FieldReader& r) {
    for (auto it = v.Json().begin(); it != v.Json().end(); ++it) {
        const FieldBinding* b = table.FindField(it.key());
        if (!b) {
            r.Error("no field binding '" + it.key() + "'");
            continue;
        }
        b->read(self, FieldValue(&it.value()), r);
    }
}

}  // namespace detail

// On a mismatch the error is reported and f keeps its old value.
void FieldTraits<Vec2>::Read(Vec2& f, const FieldValue& v, FieldReader& r) {
    if (!v.IsArray() || v.Size() != 2 || !v[0].IsNumber() || !v[1].IsNumber())
        return detail::ExpectedError(r, "[x, y]", v);
    f = {static_cast<float>(v[0].AsDouble()), static_cast<float>(v[1].AsDouble())};
}

// Two numbers are enough: [3, 4] reads as (3, 4, 0), so a left-out z becomes 0 and does not keep
// its former value.
void FieldTraits<Vec3>::Read(Vec3& f, const FieldValue& v, FieldReader& r) {
    if (!v.IsArray() || v.Size() < 2 || v.Size() > 3 || !v[0].IsNumber() || !v[1].IsNumber() ||
        (v.Size() == 3 && !v[2].IsNumber()))
        return detail::ExpectedError(r, "[x, y, z]", v);
    f = {static_cast<float>(v[0].AsDouble()), static_cast<float>(v[1].AsDouble()),
         v.Size() == 3 ? static_cast<float>(v[2].AsDouble()) : 0.0f};
}

}  // namespace engine
