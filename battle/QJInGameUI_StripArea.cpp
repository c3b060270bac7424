/*
 * Keeps a canvas object fitted to one battle strip, at start and again on every update, by handing
 * its strip number to QJBattleMain.
 */
#include "battle/QJInGameUI_StripArea.h"

#include <string>

#include "battle/QJBattleMain.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

ENGINE_REGISTER_COMPONENT(QJInGameUI_StripArea);

void QJInGameUI_StripArea::Bind(engine::Binder<QJInGameUI_StripArea>& b) {
    b.Field("m_nStrip", &QJInGameUI_StripArea::m_nStrip);
}

void QJInGameUI_StripArea::Start() {
    // Corrected before the fit below, so FitToStrip does not get a number outside 0..2 from it: a
    // scene value of 3 is logged and becomes 0.
    if (m_nStrip < 0 || m_nStrip > 2) {
        engine::Log::Error("QJInGameUI_StripArea error - strip " + std::to_string(m_nStrip) +
                           " is not 0..2, using 0");
        m_nStrip = 0;
    }
    FollowStrip();
}

void QJInGameUI_StripArea::Update(float) { FollowStrip(); }

void QJInGameUI_StripArea::FollowStrip() { QJBattleMain::FitToStrip(GetObject(), m_nStrip); }
