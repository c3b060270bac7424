/*
 * Loads the picture named by a key into the target's image component. The scratch key receives the
 * path as authored, while the component gets the path from shownPath, which may point to another
 * language folder.
 */
#include "framework/HWLEvent_Key_Resource.h"

#include <string_view>

#include "engine/Object.h"
#include "framework/HWLResource_Image.h"
#include "framework/HWLResource_RawImage.h"

HWLEvent_Key_Resource HWLEvent_Key_Resource::CreateKey(int frame, const std::string& value) {
    HWLEvent_Key_Resource k;
    k.SetFrame(frame);
    k.SetResource(value);
    return k;
}

const std::string& HWLEvent_Key_Resource::shownPath() {
    if (m_bShownSet && m_shownFor == m_Resource) return m_shown;
    constexpr std::string_view kKor = "Localize/kor";
    constexpr std::string_view kJpn = "Localize/jpn";
    m_shownFor = m_Resource;
    m_shown = m_Resource;
    // Only the leading folder is swapped and m_Resource stays as it was: "Localize/kor/a" is
    // loaded as "Localize/jpn/a".
    if (std::string_view(m_Resource).starts_with(kKor)) m_shown.replace(0, kKor.size(), kJpn);
    m_bShownSet = true;
    return m_shown;
}

void HWLEvent_Key_Resource::ApplyToTarget(engine::Object* target, HWLEvent_Key& scratch, int frame) {
    static const std::string empty;
    // The track hands over the first real key even for frames ahead of it, so the key itself must
    // tell that it has not begun.
    const bool before = frame < m_nFrameIdx;
    const std::string& path = before ? empty : m_Resource;
    if (auto* s = dynamic_cast<HWLEvent_Key_Resource*>(&scratch); s && s != this && s->m_Resource != path) {
        s->m_Resource = path;
    }
    if (!target) return;
    const std::string& shown = before ? empty : shownPath();
    if (auto* image = target->GetComponent<HWLResource_Image>()) {
        image->HWLLoadResource(shown);
    } else if (auto* raw = target->GetComponent<HWLResource_RawImage>()) {
        raw->HWLLoadResource(shown);
    }
}

void HWLEvent_Key_Resource::PasteKey(const HWLEvent_Key* from) {
    if (auto* k = dynamic_cast<const HWLEvent_Key_Resource*>(from)) m_Resource = k->m_Resource;
}
