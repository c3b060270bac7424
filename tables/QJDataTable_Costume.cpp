/*
 * Loads the costumes and writes their coloured stat text. An accepted row is one object shared by
 * the ID list and its character's list. The slot limit is read during parsing, so it has to be set
 * before the table loads. The party-mode switch is read again each time a description is built, so
 * one row can give different texts over time.
 */
#include "tables/QJDataTable_Costume.h"

#include <cmath>

#include "framework/ZBNumberFormat.h"
#include "framework/ZBRound.h"
#include "framework/ZBStringFormat.h"
#include "tables/QJGameOnOff.h"

namespace {
constexpr const char* kBlue = "<color=#079BCCFF>";
constexpr const char* kViolet = "<color=#9C13FFFF>";
constexpr const char* kOrange = "<color=#F5964DFF>";
}  // namespace

QJDataTable_Costume::QJDataTable_Costume() {
    m_aHeaderIDs_Need = {"ID",   "CHAR_ID",       "COSTUME_SLOT_ID",       "PRICE", "TEXT_NAME", "TEXT_DESC",
                         "STAT", "TEXT_STATDESC", "TEXT_STATDESC_PARALLEL"};
    m_aHeaderTypes_Need = {"uint", "uint", "uint", "uint", "text", "text", "string", "text", "text"};
}

std::string QJDataTable_Costume::QJCostumeTableData::GetStatDescString() const {
    // This ends the whole description: the party-mode line is dropped too, even if it has a text.
    if (m_TEXT_STATDESC == "none") return std::string();

    std::string firstLine;
    // Only the first two bonuses reach the format; a third is not shown in this line.
    if (m_aSTAT.size() >= 2) {
        firstLine = ZBStringFormat::Format(m_TEXT_STATDESC, m_aSTAT[0].m_fValue, m_aSTAT[1].m_fValue);
    } else if (m_aSTAT.size() == 1) {
        firstLine = ZBStringFormat::Format(m_TEXT_STATDESC, m_aSTAT[0].m_fValue);
    } else {
        firstLine = m_TEXT_STATDESC;
    }

    const bool hasParallel = m_TEXT_STATDESC_PARALLEL != "none";
    if (QJGameOnOff::Instance().ParallelVuzezUzo() && hasParallel) {
        float fLevelBonus = 0.0f;
        int32_t nPMT = 0;
        for (const QJStatBonus& bonus : m_aSTAT) {
            if (bonus.m_Type == QJStatBonusType::ATK || bonus.m_Type == QJStatBonusType::CD) {
                // A percentage becomes a power of ten: ATK 900 is a factor of 10 and adds
                // log10(10) = 1. Adding logarithms multiplies the factors, so ATK 900 with CD 900
                // gives 2.00.
                fLevelBonus =
                    static_cast<float>(static_cast<double>(fLevelBonus) +
                                       std::log10(static_cast<double>(bonus.m_fValue) * 0.01 + 1.0));
            } else if (bonus.m_Type == QJStatBonusType::PLV) {
                // PLV is added unscaled: with ATK 900, a PLV of 2 makes 3.00.
                fLevelBonus += bonus.m_fValue;
            } else if (bonus.m_Type == QJStatBonusType::PMT) {
                // A cast of a value beyond an int (a broken cell) would be undefined: saturate.
                nPMT = ZBRound::TruncToInt32(static_cast<double>(bonus.m_fValue));
            }
        }
        return std::string(kBlue) + firstLine + "</color>\n" + kViolet +
               ZBStringFormat::Format(m_TEXT_STATDESC_PARALLEL, ZBNumberFormat::Format(fLevelBonus, "0.00"),
                                      nPMT) +
               "</color>";
    }
    // Blue marks a costume that has a party-mode text although the mode is off; orange marks one
    // without such a text.
    const char* tag = (!QJGameOnOff::Instance().ParallelVuzezUzo() && hasParallel) ? kBlue : kOrange;
    return std::string(tag) + firstLine + "</color>";
}

const QJDataTable_Costume::List& QJDataTable_Costume::GetCostumeTableDataByCharID(uint32_t uiCharID) const {
    // Static, so the returned reference stays valid after the call.
    static const List empty;
    auto it = m_dictCostumeTableDataByCharID.find(uiCharID);
    return it == m_dictCostumeTableDataByCharID.end() ? empty : it->second;
}

bool QJDataTable_Costume::OnParsed_Header() { return checkHeader(); }

bool QJDataTable_Costume::OnParsed_Data(int /*nRow*/) {
    // Slots this build does not offer are dropped before anything else is read.
    const uint32_t slot = getUInt32Value("COSTUME_SLOT_ID");
    // The limit is inclusive: with a last slot of 5, slot 5 is kept and slot 6 dropped. A dropped
    // row returns true just as a stored one does.
    if (slot > QJGameOnOff::Instance().LastSlotID_Costume()) return true;

    auto row = m_listCostumeTableData.Make(Texts());
    row->m_ID = getUInt32Value("ID");
    row->m_CHAR_ID = getUInt32Value("CHAR_ID");
    row->m_COSTUME_SLOT_ID = slot;
    row->m_PRICE = getUInt32Value("PRICE");
    row->m_TEXT_NAME = getTextView("TEXT_NAME");
    row->m_TEXT_DESC = getTextView("TEXT_DESC");
    row->m_aSTAT = getBonusStatArray<QJStatBonus>(getColumnData("STAT"));
    row->m_TEXT_STATDESC = getTextView("TEXT_STATDESC");
    row->m_TEXT_STATDESC_PARALLEL = getTextView("TEXT_STATDESC_PARALLEL");
    const uint32_t id = row->m_ID;
    const uint32_t charID = row->m_CHAR_ID;
    // Both containers get this same pointer to const, so neither can change the row under the
    // other.
    std::shared_ptr<const QJCostumeTableData> shared = row;
    m_listCostumeTableData.Add(shared, id);
    // The first row of a character creates its list here; appending keeps the file order.
    m_dictCostumeTableDataByCharID[charID].push_back(std::move(shared));
    return true;
}

bool QJDataTable_Costume::OnParsed_End() { return true; }
