/*
 * Keeps the name-to-class registry behind components created by name, hands out kind ids, and
 * shortens compiler type names into the registry's keys.
 */
#include "engine/TypeInfo.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>

namespace engine {

namespace detail {

size_t NewKindId() {
    static size_t next = 0;
    return next++;
}

std::string ReadableTypeName(const char* mangled) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : mangled;
    // The demangler allocates with malloc, and free accepts the null it returns on failure.
    std::free(demangled);
    // Drop namespaces (but not template arguments' ones, which we do not expect here).
    const size_t angle = name.find('<');
    // The search runs backwards from the first '<', or from the end without one: "engine::QJFoo"
    // gives "QJFoo".
    const size_t colon = name.rfind("::", angle);
    if (colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

}  // namespace detail

namespace {
std::map<std::string, const TypeInfo*, std::less<>>& registry() {
    static std::map<std::string, const TypeInfo*, std::less<>> types;
    return types;
}
}  // namespace

// A second class of the same name replaces the first. Only the pointer is kept, so the type must
// outlive the registry.
void ComponentTypes::Add(const TypeInfo& type) { registry()[type.name] = &type; }

const TypeInfo* ComponentTypes::Find(std::string_view name) {
    auto& types = registry();
    auto it = types.find(name);
    return it == types.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentTypes::Names() {
    std::vector<std::string> out;
    for (const auto& [name, type] : registry())
        out.push_back(name);
    return out;
}

}  // namespace engine
