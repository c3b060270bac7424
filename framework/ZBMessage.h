#pragma once
// A message to a state machine: a command, a main value of any type the command calls for (a text,
// a number, a big number, a vector, an object, a fighter) and named parameters. Senders create it;
// machines and states only read it, so one message may be handed to many machines.

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

class ZBMessage {
public:
    ZBMessage() = default;
    explicit ZBMessage(std::string command, std::any value = {})
        : m_strCommand(std::move(command)), m_ObjValue(std::move(value)) {}

    const std::string& Command() const { return m_strCommand; }
    void SetCommand(std::string command) { m_strCommand = std::move(command); }
    const std::any& ObjValue() const { return m_ObjValue; }
    void SetObjValue(std::any value) { m_ObjValue = std::move(value); }
    // The main value as T, or null when it holds something else.
    template <typename T>
    const T* ObjValueAs() const {
        return std::any_cast<T>(&m_ObjValue);
    }

    // A name may be set once; a second time logs "ZBMessage SetParam Error. Param already exists : "
    // and the name, and keeps the first value.
    void SetParam(std::string_view name, std::any value);
    bool HasParam(std::string_view name) const;
    // An absent name logs "ZBMessage GetParam Error. Param not found : " and the name, and gives an
    // empty value.
    const std::any& GetParam(std::string_view name) const;
    template <typename T>
    const T* GetParamAs(std::string_view name) const {
        return std::any_cast<T>(&GetParam(name));
    }

    // For a sender that reuses its message once no machine holds it: the main value and a set
    // parameter changed in place (null when absent or of another type), without allocating.
    template <typename T>
    T* MutableObjValueAs() {
        return std::any_cast<T>(&m_ObjValue);
    }
    template <typename T>
    T* MutableParamAs(std::string_view name) {
        auto it = m_dictParams.find(name);
        return it == m_dictParams.end() ? nullptr : std::any_cast<T>(&it->second);
    }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    std::string m_strCommand;
    std::any m_ObjValue;
    std::unordered_map<std::string, std::any, Hash, std::equal_to<>> m_dictParams;
};

using ZBMessagePtr = std::shared_ptr<const ZBMessage>;
