/*
 * Stores and finds a message's named parameters; a repeated or absent name is logged and the call
 * carries on.
 */
#include "framework/ZBMessage.h"

#include "engine/Log.h"

void ZBMessage::SetParam(std::string_view name, std::any value) {
    if (m_dictParams.find(name) != m_dictParams.end()) {
        engine::Log::Error("ZBMessage SetParam Error. Param already exists : " + std::string(name));
        return;
    }
    m_dictParams.emplace(std::string(name), std::move(value));
}

bool ZBMessage::HasParam(std::string_view name) const {
    return m_dictParams.find(name) != m_dictParams.end();
}

const std::any& ZBMessage::GetParam(std::string_view name) const {
    // Static because a reference to it is returned. Being empty, it makes GetParamAs give null for
    // an absent name.
    static const std::any kEmpty;
    auto it = m_dictParams.find(name);
    if (it == m_dictParams.end()) {
        engine::Log::Error("ZBMessage GetParam Error. Param not found : " + std::string(name));
        return kEmpty;
    }
    return it->second;
}
