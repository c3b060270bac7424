#pragma once
// Serialised fields and call-by-name methods. A class declares them once, in a static binding table:
//
//   static void Bind(engine::Binder<QJFoo>& b) {
//       b.Field("m_TA_RaiderTable", &QJFoo::m_TA_RaiderTable);
//       b.Method("OnButtonClick", &QJFoo::OnButtonClick);
//   }
//
// Scene and template files then name the fields by those names. A derived class that wants its
// base's bindings starts its Bind with `b.template Base<BaseClass>();`.

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/AssetRef.h"
#include "engine/Handle.h"
#include "engine/TextAsset.h"
#include "engine/Vector.h"

namespace engine {

class Object;
class Component;
class Template;
using TemplateRef = std::shared_ptr<const Template>;

// Read-only view of one value in a data file.
class FieldValue {
public:
    explicit FieldValue(const nlohmann::json* value) : m_value(value) {}

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;  // signed or unsigned integer literal
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    bool FitsInt64() const;
    int64_t AsInt64() const;
    uint64_t AsUint64() const;  // only meaningful when the literal is not negative
    bool IsNegative() const;
    double AsDouble() const;
    std::string AsString() const;

    size_t Size() const;
    FieldValue operator[](size_t index) const;
    // A member of an object value; a null value when absent.
    FieldValue Get(std::string_view key) const;
    bool Has(std::string_view key) const;

    const nlohmann::json& Json() const { return *m_value; }

private:
    const nlohmann::json* m_value;
};

// What a field reader needs from the loader: error reporting (the loader adds file, object and
// field), references resolved once the whole file is built, and assets.
class FieldReader {
public:
    virtual ~FieldReader() = default;
    virtual void Error(std::string_view message) = 0;
    // value is {"ref": "Root/A/B"} with an optional "component": "TypeName". bind is called after
    // the file is built with the object found (never null) and the component name (may be empty);
    // it returns false when that object cannot serve, and the loader logs it.
    virtual void DeferRef(const FieldValue& value, std::function<bool(Object*, std::string_view)> bind) = 0;
    virtual TextAsset LoadText(std::string_view path) = 0;
    virtual TemplateRef LoadTemplate(std::string_view path) = 0;
    virtual PictureAsset LoadPicture(std::string_view path) = 0;
    virtual SoundAsset LoadSound(std::string_view path) = 0;
};

// Maps originals to their copies while a subtree is cloned; anything outside the copy maps to itself.
class Remap {
public:
    std::unordered_map<const Object*, Object*> objects;
    std::unordered_map<const Component*, Component*> components;

    Object* Map(Object* o) const {
        auto it = objects.find(o);
        return it == objects.end() ? o : it->second;
    }
    Component* MapComponent(Component* c) const {
        auto it = components.find(c);
        return it == components.end() ? c : it->second;
    }
    template <class T>
    requires std::derived_from<T, Component> T* Map(T* c) const {
        return c ? static_cast<T*>(MapComponent(static_cast<Component*>(c))) : nullptr;
    }
};

struct FieldBinding {
    std::string name;
    std::function<void(void* self, const FieldValue&, FieldReader&)> read;
    std::function<void(void* dst, const void* src, const Remap&)> copy;
};

struct MethodBinding {
    std::string name;
    std::function<void(void* self, Object* arg)> call;
    bool takesObject = false;
};

class BindingTable {
public:
    std::vector<FieldBinding> fields;
    std::vector<MethodBinding> methods;

    const FieldBinding* FindField(std::string_view name) const {
        for (const FieldBinding& f : fields)
            if (f.name == name) return &f;
        return nullptr;
    }
    const MethodBinding* FindMethod(std::string_view name) const {
        for (const MethodBinding& m : methods)
            if (m.name == name) return &m;
        return nullptr;
    }
};

template <class T>
class Binder;

// Classes (components or plain records) that declare a binding table.
template <class T>
concept HasBindings = requires(Binder<T>& b) {
    T::Bind(b);
};

// Reading and copying of one field type. Specialised below for every supported kind.
template <class F>
struct FieldTraits;

namespace detail {
void ExpectedError(FieldReader& r, const char* what, const FieldValue& v);
// Finds the component on obj that a reference names: by type name when given, else the first
// component that `fits` accepts.
Component* FindReferencedComponent(Object* obj, std::string_view typeName,
                                   const std::function<bool(Component*)>& fits);
}  // namespace detail

template <>
struct FieldTraits<bool> {
    static void Read(bool& f, const FieldValue& v, FieldReader& r) {
        if (v.IsBool())
            f = v.AsBool();
        else
            detail::ExpectedError(r, "true or false", v);
    }
    static void Copy(bool& d, const bool& s, const Remap&) { d = s; }
};

template <class F>
requires(std::is_integral_v<F> && !std::is_same_v<F, bool>) struct FieldTraits<F> {
    static void Read(F& f, const FieldValue& v, FieldReader& r) {
        if (!v.IsInteger()) return detail::ExpectedError(r, "an integer", v);
        if (v.IsNegative()) {
            const int64_t n = v.AsInt64();
            if constexpr (std::is_signed_v<F>) {
                if (n >= static_cast<int64_t>(std::numeric_limits<F>::min())) {
                    f = static_cast<F>(n);
                    return;
                }
            }
        } else {
            const uint64_t n = v.AsUint64();
            if (n <= static_cast<uint64_t>(std::numeric_limits<F>::max())) {
                f = static_cast<F>(n);
                return;
            }
        }
        detail::ExpectedError(r, "an integer in range", v);
    }
    static void Copy(F& d, const F& s, const Remap&) { d = s; }
};

template <class F>
requires std::is_floating_point_v<F>
struct FieldTraits<F> {
    static void Read(F& f, const FieldValue& v, FieldReader& r) {
        if (v.IsNumber())
            f = static_cast<F>(v.AsDouble());
        else
            detail::ExpectedError(r, "a number", v);
    }
    static void Copy(F& d, const F& s, const Remap&) { d = s; }
};

// Enums are stored as their integer value.
template <class F>
requires std::is_enum_v<F>
struct FieldTraits<F> {
    static void Read(F& f, const FieldValue& v, FieldReader& r) {
        std::underlying_type_t<F> n = static_cast<std::underlying_type_t<F>>(f);
        FieldTraits<std::underlying_type_t<F>>::Read(n, v, r);
        f = static_cast<F>(n);
    }
    static void Copy(F& d, const F& s, const Remap&) { d = s; }
};

template <>
struct FieldTraits<std::string> {
    static void Read(std::string& f, const FieldValue& v, FieldReader& r) {
        if (v.IsString())
            f = v.AsString();
        else
            detail::ExpectedError(r, "a text", v);
    }
    static void Copy(std::string& d, const std::string& s, const Remap&) { d = s; }
};

template <>
struct FieldTraits<Vec2> {
    static void Read(Vec2& f, const FieldValue& v, FieldReader& r);
    static void Copy(Vec2& d, const Vec2& s, const Remap&) { d = s; }
};

template <>
struct FieldTraits<Vec3> {
    static void Read(Vec3& f, const FieldValue& v, FieldReader& r);
    static void Copy(Vec3& d, const Vec3& s, const Remap&) { d = s; }
};

namespace detail {
// {"asset": "path"} -> the path; false (with an error) otherwise.
bool AssetPath(const FieldValue& v, FieldReader& r, std::string& path);
}  // namespace detail

template <>
struct FieldTraits<TextAsset> {
    static void Read(TextAsset& f, const FieldValue& v, FieldReader& r) {
        std::string path;
        if (v.IsNull())
            f = TextAsset();
        else if (detail::AssetPath(v, r, path))
            f = r.LoadText(path);
    }
    static void Copy(TextAsset& d, const TextAsset& s, const Remap&) { d = s; }
};

template <>
struct FieldTraits<PictureAsset> {
    static void Read(PictureAsset& f, const FieldValue& v, FieldReader& r) {
        std::string path;
        if (v.IsNull())
            f = PictureAsset();
        else if (detail::AssetPath(v, r, path))
            f = r.LoadPicture(path);
    }
    static void Copy(PictureAsset& d, const PictureAsset& s, const Remap&) { d = s; }
};

template <>
struct FieldTraits<SoundAsset> {
    static void Read(SoundAsset& f, const FieldValue& v, FieldReader& r) {
        std::string path;
        if (v.IsNull())
            f = SoundAsset();
        else if (detail::AssetPath(v, r, path))
            f = r.LoadSound(path);
    }
    static void Copy(SoundAsset& d, const SoundAsset& s, const Remap&) { d = s; }
};

template <>
struct FieldTraits<TemplateRef> {
    static void Read(TemplateRef& f, const FieldValue& v, FieldReader& r) {
        std::string path;
        if (v.IsNull())
            f.reset();
        else if (detail::AssetPath(v, r, path))
            f = r.LoadTemplate(path);
    }
    static void Copy(TemplateRef& d, const TemplateRef& s, const Remap&) { d = s; }
};

template <>
struct FieldTraits<Object*> {
    static void Read(Object*& f, const FieldValue& v, FieldReader& r) {
        f = nullptr;
        if (v.IsNull()) return;
        r.DeferRef(v, [&f](Object* o, std::string_view) {
            f = o;
            return true;
        });
    }
    static void Copy(Object*& d, Object* const& s, const Remap& m) { d = m.Map(s); }
};

template <class T>
requires std::derived_from<T, Component>
struct FieldTraits<T*> {
    static void Read(T*& f, const FieldValue& v, FieldReader& r) {
        f = nullptr;
        if (v.IsNull()) return;
        r.DeferRef(v, [&f](Object* o, std::string_view type) {
            Component* c = detail::FindReferencedComponent(
                o, type, [](Component* c) { return dynamic_cast<T*>(c) != nullptr; });
            f = dynamic_cast<T*>(c);
            return f != nullptr;
        });
    }
    static void Copy(T*& d, T* const& s, const Remap& m) { d = m.Map(s); }
};

template <class T>
struct FieldTraits<Handle<T>> {
    static void Read(Handle<T>& f, const FieldValue& v, FieldReader& r) {
        f.Reset();
        if (v.IsNull()) return;
        r.DeferRef(v, [&f](Object* o, std::string_view type) {
            T* p = nullptr;
            if constexpr (std::is_same_v<T, Object>) {
                p = o;
            } else {
                p = dynamic_cast<T*>(detail::FindReferencedComponent(
                    o, type, [](Component* c) { return dynamic_cast<T*>(c) != nullptr; }));
            }
            f = Handle<T>(p);
            return p != nullptr;
        });
    }
    static void Copy(Handle<T>& d, const Handle<T>& s, const Remap& m) { d = Handle<T>(m.Map(s.Get())); }
};

template <class F>
struct FieldTraits<std::vector<F>> {
    static void Read(std::vector<F>& f, const FieldValue& v, FieldReader& r) {
        if (!v.IsArray()) return detail::ExpectedError(r, "a list", v);
        f.clear();
        f.resize(v.Size());
        for (size_t i = 0; i < v.Size(); ++i) {
            if constexpr (std::is_same_v<F, bool>) {
                bool b = false;
                FieldTraits<bool>::Read(b, v[i], r);
                f[i] = b;
            } else {
                FieldTraits<F>::Read(f[i], v[i], r);
            }
        }
    }
    static void Copy(std::vector<F>& d, const std::vector<F>& s, const Remap& m) {
        d.clear();
        d.resize(s.size());
        for (size_t i = 0; i < s.size(); ++i) {
            if constexpr (std::is_same_v<F, bool>) {
                d[i] = s[i];
            } else {
                FieldTraits<F>::Copy(d[i], s[i], m);
            }
        }
    }
};

// The binding table of a class; built once, on first use.
template <class T>
const BindingTable& BindingsOf();

namespace detail {
void ReadRecord(const BindingTable& table, void* self, const FieldValue& v, FieldReader& r);
}  // namespace detail

// Plain records with their own binding table are read from a JSON object, field by field.
template <class F>
requires(HasBindings<F> && !std::derived_from<F, Component>) struct FieldTraits<F> {
    static void Read(F& f, const FieldValue& v, FieldReader& r) {
        if (!v.IsObject()) return detail::ExpectedError(r, "an object", v);
        detail::ReadRecord(BindingsOf<F>(), &f, v, r);
    }
    static void Copy(F& d, const F& s, const Remap& m) {
        for (const FieldBinding& b : BindingsOf<F>().fields)
            b.copy(&d, &s, m);
    }
};

template <class T>
class Binder {
public:
    explicit Binder(BindingTable& table) : m_table(table) {}

    template <class F, class C>
    requires std::derived_from<T, C>
    void Field(std::string_view name, F C::*member) {
        FieldBinding b;
        b.name = std::string(name);
        b.read = [member](void* self, const FieldValue& v, FieldReader& r) {
            FieldTraits<F>::Read(static_cast<T*>(self)->*member, v, r);
        };
        b.copy = [member](void* dst, const void* src, const Remap& m) {
            FieldTraits<F>::Copy(static_cast<T*>(dst)->*member, static_cast<const T*>(src)->*member, m);
        };
        addField(std::move(b));
    }

    // A method called by name without argument (timed callbacks, messages).
    void Method(std::string_view name, void (T::*method)()) {
        addMethod({std::string(name), [method](void* self, Object*) { (static_cast<T*>(self)->*method)(); },
                   false});
    }
    // A method called by name with one object argument (the click convention).
    void Method(std::string_view name, void (T::*method)(Object*)) {
        addMethod({std::string(name),
                   [method](void* self, Object* arg) { (static_cast<T*>(self)->*method)(arg); }, true});
    }

    // Takes over the bindings of a base class.
    template <class B>
    requires(std::derived_from<T, B>&& HasBindings<B>) void Base() {
        for (const FieldBinding& f : BindingsOf<B>().fields) {
            FieldBinding b;
            b.name = f.name;
            b.read = [read = f.read](void* self, const FieldValue& v, FieldReader& r) {
                read(static_cast<B*>(static_cast<T*>(self)), v, r);
            };
            b.copy = [copy = f.copy](void* dst, const void* src, const Remap& m) {
                copy(static_cast<B*>(static_cast<T*>(dst)), static_cast<const B*>(static_cast<const T*>(src)),
                     m);
            };
            m_table.fields.push_back(std::move(b));
        }
        for (const MethodBinding& mb : BindingsOf<B>().methods) {
            m_table.methods.push_back({mb.name,
                                       [call = mb.call](void* self, Object* arg) {
                                           call(static_cast<B*>(static_cast<T*>(self)), arg);
                                       },
                                       mb.takesObject});
        }
    }

private:
    // A name bound again (a derived class after its base's bindings) replaces the earlier binding.
    void addField(FieldBinding b) {
        for (FieldBinding& f : m_table.fields)
            if (f.name == b.name) {
                f = std::move(b);
                return;
            }
        m_table.fields.push_back(std::move(b));
    }
    void addMethod(MethodBinding b) {
        for (MethodBinding& m : m_table.methods)
            if (m.name == b.name) {
                m = std::move(b);
                return;
            }
        m_table.methods.push_back(std::move(b));
    }

    BindingTable& m_table;
};

template <class T>
const BindingTable& BindingsOf() {
    static const BindingTable table = [] {
        BindingTable t;
        if constexpr (HasBindings<T>) {
            Binder<T> b(t);
            T::Bind(b);
        }
        return t;
    }();
    return table;
}

}  // namespace engine
