// Owned pets and the seven global bonuses they give.
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "network/QJNetwork_GameData.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJDataTable_Pet.h"

namespace {

using R = QJNetwork_Reply;
using ePetStat = QJDataTable_Pet::ePetStat;

// The whole text must be one decimal number that fits 32 bits, so "", "12x" and "-3" all fail. For
// "12x" uiOut has already been set to 12 by then, so it may be read only after a true result.
bool parsePetID(std::string_view text, uint32_t& uiOut) {
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), uiOut);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// round(A), halves to even, as an unsigned count (a negative value adds nothing).
uint64_t roundedCount(float f) {
    const double d = std::nearbyint(static_cast<double>(f));
    // Written as a negated test so that NaN, which compares false with everything, also ends up as
    // 0 instead of reaching the cast.
    if (!(d > 0.0)) return 0;
    // The limit lies just under 2^64 (about 1.845e19), because casting a double beyond the
    // target's range is undefined.
    return d >= 1.8e19 ? UINT64_MAX : static_cast<uint64_t>(d);
}

}  // namespace

// A table set on this object takes precedence over the one from the table manager. The result is
// null when neither exists, and setPetStats copes with that.
const QJDataTable_Pet* QJNetwork_GameData::petTable() const {
    if (m_pPetTable != nullptr) return m_pPetTable;
    const QJDataTableManager* tables = QJDataTableManager::Instance();
    return tables != nullptr ? tables->PetTable() : nullptr;
}

// Linear search. An unknown pet answers 0, just like a listed pet of level 0, so callers cannot
// tell the two apart here.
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

void QJNetwork_GameData::SetPetData(const Dict* pReply) {
    if (pReply == nullptr) return;
    const Dict& reply = *pReply;
    if (!reply.is_object()) return;
    // Reached only with a readable object, so a bad reply keeps the earlier pets. An object
    // without "petdata" does empty the list.
    m_dictPetData.clear();
    if (const Dict* pets = R::FindDict(reply, "petdata")) {
        for (auto it = pets->begin(); it != pets->end(); ++it) {
            const std::string& key = it.key();
            if (key.rfind("lv_", 0) != 0) continue;
            const std::string_view rest = std::string_view(key).substr(3);
            uint32_t uiPetID = 0;
            if (!parsePetID(rest, uiPetID)) continue;
            // The id's original text is reused, not the parsed number: "lv_007" is pet 7 but is
            // paired with "piece_007".
            auto piece = pets->find("piece_" + std::string(rest));
            uint32_t uiLevel = 0;
            uint32_t uiPiece = 0;
            if (piece == pets->end() || !R::AsUInt32(it.value(), uiLevel) || !R::AsUInt32(*piece, uiPiece))
                continue;
            m_dictPetData.emplace_back(uiPetID, cPetData(uiLevel, uiPiece));
        }
    }
    // Runs even when "petdata" was absent, so that the bonuses fall back to neutral together with
    // the emptied list.
    setPetStats();
    if (const Dict* prices = R::FindDict(reply, "petlevelup")) {
        m_ulPetLevelup_piece = R::GetUInt64(*prices, "needpiece", m_ulPetLevelup_piece);
        m_ulPetLevelup_ds = R::GetUInt64(*prices, "needds", m_ulPetLevelup_ds);
    }
}

void QJNetwork_GameData::setPetStats() {
    // Factors start at 1 and sums at 0. Without this reset, each new reply would multiply its
    // bonuses onto the previous ones.
    m_dPetATK = m_dPetOrb = m_dPetGold = m_dPetPigTail = 1.0;
    m_fPetOnePunchSpeed = 1.0f;
    m_ulPetRaidAttackAdd = m_ulPetMyRaidAttackAdd = 0;
    const QJDataTable_Pet* table = petTable();
    for (const auto& [uiPetID, pet] : m_dictPetData) {
        // A pet at level 0 gives nothing. The power formulas below would otherwise use the
        // exponent -1 for it.
        if (pet.level < 1) continue;
        const QJDataTable_Pet::QJPetTableData* row =
            table != nullptr ? table->GetPetTableData(uiPetID) : nullptr;
        if (row == nullptr) {
            R::LogErrorOnce(std::to_string(uiPetID),
                            "setPetStats error : no pet table row for " + std::to_string(uiPetID));
            continue;
        }
        const double a = row->m_fSTAT_Value;
        const double b = row->m_fSTAT_Value2;
        const double dLevel = static_cast<double>(pet.level);
        switch (row->m_STAT_type) {
            case ePetStat::gold:
                // Geometric growth, where level 1 gives exactly a. With a = 1.5, b = 2 and level 3
                // the factor is 1.5 * 2^2 = 6.
                m_dPetGold *= a * std::pow(b, dLevel - 1.0);
                break;
            case ePetStat::orb:
                m_dPetOrb *= a * std::pow(b, dLevel - 1.0);
                break;
            case ePetStat::ATK:
                m_dPetATK *= a * std::pow(b, dLevel - 1.0);
                break;
            case ePetStat::PIGTAIL:
                // Linear growth in percent per level: a = 2 at level 5 gives 5 * 2 * 0.01 + 1 =
                // 1.1. Several pets of this type multiply their factors.
                m_dPetPigTail *= dLevel * a * 0.01 + 1.0;
                break;
            case ePetStat::OnePunSpeed:
                m_fPetOnePunchSpeed *= static_cast<float>(pet.level) * row->m_fSTAT_Value * 0.01f + 1.0f;
                break;
            case ePetStat::R_ATK_ADD:
                // The table value is rounded before it is multiplied: 2.5 at level 3 adds 2 * 3 =
                // 6, not 7.5 rounded.
                m_ulPetRaidAttackAdd += pet.level * roundedCount(row->m_fSTAT_Value);
                break;
            case ePetStat::MY_R_ATK_ADD:
                m_ulPetMyRaidAttackAdd += pet.level * roundedCount(row->m_fSTAT_Value);
                break;
            default:
                break;
        }
    }
}
