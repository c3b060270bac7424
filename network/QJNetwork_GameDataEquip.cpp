/*
 * Turns equipment replies into a local picture of dolls, slots, collection bitmaps and party, and
 * derives multipliers from it. InitializeEquip clears that state, loads the dolls and then the
 * slots and bitmaps that refer to them, and recounts the stages before computing the multipliers.
 * Later replies enter through ChangeEquipData, while AddDoll, DeleteDoll, EvolveDoll and
 * PowerUpDoll edit single dolls and tell the game through QJNetworkHooks. The owned list, sorted
 * copy and slots share the same doll objects, so a change to a doll shows in all three. A worn
 * doll is recorded twice, in its slot and in its own EquippedCharacter, and both must agree for
 * its stats to count.
 */
#include "network/QJNetwork_GameDataEquip.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/Log.h"
#include "framework/ZBString.h"
#include "network/QJNetworkHooks.h"

QJNetwork_GameDataEquip* QJNetwork_GameDataEquip::Instance = nullptr;

namespace {

using Dict = QJNetwork_Reply::Dict;
using eDollStat = QJDataTable_Doll::eDollStat;

// The server grants at most five slots; anything far beyond is a broken reply, not a slot list.
constexpr int64_t kMaxSlotCount = 64;
// The special bitmap starts at this id, so 10001 is its bit 0. Id 10000 belongs to neither bitmap.
constexpr uint32_t kSpecialFirstID = 10001;
// Dolls worn by this character feed only the pigtail multiplier in CalcStoryModeStats, not the
// other four.
constexpr uint32_t kPigKingCharacter = 1101;

// Succeeds only if the whole text is a number that fits T: empty text, "12a" and overflow all
// fail. With "12a" the output already holds 12 when false is returned, so callers must not use it
// after a failure.
template <typename T>
bool parseDecimal(std::string_view text, T& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// A character that is not a hex digit reads as 0, so a damaged bitmap digit means four uncollected
// dolls.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

// std::to_chars gives the shortest text that reads back as the same double and ignores the locale,
// so logged multipliers keep a point as decimal mark.
std::string numberText(double d) {
    char buf[32];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, d);
    return ec == std::errc() ? std::string(buf, ptr) : std::string();
}

// Which bitmap and which bit index a table id uses; false for ids that no bitmap holds.
bool collectionBit(uint32_t uiDollID, bool& bSpecial, uint32_t& uiBit) {
    if (uiDollID >= 1 && uiDollID <= 9999) {
        bSpecial = false;
        uiBit = uiDollID - 1;
        return true;
    }
    if (uiDollID >= kSpecialFirstID) {
        bSpecial = true;
        uiBit = uiDollID - kSpecialFirstID;
        return true;
    }
    return false;
}

// Number of hex digits needed for n bits, rounded up: 5 ids give (5 + 3) / 4 = 2 digits.
size_t ceilQuarter(uint32_t n) { return (static_cast<size_t>(n) + 3) / 4; }

}  // namespace

QJNetwork_GameDataEquip::QJNetwork_GameDataEquip() { Instance = this; }

QJNetwork_GameDataEquip::~QJNetwork_GameDataEquip() {
    // Destroying an older instance must not clear the pointer when a newer one has already
    // replaced it.
    if (Instance == this) Instance = nullptr;
}

// The table is looked up on each call and the result can be null, so the code below checks it
// before reading rows or last ids.
const QJDataTable_Doll* QJNetwork_GameDataEquip::DollTable() const {
    return m_pDollTable != nullptr ? m_pDollTable : QJNetwork_GameDataDoll::DefaultTable();
}

// ---- The equipment reply ---------------------------------------------------------------------

void QJNetwork_GameDataEquip::InitializeEquip(const Dict& d) {
    m_listDolls.clear();
    m_listSortedDolls.clear();
    m_dictEquipSlot.clear();
    m_strCollection.clear();
    m_strCollection_s.clear();
    resetCollectionStages();
    // Starting party. A "party" key in the reply replaces only entries 1 to 3, so entries 0 and 4
    // keep these values until ChangePartyMember is called.
    m_aParty = {1, 1004, 2, 4, 1003};

    // The current price is handed over as the fallback value for each of the three slots.
    m_ulSlot3Price = QJNetwork_Reply::GetUInt64(d, "slot_3_price", m_ulSlot3Price);
    m_ulSlot4Price = QJNetwork_Reply::GetUInt64(d, "slot_4_price", m_ulSlot4Price);
    m_ulSlot5Price = QJNetwork_Reply::GetUInt64(d, "slot_5_price", m_ulSlot5Price);

    // The collection texts are still empty, so no doll counts as newly collected here.
    for (const Dict& entry : QJNetwork_Reply::GetList(d, "dolls")) {
        if (!entry.is_string()) {
            QJNetwork_Reply::LogErrorOnce(
                "dolls", "QJNetwork_GameDataEquip.InitializeEquip error : a doll is not text");
            continue;
        }
        const std::vector<std::string_view> parts =
            ZBString::SplitView(entry.get_ref<const std::string&>(), '_');
        uint64_t ulID = 0;
        uint32_t uiDollID = 0;
        uint32_t uiPower = 0;
        // An entry reads uniqueID_dollID_power, so "123_45_6" is doll 123 of table id 45 with
        // power 6. The two ids are required and a bad one drops the entry.
        if (parts.size() < 2 || !parseDecimal(parts[0], ulID) || !parseDecimal(parts[1], uiDollID)) {
            engine::Log::Error("QJNetwork_GameDataEquip.InitializeEquip error : doll parse error - " +
                               entry.get<std::string>());
            continue;
        }
        // Power is optional. The reset matters because a text such as "5x" fails to parse but has
        // already written 5 into uiPower.
        if (parts.size() >= 3 && !parseDecimal(parts[2], uiPower)) uiPower = 0;
        AddDoll(ulID, uiDollID, uiPower);
    }

    // Must follow the doll loop, because makeEquips looks up each worn id in m_listDolls and
    // leaves the slot empty if it is not there.
    applyEquip(QJNetwork_Reply::GetDict(d, "equip"));
    // Zero asks for a full recount, which needs the bitmaps that applyEquip has just stored.
    checkCollectionStage(0);
    CalcStoryModeStats();
}

// Works in two passes: first it empties the slots of every character named in the reply, then it
// fills them. If doll 7 moves from character 1 to 2, clearing character 1 after filling character
// 2 would mark the doll as unworn, so all clearing comes first.
void QJNetwork_GameDataEquip::ChangeEquipData(const Dict& d) {
    if (!d.is_object()) return;
    for (auto it = d.begin(); it != d.end(); ++it) {
        const std::string& key = it.key();
        if (key.rfind("c_", 0) != 0 && key.rfind("d_", 0) != 0) continue;
        uint32_t uiCharacterID = 0;
        if (!parseDecimal(std::string_view(key).substr(2), uiCharacterID)) continue;
        SlotList* slots = findSlots(uiCharacterID);
        if (slots == nullptr) continue;
        for (DollPtr& doll : *slots) {
            // The doll is told before the pointer is dropped, since it stays in m_listDolls and
            // would otherwise still claim a wearer.
            if (doll) doll->OnEquipped(0, 0);
            doll.reset();
        }
    }
    applyEquip(d);
    onDollStatsChanged();
    QJNetworkHooks::Get().GameMain_OnDollEquipChanged();
}

// Dispatches each key by its form: "c_1101" sets the slot count of character 1101 and "d_1101"
// names the dolls in them. For a new character the count must be reached before the dolls, because
// makeEquips refuses a character without slots. Other unknown keys are ignored.
void QJNetwork_GameDataEquip::applyEquip(const Dict& dictEquip) {
    for (auto it = dictEquip.begin(); it != dictEquip.end(); ++it) {
        const std::string& key = it.key();
        const Dict& value = it.value();
        const bool bSlots = key.rfind("c_", 0) == 0;
        if (bSlots || key.rfind("d_", 0) == 0) {
            uint32_t uiCharacterID = 0;
            if (!parseDecimal(std::string_view(key).substr(2), uiCharacterID)) {
                engine::Log::Error("QJNetwork_GameDataEquip.makeEquips error : bad character key - " + key);
                continue;
            }
            if (bSlots)
                makeSlots(uiCharacterID, value);
            else
                makeEquips(uiCharacterID, value);
        } else if (key == "collection" || key == "collection_s") {
            const bool bSpecial = key == "collection_s";
            std::string str;
            if (value.is_string()) {
                str = value.get<std::string>();
            } else if (!value.is_null()) {
                QJNetwork_Reply::LogErrorOnce(key,
                                              "QJNetwork_GameDataEquip error : [" + key + "] is not text");
            }
            const QJDataTable_Doll* table = DollTable();
            size_t len = 0;
            // The text is padded to cover the last table id: a last normal id of 10 needs 3
            // digits, a last special id of 10006 needs 2. The test against 10000 keeps the
            // unsigned subtraction from wrapping. Without a table the text is stored as received.
            if (table != nullptr) {
                len = bSpecial ? (table->GetLastID_special() > 10000
                                      ? ceilQuarter(table->GetLastID_special() - 10000)
                                      : 0)
                               : ceilQuarter(table->GetLastID_normal());
            }
            // Padding also turns an empty text into zeros, which matters because markCollected
            // refuses to write to an empty bitmap.
            if (str.size() < len) str.append(len - str.size(), '0');
            (bSpecial ? m_strCollection_s : m_strCollection) = std::move(str);
        } else if (key == "party") {
            if (!value.is_string()) continue;
            const std::vector<std::string_view> parts =
                ZBString::SplitView(value.get_ref<const std::string&>(), ' ');
            if (parts.size() < 3) continue;
            for (size_t i = 0; i < 3; ++i) {
                uint32_t ui = 0;
                // The three ids go to entries 1 to 3, so "2 4 7" leaves entry 0 alone. An
                // unreadable id becomes 0, and ids after the third are ignored.
                m_aParty[i + 1] = parseDecimal(parts[i], ui) ? ui : 0;
            }
        }
    }
}

void QJNetwork_GameDataEquip::makeSlots(uint32_t uiCharacterID, const Dict& value) {
    int64_t lCount = 0;
    // A value that is not a number leaves the character's existing slots as they were.
    if (!QJNetwork_Reply::AsInt64(value, lCount)) {
        engine::Log::Error("QJNetwork_GameDataEquip.makeEquips error : character_" +
                           std::to_string(uiCharacterID) + " slot count is not a number");
        return;
    }
    if (lCount < 0 || lCount > kMaxSlotCount) {
        engine::Log::Error("QJNetwork_GameDataEquip.makeEquips error : character_" +
                           std::to_string(uiCharacterID) + " slot count out of range - " +
                           std::to_string(lCount));
        // An out-of-range count is logged but still used after clamping: -1 gives no slots and 100
        // gives 64.
        lCount = std::clamp<int64_t>(lCount, 0, kMaxSlotCount);
    }
    SlotList* slots = findSlots(uiCharacterID);
    // New characters go to the end, which keeps the order in which the multipliers are taken.
    // Growing this vector can move the slot lists, so pointers from findSlots must not be kept
    // across it.
    if (slots == nullptr) {
        m_dictEquipSlot.emplace_back(uiCharacterID, SlotList());
        slots = &m_dictEquipSlot.back().second;
    }
    for (DollPtr& doll : *slots) {
        // A doll that already records another wearer is left alone, so resizing the old
        // character's slots does not undo its move.
        if (doll && doll->EquippedCharacter() == uiCharacterID) doll->OnEquipped(0, 0);
    }
    // All slots end up empty, even when the count is unchanged; the dolls return only through a
    // "d_" key.
    slots->assign(static_cast<size_t>(lCount), nullptr);
}

// Reads one unique id per slot, with 0 for an empty slot: "0_57_0" puts doll 57 in slot 1. Null or
// empty text changes nothing, and slots beyond the last id given are not touched.
void QJNetwork_GameDataEquip::makeEquips(uint32_t uiCharacterID, const Dict& value) {
    if (value.is_null()) return;
    if (!value.is_string()) {
        engine::Log::Error("QJNetwork_GameDataEquip.makeEquips error : character_" +
                           std::to_string(uiCharacterID) + " slot data is not text");
        return;
    }
    const std::string& str = value.get_ref<const std::string&>();
    if (str.empty()) return;
    SlotList* slots = findSlots(uiCharacterID);
    if (slots == nullptr) {
        engine::Log::Error("QJNetwork_GameDataEquip.makeEquips error : character_" +
                           std::to_string(uiCharacterID) + " has no slots");
        return;
    }
    const std::string strChar = std::to_string(uiCharacterID);
    const std::vector<std::string_view> ids = ZBString::SplitView(str, '_');
    for (size_t i = 0; i < ids.size(); ++i) {
        // Surplus ids are dropped, while the slots filled so far are kept.
        if (i >= slots->size()) {
            engine::Log::Error("QJNetwork_GameDataEquip.makeEquips error : character_" + strChar +
                               " slotdata length error");
            break;
        }
        DollPtr& slot = (*slots)[i];
        // Emptied before parsing, so an unreadable, zero or unknown id leaves the slot empty
        // rather than holding the previous doll.
        slot.reset();
        uint64_t ulID = 0;
        if (!parseDecimal(ids[i], ulID)) {
            engine::Log::Error("QJNetwork_GameDataEquip.makeEquips error : character_" + strChar +
                               " doll parse error - " + std::string(ids[i]));
            continue;
        }
        if (ulID == 0) continue;
        auto it = std::find_if(m_listDolls.begin(), m_listDolls.end(),
                               [&](const DollPtr& d) { return d->ID() == ulID; });
        if (it == m_listDolls.end()) {
            engine::Log::Error("QJNetwork_GameDataEquip.makeEquips error : character_" + strChar +
                               " doll not found - " + std::to_string(ulID));
            continue;
        }
        slot = *it;
        // Completes the pair of slot and wearer; the stat sums skip a doll whose EquippedCharacter
        // is 0 even if it sits in a slot.
        slot->OnEquipped(uiCharacterID, static_cast<uint32_t>(i));
    }
}

QJNetwork_GameDataEquip::SlotList* QJNetwork_GameDataEquip::findSlots(uint32_t uiCharacterID) {
    for (auto& [id, slots] : m_dictEquipSlot) {
        if (id == uiCharacterID) return &slots;
    }
    return nullptr;
}

const QJNetwork_GameDataEquip::SlotList* QJNetwork_GameDataEquip::FindSlots(uint32_t uiCharacterID) const {
    for (const auto& [id, slots] : m_dictEquipSlot) {
        if (id == uiCharacterID) return &slots;
    }
    return nullptr;
}

// ---- Collection ------------------------------------------------------------------------------

void QJNetwork_GameDataEquip::resetCollectionStages() {
    const QJDataTable_Doll* table = DollTable();
    // Without a table the previous stage count stays, which is 11 at first.
    if (table != nullptr) m_uiMaxCollectionStage = table->GetMaxCollectionStage();
    m_uiCompletedCollectionStage = 0;
    // Each stage needs 20 dolls except the last, which needs 9. The empty check below is needed
    // because back() on an empty vector is undefined.
    m_aCollectionMax.assign(m_uiMaxCollectionStage, 20);
    m_aCollectionCur.assign(m_uiMaxCollectionStage, 0);
    if (!m_aCollectionMax.empty()) m_aCollectionMax.back() = 9;
    m_dStoryCollectionATK = 1.0;
}

// With 0 all stages are recounted from the bitmaps; with an id that one doll is added to the
// current counts. Pass an id only right after markCollected returned true for it, or the doll is
// counted twice.
void QJNetwork_GameDataEquip::checkCollectionStage(uint32_t uiNewDollID) {
    m_dStoryCollectionATK = 1.0;
    const QJDataTable_Doll* table = DollTable();
    const uint32_t uiStages = static_cast<uint32_t>(m_aCollectionCur.size());
    // Normal dolls count toward the stage in their table row, special ones toward the last stage.
    // With 11 stages, m_COSTUME_SLOT_ID 1 to 10 map to indexes 0 to 9, index 10 is left to special
    // dolls, and a row with 0 or 11 is not counted.
    auto count = [&](uint32_t uiDollID) {
        if (uiStages == 0) return;
        uint32_t uiStage = uiStages - 1;
        if (uiDollID <= 9999) {
            const QJDataTable_Doll::QJDollTableData* row =
                table != nullptr ? table->GetDollTableData(uiDollID) : nullptr;
            if (row == nullptr || row->m_COSTUME_SLOT_ID == 0 || row->m_COSTUME_SLOT_ID - 1 >= uiStages - 1)
                return;
            uiStage = row->m_COSTUME_SLOT_ID - 1;
        }
        // Capped, so the current count never passes the stage's maximum.
        if (m_aCollectionCur[uiStage] < m_aCollectionMax[uiStage]) ++m_aCollectionCur[uiStage];
    };
    if (uiNewDollID != 0) {
        count(uiNewDollID);
    } else {
        std::fill(m_aCollectionCur.begin(), m_aCollectionCur.end(), 0);
        if (table != nullptr) {
            // The recount walks table rows rather than bits, so a set bit without a row adds
            // nothing.
            for (const auto& row : table->ListDollTableData()) {
                if (HaveCollection(row->m_ID)) count(row->m_ID);
            }
        }
    }
    // Completed stages need not be consecutive. Each one multiplies the attack by 4, so three of
    // them give 64.
    m_uiCompletedCollectionStage = 0;
    for (uint32_t i = 0; i < uiStages; ++i) {
        if (m_aCollectionCur[i] >= m_aCollectionMax[i]) {
            ++m_uiCompletedCollectionStage;
            m_dStoryCollectionATK *= 4.0;
        }
    }
}

// Each hex digit holds four ids, lowest bit first, starting at the left of the text. Id 6 is bit
// 5, so digit index 1 is tested with mask 2. Ids past the end of the text count as not collected.
bool QJNetwork_GameDataEquip::HaveCollection(uint32_t uiDollID) const {
    bool bSpecial = false;
    uint32_t uiBit = 0;
    if (!collectionBit(uiDollID, bSpecial, uiBit)) return false;
    const std::string& str = bSpecial ? m_strCollection_s : m_strCollection;
    const size_t idx = uiBit / 4;
    if (idx >= str.size()) return false;
    return (hexValue(str[idx]) & (1 << (uiBit % 4))) != 0;
}

bool QJNetwork_GameDataEquip::markCollected(uint32_t uiDollID) {
    bool bSpecial = false;
    uint32_t uiBit = 0;
    if (!collectionBit(uiDollID, bSpecial, uiBit)) return false;
    std::string& str = bSpecial ? m_strCollection_s : m_strCollection;
    // While InitializeEquip loads its dolls the bitmaps are empty, and this return keeps them from
    // being taken for new finds.
    if (str.empty()) return false;
    const size_t idx = uiBit / 4;
    if (idx >= str.size()) str.append(idx + 1 - str.size(), '0');
    const int nDigit = hexValue(str[idx]);
    const int nMask = 1 << (uiBit % 4);
    if ((nDigit & nMask) != 0) return false;
    // Sets the bit and writes the digit back in lower case: marking id 6 in "00" gives "02".
    str[idx] = "0123456789abcdef"[nDigit | nMask];
    return true;
}

// Stage indexes are zero-based; one outside the range is reported as not completed.
bool QJNetwork_GameDataEquip::IsCollectionStageCompleted(int nStage) const {
    if (nStage < 0 || static_cast<size_t>(nStage) >= m_aCollectionCur.size()) return false;
    return m_aCollectionCur[static_cast<size_t>(nStage)] >= m_aCollectionMax[static_cast<size_t>(nStage)];
}

uint32_t QJNetwork_GameDataEquip::GetCollectionStage_Max(int nStage) const {
    if (nStage < 0 || static_cast<size_t>(nStage) >= m_aCollectionMax.size()) return 0;
    return m_aCollectionMax[static_cast<size_t>(nStage)];
}

uint32_t QJNetwork_GameDataEquip::GetCollectionStage_Cur(int nStage) const {
    if (nStage < 0 || static_cast<size_t>(nStage) >= m_aCollectionCur.size()) return 0;
    return m_aCollectionCur[static_cast<size_t>(nStage)];
}

// ---- Inventory -------------------------------------------------------------------------------

void QJNetwork_GameDataEquip::AddDoll(uint64_t ulID, uint32_t uiDollID, uint32_t uiPower) {
    m_listDolls.push_back(std::make_shared<QJNetwork_GameDataDoll>(ulID, uiDollID, uiPower, DollTable()));
    QJNetworkHooks& hooks = QJNetworkHooks::Get();
    // Only a first-time table id changes the collection multiplier. The doll is not put in a slot
    // here, so the worn-doll multipliers need no new calculation.
    if (markCollected(uiDollID)) {
        checkCollectionStage(uiDollID);
        hooks.PlayerState_CalcAllCharactersAttackDamages();
        hooks.Menu_SetTextAP();
        hooks.Menu_OnSkillStatChanged();
        hooks.Menu_OnStageDistChanged();
    }
    hooks.GameMain_OnDollEquipChanged();
}

// Removes the doll from every list and slot but leaves its collection bit set, so stages it helped
// complete stay completed.
void QJNetwork_GameDataEquip::DeleteDoll(uint64_t ulID) {
    auto it = std::find_if(m_listDolls.begin(), m_listDolls.end(),
                           [&](const DollPtr& d) { return d->ID() == ulID; });
    if (it == m_listDolls.end()) {
        QJNetworkHooks::Get().GameMain_OnDollEquipChanged();
        return;
    }
    // This copy keeps the doll alive and comparable after erase invalidates the iterator; the
    // sorted list and the slots are searched for it below.
    const DollPtr doll = *it;
    m_listDolls.erase(it);
    std::erase(m_listSortedDolls, doll);
    // A sold or consumed doll that was still worn leaves its slot too, or it would keep counting.
    bool bWorn = false;
    for (auto& [id, slots] : m_dictEquipSlot) {
        for (DollPtr& slot : slots) {
            if (slot == doll) {
                slot.reset();
                bWorn = true;
            }
        }
    }
    doll->OnEquipped(0, 0);
    // An unworn doll adds nothing to the multipliers, so they are recomputed only if a slot was
    // emptied.
    if (bWorn) onDollStatsChanged();
    QJNetworkHooks::Get().GameMain_OnDollEquipChanged();
}

void QJNetwork_GameDataEquip::EvolveDoll(uint64_t ulID, uint32_t uiNewDollID) {
    QJNetwork_GameDataDoll* doll = FindDoll(ulID);
    if (doll == nullptr) {
        engine::Log::Error("QJNetwork_GameDataEquip.EvolveDoll error : doll not found - " +
                           std::to_string(ulID));
        return;
    }
    // The doll keeps its unique id and its slot, since the slot shares this object. The bit of its
    // former table id stays set.
    doll->OnEvolved(uiNewDollID);
    // Done before onDollStatsChanged so that its hooks run with the new collection multiplier in
    // place.
    if (markCollected(uiNewDollID)) checkCollectionStage(uiNewDollID);
    onDollStatsChanged();
    QJNetworkHooks::Get().GameMain_OnDollEquipChanged();
}

void QJNetwork_GameDataEquip::PowerUpDoll(uint64_t ulID) {
    QJNetwork_GameDataDoll* doll = FindDoll(ulID);
    if (doll == nullptr) {
        engine::Log::Error("QJNetwork_GameDataEquip.PowerUpDoll error : doll not found - " +
                           std::to_string(ulID));
        return;
    }
    // Changes the shared object in place, so slots and sorted copy need no update.
    doll->OnPowerUp();
    onDollStatsChanged();
    QJNetworkHooks::Get().GameMain_OnDollEquipChanged();
}

void QJNetwork_GameDataEquip::onDollStatsChanged() {
    // The multipliers must be recomputed before the hooks run, or attack figures and menus would
    // be refreshed from old values.
    CalcStoryModeStats();
    QJNetworkHooks& hooks = QJNetworkHooks::Get();
    hooks.PlayerState_CalcAllCharactersAttackDamages();
    hooks.Menu_SetTextAP();
    hooks.Menu_OnSkillStatChanged();
    hooks.Menu_OnStageDistChanged();
    hooks.Menu_OnRealtyUi_CurrentSeasonChanged();
}

// The returned pointer does not own the doll, so do not keep it past DeleteDoll or
// InitializeEquip. Null means the id is not owned.
QJNetwork_GameDataDoll* QJNetwork_GameDataEquip::FindDoll(uint64_t ulID) const {
    for (const DollPtr& doll : m_listDolls) {
        if (doll->ID() == ulID) return doll.get();
    }
    return nullptr;
}

std::vector<QJNetwork_GameDataDoll*> QJNetwork_GameDataEquip::FindUnequippedDollsByDollID(
    uint32_t uiDollID) const {
    std::vector<QJNetwork_GameDataDoll*> list;
    for (const DollPtr& doll : m_listDolls) {
        if (doll->DollID() == uiDollID && doll->EquippedCharacter() == 0) list.push_back(doll.get());
    }
    return list;
}

// Sorts a copy and leaves the owned list in its order. The copy is a snapshot: a doll added later
// is missing from it until the next call.
void QJNetwork_GameDataEquip::SortDolls(int nSortType) {
    m_listSortedDolls = m_listDolls;
    using Row = QJNetwork_GameDataDoll::TableRow;
    // Each order is a key compared element by element and ending on the unique id, so it is total.
    // A row without stats of the list counts as stat type none.
    auto type = [](const std::vector<QJDataTable_Doll::cSTAT>& list, size_t i) {
        return i < list.size() ? static_cast<int32_t>(list[i].m_Type) : 0;
    };
    auto rowKey = [](const QJNetwork_GameDataDoll& d) {
        const Row* row = d.TableData();
        // A doll without a table row gets the largest key and sorts after the known equipment
        // types.
        return std::make_tuple(row != nullptr ? static_cast<int32_t>(row->m_EQUIPTYPE) : INT32_MAX);
    };
    auto tail = [](const QJNetwork_GameDataDoll& d) {
        const Row* row = d.TableData();
        const uint32_t uiGrade = row != nullptr ? row->m_GRADE : 0;
        // Grade and power descending, table id and unique id ascending.
        return std::make_tuple(UINT32_MAX - uiGrade, UINT32_MAX - d.Power(), d.DollID(), d.ID());
    };
    if (nSortType == 0) {
        std::stable_sort(m_listSortedDolls.begin(), m_listSortedDolls.end(),
                         [](const DollPtr& a, const DollPtr& b) { return a->ID() < b->ID(); });
    } else if (nSortType == 1) {
        auto key = [&](const QJNetwork_GameDataDoll& d) {
            const Row* row = d.TableData();
            const int32_t nStat = row != nullptr ? type(row->m_aSTAT_STORY, 0) : 0;
            return std::tuple_cat(rowKey(d), std::make_tuple(nStat), tail(d));
        };
        std::stable_sort(m_listSortedDolls.begin(), m_listSortedDolls.end(),
                         [&](const DollPtr& a, const DollPtr& b) { return key(*a) < key(*b); });
    } else if (nSortType == 2) {
        auto key = [&](const QJNetwork_GameDataDoll& d) {
            const Row* row = d.TableData();
            static const std::vector<QJDataTable_Doll::cSTAT> kNone;
            const auto& list = row != nullptr ? row->m_aSTAT_PARALLEL : kNone;
            const int32_t nSecond = list.size() > 1 ? type(list, 1) : 0;
            // The number of stats is compared before the second type, so with equal first stats a
            // one-stat doll comes before a two-stat one.
            return std::tuple_cat(rowKey(d), std::make_tuple(type(list, 0), list.size(), nSecond), tail(d));
        };
        std::stable_sort(m_listSortedDolls.begin(), m_listSortedDolls.end(),
                         [&](const DollPtr& a, const DollPtr& b) { return key(*a) < key(*b); });
    }
}

// ---- Party, slots, stats ---------------------------------------------------------------------

void QJNetwork_GameDataEquip::ChangePartyMember(int nIdx, uint32_t uiID) {
    if (nIdx < 0 || static_cast<size_t>(nIdx) >= m_aParty.size()) {
        engine::Log::Error("QJNetwork_GameDataEquip.ChangePartyMember error : index " + std::to_string(nIdx));
        return;
    }
    m_aParty[static_cast<size_t>(nIdx)] = uiID;
}

// Matches the form that applyEquip reads from the "party" key; the starting party gives "1004 2
// 4".
std::string QJNetwork_GameDataEquip::GetPartyChangedString() const {
    return std::to_string(m_aParty[1]) + " " + std::to_string(m_aParty[2]) + " " +
           std::to_string(m_aParty[3]);
}

uint64_t QJNetwork_GameDataEquip::GetDedudavudoForAddSlot(int nSlotIdx) const {
    // Slot indexes are zero-based, so index 2 is the third slot.
    switch (nSlotIdx) {
        case 2:
            return m_ulSlot3Price;
        case 3:
            return m_ulSlot4Price;
        case 4:
            return m_ulSlot5Price;
        default:
            return 0;
    }
}

QJNetwork_GameDataEquip::stParallelStatData QJNetwork_GameDataEquip::GetParallelStats(
    uint32_t uiCharacterID) const {
    stParallelStatData data;
    const SlotList* slots = FindSlots(uiCharacterID);
    if (slots == nullptr) return data;
    for (const DollPtr& doll : *slots) {
        if (!doll || doll->EquippedCharacter() == 0 || doll->TableData() == nullptr) continue;
        const auto& list = doll->TableData()->m_aSTAT_PARALLEL;
        for (size_t i = 0; i < list.size(); ++i) {
            // The same index picks the stat's type in the row and its value on the doll, so the
            // two must stay in step.
            const uint32_t v = doll->GetStat_Parallel(static_cast<int>(i));
            switch (list[i].m_Type) {
                case eDollStat::P_HP:
                    data.uiHp += v;
                    break;
                case eDollStat::P_ATK:
                    data.uiAtk += v;
                    break;
                case eDollStat::P_DEF:
                    data.uiDef += v;
                    break;
                case eDollStat::P_HPSTEAL:
                    data.uiHPSteal += v;
                    break;
                case eDollStat::P_HPREGEN:
                    data.uiHPRegen += v;
                    break;
                case eDollStat::P_LEVEL:
                    data.uiLevel += v;
                    break;
                default:
                    break;
            }
        }
    }
    return data;
}

void QJNetwork_GameDataEquip::CalcStoryModeStats() {
    // The products start from 1 on every call, so values given through the setters are overwritten
    // here.
    m_dStoryATK = 1.0;
    m_dStoryCD = 1.0;
    m_dStoryOrb = 1.0;
    m_dStoryGold = 1.0;
    m_dStoryPigtail = 1.0;
    for (const auto& [uiCharacterID, slots] : m_dictEquipSlot) {
        for (const DollPtr& doll : slots) {
            if (!doll || doll->EquippedCharacter() == 0 || doll->TableData() == nullptr) continue;
            const QJNetwork_GameDataDoll::TableRow& row = *doll->TableData();
            if (uiCharacterID == kPigKingCharacter) {
                if (!row.m_aSTAT_TIMESLIP.empty()) m_dStoryPigtail *= 1.0 + 0.01 * doll->GetStat_TimeSlip();
                continue;
            }
            for (size_t i = 0; i < row.m_aSTAT_STORY.size(); ++i) {
                // Stat values are percentages that multiply rather than add: 25 and 10 on the same
                // type give 1.25 * 1.1 = 1.375.
                const double f = 1.0 + 0.01 * doll->GetStat_Story(static_cast<int>(i));
                switch (row.m_aSTAT_STORY[i].m_Type) {
                    case eDollStat::orb:
                        m_dStoryOrb *= f;
                        break;
                    case eDollStat::ATK:
                        m_dStoryATK *= f;
                        break;
                    case eDollStat::CD:
                        m_dStoryCD *= f;
                        break;
                    case eDollStat::gold:
                        m_dStoryGold *= f;
                        break;
                    default:
                        break;
                }
            }
        }
    }
    engine::Log::Info("StoryATK = " + numberText(m_dStoryATK));
    engine::Log::Info("StoryCD = " + numberText(m_dStoryCD));
    engine::Log::Info("StoryOrb = " + numberText(m_dStoryOrb));
    engine::Log::Info("StoryGold = " + numberText(m_dStoryGold));
    engine::Log::Info("StoryPigtail = " + numberText(m_dStoryPigtail));
}
