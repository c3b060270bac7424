/*
 * Runs the side modes: it switches between the stage list, the fade and the battle, prepares the
 * fighters and turns a raid attack's reply into the record the raid show plays. m_eCurrentMode
 * steers nearly everything: OnGameStart sets Fade, the end of the fade sets Play and starts the
 * battle, and OnGameEnd fades back to StageList. Delayed callbacks check the mode again, because
 * it may have changed while they waited, and hold a life token in case the manager is gone.
 * m_listPlayer borrows its fighters from QJGameData, so stage and raid work on the same records.
 */
#include "modes/stages/QJParallelVuzezuzoManager.h"

#include <array>
#include <cstdio>

#include "app/QJCommonUI.h"
#include "app/QJGameMain.h"
#include "app/QJSoundManager.h"
#include "battle/QJBattleHooks.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Calc.h"
#include "gamedata/QJGameData_CharacterParallelPlayer.h"
#include "modes/stages/QJParallelVuzezuzoUI_Common.h"
#include "modes/stages/QJParallelVuzezuzoUI_StageList.h"
#include "modes/stages/QJParallelVuzezuzo_BattleUI.h"
#include "modes/stages/QJParallelVuzezuzo_GameMain.h"
#include "modes/stages/QJZPartyUI.h"
#include "modes/stages/QJZPartyUI_Panes.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_GameDataEquip.h"
#include "network/QJNetwork_Reply.h"
#include "tables/QJDataTableManager.h"
#include "ui/menu/QJBattleNotifyUI.h"
#include "ui/menu/QJBattleParallelCommonUI.h"

ENGINE_REGISTER_COMPONENT(QJParallelVuzezuzoManager);

namespace {

using R = QJNetwork_Reply;
using Manager = QJParallelVuzezuzoManager;
using Mode = Manager::eParallelVuzezuzoMode;

// Fighters from 1100 on (the king and his pig) wear no costume of the raid text.
constexpr uint32_t kFirstUncostumedID = 1100;
constexpr uint32_t kPetRaid = 3005;
constexpr uint32_t kPetMyRaid = 3006;
constexpr size_t kMaxOtherUsers = 3;
constexpr float kFadeSeconds = 0.5f;
constexpr int kMusicLobby = 2;
constexpr int kMusicBattle = 3;
const engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

// Builds "id_value" pairs separated by spaces, the value being the current HP or the level.
// Fighters 1 and 2 at levels 12.5 and 3 give "1_12.50 2_3.00". Null entries leave no gap.
std::string joinPieces(const std::vector<QJGameData_CharacterParallelPlayer*>& list, bool bHP) {
    std::string out;
    for (const QJGameData_CharacterParallelPlayer* p : list) {
        if (p == nullptr) continue;
        if (!out.empty()) out += ' ';
        out += std::to_string(p->GetID());
        out += '_';
        if (bHP) {
            out += p->GetHP_Current().ToString("0.00");
        } else {
            char buf[48];
            std::snprintf(buf, sizeof buf, "%.2f", p->GetParallelLevel());
            out += buf;
        }
    }
    return out;
}

// A piece of a costume text that does not parse gives 0.
uint32_t parsePiece(const std::string& s) {
    // At most ten digits and nothing else reach stoull, so it can neither throw nor overflow 64
    // bits. A number past 32 bits, such as 4294967296, still ends as 0.
    if (s.empty() || s.size() > 10 || s.find_first_not_of("0123456789") != std::string::npos) return 0;
    const unsigned long long v = std::stoull(s);
    return v > 0xFFFFFFFFull ? 0 : static_cast<uint32_t>(v);
}

}  // namespace

// --- the raid attack record ----------------------------------------------------------------

uint32_t Manager::cRaidPlayingData::cRaidOtherUser::GetCostume(uint32_t uiCharacterID) const {
    // Maps an id to its place in the costume text: 1..9 to 0..8, 1001..1004 to 9..12 (1001 - 992 =
    // 9), then the two pets at 13 and 14. GetRaidCostumeString must write its pieces in this same
    // order. An unlisted id or a text that is too short gives 0.
    size_t index = 0;
    if (uiCharacterID >= 1 && uiCharacterID <= 9)
        index = uiCharacterID - 1;
    else if (uiCharacterID >= 1001 && uiCharacterID <= 1004)
        index = uiCharacterID - 992;
    else if (uiCharacterID == kPetRaid)
        index = 13;
    else if (uiCharacterID == kPetMyRaid)
        index = 14;
    else
        return 0;
    return index < m_aCostume.size() ? m_aCostume[index] : 0;
}

void Manager::cRaidPlayingData::Clear() {
    m_RaidBigType = eRaidType::RaidBig;
    m_lRaidID = 0;
    m_uiStageID = 0;
    m_uiMonsterID = 0;
    m_lLevel = 0;
    m_strName.clear();
    // Not 0, so that a record that has not been filled still has a usable divisor for HP shares.
    m_lMaxHP = 100;
    m_lPlayCount = 0;
    m_lTotalDamage = 0;
    m_fTotalDamagePercent = 0.0f;
    m_lDamage = 0;
    m_lNewHP = 0;
    m_nDollCount = 0;
    m_bIsDead = false;
    m_bIsMyRaidSmall = false;
    m_aOtherUser.clear();
    m_lAddedGem = 0;
    m_lTotalGem = 0;
    m_bHaveTotalGem = false;
    m_bHaveTotalRaidToken = false;
}

// Starts from the raid's row as it was known before the attack, then lets the reply's fields
// override it. A field missing from the reply keeps the row's value or the cleared default.
void Manager::cRaidPlayingData::Fill(eRaidType type, const stAttackedRaid& row, const Dict& reply,
                                     bool bIsMyRaidSmall, engine::Random& random) {
    Clear();
    m_RaidBigType = type;
    // Holds only for a small raid, whatever the caller passes; the show uses it to decide whether
    // the second raid pet joins.
    m_bIsMyRaidSmall = type == eRaidType::RaidSmall && bIsMyRaidSmall;
    m_lRaidID = row.lRaidID;
    m_uiStageID = row.uiBGID;
    m_uiMonsterID = row.uiMonsterID;
    m_lLevel = row.lLevel;
    m_strName = row.strName;
    m_lMaxHP = row.lMaxHP;
    m_lNewHP = row.lCurrentHP;
    if (R::Has(reply, "damage")) m_lDamage = R::GetInt64(reply, "damage");
    // The row's count and damage predate this attack, so both are brought up to date here. The
    // damage must have been read by now: 300 before plus 200 now against a maximum of 1000 shows
    // as 50 percent.
    m_lPlayCount = row.lMyTotalPlayedCount + 1;
    m_lTotalDamage = row.lMyTotalDamage + m_lDamage;
    // Float division, as shown: a zero maximum gives an infinite or undefined share, which the
    // show converts through the saturating casts.
    m_fTotalDamagePercent = static_cast<float>(m_lTotalDamage) / static_cast<float>(m_lMaxHP) * 100.0f;
    // Replaces the HP taken from the row above; without the field the boss keeps the HP it had
    // there.
    if (R::Has(reply, "newHP")) m_lNewHP = R::GetInt64(reply, "newHP");
    if (R::Has(reply, "dollCount")) m_nDollCount = R::GetInt32(reply, "dollCount");
    if (R::Has(reply, "isDead")) m_bIsDead = R::GetBool(reply, "isDead");
    if (type == eRaidType::RaidBig) {
        if (R::Has(reply, "addedGem")) m_lAddedGem = R::GetInt64(reply, "addedGem");
        if (R::Has(reply, "totalGem")) {
            m_lTotalGem = R::GetInt64(reply, "totalGem");
            // The flag tells a total of 0 sent by the server from no total at all.
            m_bHaveTotalGem = true;
        }
        if (R::Has(reply, "addedRaidToken")) m_lAddedRaidToken = R::GetInt64(reply, "addedRaidToken");
        if (R::Has(reply, "totalRaidToken")) {
            m_lTotalRaidToken = R::GetInt64(reply, "totalRaidToken");
            m_bHaveTotalRaidToken = true;
        }
    }
    const Dict* users = R::FindList(reply, "otherUsers");
    if (users == nullptr) return;
    // Swapping entries keeps 1, 2 and 3 in the array exactly once each, so no two users can land
    // on the same team, whatever the random numbers are.
    std::array<int32_t, 3> teams = {1, 2, 3};
    for (size_t i = 0; i < teams.size(); ++i)
        std::swap(teams[i], teams[static_cast<size_t>(random.Range(0, 3))]);
    for (const Dict& u : *users) {
        // Also keeps the index into teams below within its three entries.
        if (m_aOtherUser.size() >= kMaxOtherUsers) break;
        cRaidOtherUser other;
        if (!u.is_object()) {
            // A malformed entry is logged but still takes a place and a team, with no name, dolls
            // or costumes.
            R::LogErrorOnce("otherUsers", "cRaidPlayingData error : an other user is not a dictionary");
        } else {
            other.m_strNickName = R::GetString(u, "nickname");
            // The costume text is read only when the doll count is present as well.
            if (R::Has(u, "doll_count")) {
                other.m_nDollCount = R::GetInt32(u, "doll_count");
                const std::string costume = R::GetString(u, "costume_data");
                size_t pos = 0;
                // Splits at each underscore and keeps empty pieces as 0, so later pieces do not
                // move: "3__12" gives 3, 0, 12. The test allows pos to equal the size, so a
                // trailing underscore yields a last 0. An empty text gives no pieces.
                while (!costume.empty() && pos <= costume.size()) {
                    const size_t next = costume.find('_', pos);
                    other.m_aCostume.push_back(
                        parsePiece(costume.substr(pos, next == std::string::npos ? next : next - pos)));
                    if (next == std::string::npos) break;
                    pos = next + 1;
                }
            }
        }
        // Uses the number of users stored so far as the index, so it must come before the
        // push_back.
        other.m_nTeam = teams[m_aOtherUser.size()];
        m_aOtherUser.push_back(std::move(other));
    }
}

// --- the manager ---------------------------------------------------------------------------

void Manager::Bind(engine::Binder<QJParallelVuzezuzoManager>& b) {
    b.Field("m_UI_Common", &Manager::m_UI_Common);
    b.Field("m_GO_GameParallelVuzezuzo", &Manager::m_GO_GameParallelVuzezuzo);
    b.Field("m_GameMain", &Manager::m_GameMain);
}

void Manager::Awake() {
    if (Instance != nullptr && Instance != this) {
        // One controller: a second one removes itself.
        GetObject()->GetWorld()->Destroy(GetObject());
        return;
    }
    // Not reached by a duplicate, so Instance keeps pointing at the first controller, and Update
    // ignores the other one.
    Instance = this;
}

void Manager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// Sets up the battle and the raid show, then switches everything off; StartParallelVuzezuzoMode
// switches it on again.
void Manager::InitializeManager() {
    m_eCurrentMode = Mode::StageList;
    m_uiCurrentStage = 1;
    if (QJParallelVuzezuzo_GameMain* battle = m_GameMain.Get()) battle->Initialize();
    if (engine::Object* o = m_GO_GameParallelVuzezuzo.Get()) o->SetActive(false);
    initializeRaidShow();
    GetObject()->SetActive(false);
}

void Manager::StartParallelVuzezuzoMode() {
    m_eCurrentMode = Mode::StageList;
    QJSoundManager::Instance().PlayBGM(kMusicLobby);
    GetObject()->SetActive(true);
    // The toasts go to their lower place, under the lobby's top bar.
    if (QJBattleNotifyUI* notify = QJBattleNotifyUI::Instance) notify->ChangeNotifyPosition(false);
    if (QJParallelVuzezuzoUI_Common* lobby = m_UI_Common.Get()) {
        lobby->GetObject()->SetActive(true);
        // The settings, travel-point panel and the windows they open stay usable over the lobby,
        // the battles' overlays and the lobby's fade (a canvas of its own, topmost of the modes).
        if (QJBattleParallelCommonUI* shared = QJBattleParallelCommonUI::Instance) {
            const engine::Image* fade = lobby->m_Image_Fade.Get();
            // Without a fade image the lobby's own canvas is the reference.
            shared->DrawAbove(
                engine::UiSystem::CanvasOf(fade != nullptr ? fade->GetObject() : lobby->GetObject()));
        }
        lobby->StartUI();
    }
    // Ends a battle that may still be initialised, so the mode opens on the stage list with the
    // battle object off.
    endStageBattle();
}

void Manager::EndParallelVuzezuzoMode() {
    if (QJParallelVuzezuzoUI_Common* lobby = m_UI_Common.Get()) {
        lobby->EndUI();
        lobby->GetObject()->SetActive(false);
    }
    // Undoes the DrawAbove made on entry.
    if (QJBattleParallelCommonUI* shared = QJBattleParallelCommonUI::Instance) shared->DrawAbove(nullptr);
    m_eCurrentMode = Mode::StageList;
    endStageBattle();
    m_listPlayer.clear();
    GetObject()->SetActive(false);
}

// In a battle this asks before giving up, and only while the HUD reports Playing, so it does
// nothing on the result screen. During the fade it does nothing either. On the stage list it
// leaves the side modes.
void Manager::OnBackButtonPressed() {
    if (m_eCurrentMode == Mode::Play) {
        if (!isStagePlaying()) return;
        QJCommonUI* common = QJCommonUI::Instance;
        const QJDataTableManager* t = QJDataTableManager::Instance();
        if (common == nullptr || t == nullptr) return;
        const auto life = GetObject()->LifeToken();
        common->ShowMessageBox(
            t->GetText("pdd_giveup_title"), t->GetText("pdd_giveup_msg"),
            [this, life] {
                // The box may be answered after the manager is destroyed, hence the token;
                // onForceQuitGame also checks that the battle mode still holds.
                if (!life.expired()) onForceQuitGame();
            },
            nullptr);
        return;
    }
    if (m_eCurrentMode != Mode::StageList) return;
    // The party the player picked goes to the server first; the side modes end on its answer.
    QJParallelVuzezuzoUI_Common* lobby = m_UI_Common.Get();
    QJZPartyUI_PDD* pane =
        lobby != nullptr && lobby->m_PartyUI ? lobby->m_PartyUI.Get()->m_PDDParty.Get() : nullptr;
    // A true result means there is a party change to send, so leaving waits for the server;
    // otherwise the modes end at once.
    if (pane != nullptr && pane->ChangePartyMemberToNetworkData()) {
        pane->SendPacketChangePartyForEndParallelVuzezuzo();
        return;
    }
    if (QJGameMain* g = QJGameMain::Instance) g->EndParallelVuzezuzo();
}

void Manager::OnServerDateChanged() {
    // A running battle is left alone; only the list and the fade are closed.
    if (m_eCurrentMode != Mode::StageList && m_eCurrentMode != Mode::Fade) return;
    // A start that was fading into its battle is dropped with the side modes.
    m_eCurrentMode = Mode::StageList;
    QJParallelVuzezuzoUI_Common* lobby = m_UI_Common.Get();
    if (QJZPartyUI_PDD* pane =
            lobby != nullptr && lobby->m_PartyUI ? lobby->m_PartyUI.Get()->m_PDDParty.Get() : nullptr)
        pane->RestoreOldPartyMember();
    if (QJGameMain* g = QJGameMain::Instance) g->EndParallelVuzezuzo();
}

void Manager::onForceQuitGame() {
    if (m_eCurrentMode != Mode::Play) return;
    endStageByUser();
}

void Manager::OnDollEquipChanged() {
    // The party panel shows only on the stage list; a battle's own party is fixed at its start.
    if (m_eCurrentMode != Mode::StageList) return;
    if (QJParallelVuzezuzoUI_Common* lobby = m_UI_Common.Get()) lobby->OnDollEquipChanged();
}

engine::PictureAsset Manager::GetFaceSprite(uint32_t uiID) {
    const QJGameData* gd = QJGameData::Instance;
    const QJGameData_CharacterParallelPlayer* p =
        gd != nullptr ? gd->GetParallelPlayerGameData(uiID) : nullptr;
    if (p == nullptr) return {};
    // The picture follows the costume the fighter wears now. An unknown id has already returned an
    // empty picture.
    return QJBattleHooks::Get().FindFaceSprite(p->GetFaceID(), p->GetCurrentCostumeSlotID());
}

void Manager::OnGameStart(uint64_t ulStartedCheckID) {
    // Set before the fade begins: it makes the back button idle, and the callback starts the
    // battle only if it still finds this mode.
    m_eCurrentMode = Mode::Fade;
    m_ulStartedCheckID = ulStartedCheckID;
    engine::Log::Info("StartedCheckID = " + std::to_string(ulStartedCheckID));
    QJParallelVuzezuzoUI_Common* lobby = m_UI_Common.Get();
    if (lobby == nullptr) return;
    const auto life = GetObject()->LifeToken();
    lobby->FadeOut(kBlack, kFadeSeconds, [this, life] {
        if (!life.expired()) onFadeOutForGameStart();
    });
    lobby->CheckGameMode();
}

void Manager::onFadeOutForGameStart() {
    // A day change between the start reply and here has left the side modes.
    if (m_eCurrentMode != Mode::Fade) return;
    // Must precede startStageBattle: if the stage cannot start, that calls OnGameEnd, whose
    // callback works only in Play mode.
    m_eCurrentMode = Mode::Play;
    QJParallelVuzezuzoUI_Common* lobby = m_UI_Common.Get();
    // Fixes the stage from the list's current selection, before the lobby is told that the game
    // starts.
    if (lobby != nullptr && lobby->m_StageList) m_uiCurrentStage = lobby->m_StageList.Get()->CurrentStage();
    if (lobby != nullptr) lobby->OnGameStart();
    startStageBattle();
    if (lobby != nullptr) lobby->FadeIn(kBlack, kFadeSeconds, nullptr);
    QJSoundManager::Instance().PlayBGM(kMusicBattle);
}

void Manager::OnGameEnd() {
    QJParallelVuzezuzoUI_Common* lobby = m_UI_Common.Get();
    if (lobby == nullptr) return;
    const auto life = GetObject()->LifeToken();
    lobby->FadeOut(kBlack, kFadeSeconds, [this, life] {
        if (!life.expired()) onFadeOutForGameEnd();
    });
}

void Manager::onFadeOutForGameEnd() {
    // If OnGameEnd was called twice, the second callback finds StageList and stops here, so the
    // battle is closed once.
    if (m_eCurrentMode != Mode::Play) return;
    m_listPlayer.clear();
    m_eCurrentMode = Mode::StageList;
    QJParallelVuzezuzoUI_Common* lobby = m_UI_Common.Get();
    if (lobby != nullptr) lobby->OnGameEnd();
    endStageBattle();
    if (lobby != nullptr) {
        // The lobby's figures are refreshed while the screen is still black, before the fade in.
        lobby->SetCrystalValues();
        lobby->setRecord();
        lobby->SetRaidTokenValue();
        lobby->CheckGameMode();
        lobby->FadeIn(kBlack, kFadeSeconds, nullptr);
    }
    QJSoundManager::Instance().PlayBGM(kMusicLobby);
}

// Fills m_listPlayer with the equipped party for a stage. A missing player state leaves the list
// empty, and an unknown fighter is logged and skipped, so the list can be shorter than the party.
void Manager::MakePlayerGD(uint32_t uiStage) {
    m_listPlayer.clear();
    m_uiCurrentStage = uiStage;
    const QJGameData* gd = QJGameData::Instance;
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    const QJNetwork_GameDataEquip* equip = net != nullptr ? net->EquipData() : nullptr;
    if (gd == nullptr || equip == nullptr) {
        engine::Log::Error("MakePlayerGD error : no player state or equipment");
        return;
    }
    for (uint32_t id : equip->ArrayParty()) {
        QJGameData_CharacterParallelPlayer* p = gd->GetParallelPlayerGameData(id);
        if (p == nullptr) {
            engine::Log::Error("MakePlayerGD error : no side-mode fighter " + std::to_string(id));
            continue;
        }
        // The records are shared with the raid, which scales them to 0.7, so both the instance
        // data and the scale are set afresh here.
        p->ResetInstanceDatas();
        p->SetParallelScale(1.0f);
        m_listPlayer.push_back(p);
    }
}

// A raid takes every side-mode fighter, not just the party, in the order of QJGameData's list.
// That order gives the member index the show uses, where index 0 leads and index 13 is the king.
void Manager::MakeRaidPlayerGD() {
    m_listPlayer.clear();
    const QJGameData* gd = QJGameData::Instance;
    if (gd == nullptr) return;
    for (const auto& p : gd->ListParallelPlayer()) {
        p->ResetInstanceDatas();
        p->SetParallelScale(0.7f);
        m_listPlayer.push_back(p.get());
    }
}

// Sends the levels the fighters start with; the finish text sends their remaining HP in the same
// layout.
std::string Manager::GetCharacterData_forstartpacket() const { return joinPieces(m_listPlayer, false); }

std::string Manager::GetCharacterData_forfinishpacket() const { return joinPieces(m_listPlayer, true); }

// Writes the text that Fill splits and GetCostume indexes: one costume slot for each fighter below
// 1100, then the levels of pets 3005 and 3006. With nine plus four fighters that makes fifteen
// pieces, 0 to 14, so a change in the number or order of fighters must be matched in GetCostume.
std::string Manager::GetRaidCostumeString(bool bIsMyContent) {
    std::string out;
    if (const QJGameData* gd = QJGameData::Instance) {
        for (const auto& p : gd->ListParallelPlayer()) {
            if (p->GetID() >= kFirstUncostumedID) continue;
            if (!out.empty()) out += '_';
            out += std::to_string(p->GetCurrentCostumeSlotID());
        }
    }
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    out += '_';
    out += std::to_string(net != nullptr ? net->GetPetLevel(kPetRaid) : 0);
    out += '_';
    // Pet 3006 counts only in the player's own content; elsewhere a 0 keeps its place.
    out += std::to_string(bIsMyContent && net != nullptr ? net->GetPetLevel(kPetMyRaid) : 0);
    return out;
}

void Manager::CalcAllCharactersSkillAttackDamages() {
    for (QJGameData_CharacterParallelPlayer* p : m_listPlayer)
        p->MakeParallelSkillStats();
}

void Manager::CalcSkillAttackStats(uint32_t uiPlayerID) {
    // Emptied once ahead of the loop, so nothing from an earlier call remains when the fighters
    // calculate.
    if (QJGameData_Calc::Instance != nullptr) QJGameData_Calc::Instance->m_AttackStats.ClearDatas();
    for (QJGameData_CharacterParallelPlayer* p : m_listPlayer)
        p->CalcSkillAttackStats(uiPlayerID);
}

void Manager::Update(float dt) {
    // Skill timers advance only in Play mode, so they stand still on the stage list and during the
    // start fade.
    if (Instance != this || m_eCurrentMode != Mode::Play) return;
    for (QJGameData_CharacterParallelPlayer* p : m_listPlayer)
        p->OnSkillTick(dt);
}

// --- the stage battle ----------------------------------------------------------------------

bool Manager::isStagePlaying() const {
    const QJParallelVuzezuzo_GameMain* battle = m_GameMain.Get();
    const QJParallelVuzezuzo_BattleUI* hud = battle != nullptr ? battle->HUD() : nullptr;
    return hud != nullptr && hud->GameStatus() == QJParallelVuzezuzo_BattleUI::eStatus::Playing;
}

void Manager::startStageBattle() {
    QJParallelVuzezuzo_GameMain* battle = m_GameMain.Get();
    // The battle's object is switched on before StartBattle and stays on until endStageBattle.
    if (engine::Object* o = m_GO_GameParallelVuzezuzo.Get()) o->SetActive(true);
    if (battle != nullptr) battle->StartBattle();
    if (battle == nullptr || battle->MapTableData() == nullptr) {
        // Nothing to fight (no battle in the scene, or a stage without a row): straight back.
        engine::Log::Error("startStageBattle error : stage " + std::to_string(m_uiCurrentStage) +
                           " cannot start");
        // Goes through the normal end, so the lobby returns by the same fade and refresh as after
        // a finished battle.
        OnGameEnd();
    }
}

// Can be called with no battle running, as on entering the side modes: EndBattle is skipped unless
// the battle was initialised, and the object is switched off either way.
void Manager::endStageBattle() {
    if (QJParallelVuzezuzo_GameMain* battle = m_GameMain.Get();
        battle != nullptr && battle->IsBattleInitialized())
        battle->EndBattle();
    if (engine::Object* o = m_GO_GameParallelVuzezuzo.Get()) o->SetActive(false);
}

// Only asks the battle to end; the mode stays Play until the fade started by OnGameEnd has
// finished.
void Manager::endStageByUser() {
    if (QJParallelVuzezuzo_GameMain* battle = m_GameMain.Get()) battle->EndBattleByUser();
}
