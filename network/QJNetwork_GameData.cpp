#include "network/QJNetwork_GameData.h"

#include "engine/Log.h"

QJNetwork_GameData* QJNetwork_GameData::Instance = nullptr;

QJNetwork_GameData::~QJNetwork_GameData() {
    if (Instance == this) OnDestroy();
}

void QJNetwork_GameData::Awake() {
    Instance = this;
    m_EquipData = std::make_unique<QJNetwork_GameDataEquip>();
}

void QJNetwork_GameData::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    QJNetwork_GameDataEquip::ClearInstance();
    m_EquipData.reset();
}

uint64_t QJNetwork_GameData::GetPetLevel(uint32_t uiPetID) const {
    for (const auto& [id, pet] : m_dictPetData) {
        if (id == uiPetID) return pet.level;
    }
    return 0;
}

uint64_t QJNetwork_GameData::GetPetPiece(uint32_t uiPetID) const {
    for (const auto& [id, pet] : m_dictPetData) {
        if (id == uiPetID) return pet.piece;
    }
    return 0;
}

bool QJNetwork_GameData::Set_ServerNow(const std::string& strNow) {
    engine::Log::Info("Set_ServerNow : " + strNow);
    std::string strText;
    for (char c : strNow) {
        if (c != 'Z') strText.push_back(c);
    }
    ZBDateTime dtNow;
    if (!ZBDateTime::TryParse(strText, dtNow)) {
        // A clock based on an unreadable time would stamp every day wrongly; keep the old one.
        engine::Log::Error("Set_ServerNow error : could not parse [" + strNow + "]");
        return false;
    }
    m_bHaveServerNow = true;
    m_dtServerNow = dtNow;
    const ZBDateTime dtLocal = ZBDateTime::Now();
    engine::Log::Info(m_dtServerNow.ToString() + "  " + dtLocal.ToString());
    m_tsServerClientTimeSpan = m_dtServerNow - dtLocal;
    engine::Log::Info(m_tsServerClientTimeSpan.ToString());
    m_dtServerTomorrow = m_dtServerNow.Date().AddDays(1);
    return true;
}

std::string QJNetwork_GameData::GetToday() const { return m_dtServerNow.ToString("yyyy/MM/dd"); }
