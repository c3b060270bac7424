/*
 * Stages a raid attack from the manager's record: it spawns the boss, the player's fighters and
 * copies of them for the other users, then scrolls the camera towards the boss. StartBattle sets
 * the distances and ids first, because the placement of units reads them, and startFirst moves the
 * area box and spawns the boss. The base class's unit lists drive the per-frame work, while
 * m_listTeamPlayer and m_listTeamDollCount hold the grouping by user and by team. EndBattle drops
 * those groups before the base battle ends and frees the boss data last.
 */
#include "modes/raids/QJWorldRaid_GameMain.h"

#include <algorithm>
#include <cstdio>

#include "battle/QJBattleMessages.h"
#include "battle/QJBoxCollider2D.h"
#include "battle/QJCharacter.h"
#include "battle/QJCharacterStatus.h"
#include "battle/QJControllerSM.h"
#include "battle/QJInGameUI_DamageText.h"
#include "battle/QJInGameUI_HPGauge.h"
#include "battle/QJInGameUI_SortChildren.h"
#include "battle/QJObjectPool.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/render/Camera.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_CharacterMonster.h"
#include "gamedata/QJGameData_CharacterParallelPlayer.h"
#include "gamedata/QJGameData_CharacterPet.h"
#include "modes/raids/QJWorldRaid_BattleUI.h"
#include "modes/stages/QJParallelVuzezuzoManager.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_Reply.h"
#include "tables/QJDataTableManager.h"

ENGINE_REGISTER_COMPONENT(QJWorldRaid_GameMain);

namespace {

using Show = QJWorldRaid_GameMain;
using Manager = QJParallelVuzezuzoManager;
using R = QJNetwork_Reply;

constexpr uint32_t kKingID = 1100;
constexpr uint32_t kPigID = 1101;
constexpr uint32_t kFirstPetID = 3001;
constexpr uint32_t kPetRaid = 3005;
constexpr uint32_t kPetMyRaid = 3006;
// Positions in ListPet are zero-based and must stay in step with the ids above: 3005 - 3001 = 4
// and 3006 - 3001 = 5.
constexpr size_t kPetRaidIndex = 4;    // the fifth pet record
constexpr size_t kPetMyRaidIndex = 5;  // the sixth

// A team's row and side: the player's team lower left, team 1 upper left of the boss, team 2
// lower right, team 3 upper right.
void teamSide(int nTeam, int& nPosY, int& nPosX) {
    // Every team other than 1 and 2 falls through to the upper right. Team 0 must not come here;
    // makePlayers passes -1, -1 for the player's own team directly.
    if (nTeam == 1) {
        nPosY = 1;
        nPosX = -1;
    } else if (nTeam == 2) {
        nPosY = -1;
        nPosX = 1;
    } else {
        nPosY = 1;
        nPosX = 1;
    }
}

// Declared ahead of its body, which sits further down in a second block of the same unnamed
// namespace.
void showCamera(QJWorldRaid_BattleUI* ui, bool bShow);

// Gives null when there is no manager, so callers need a fallback: StartBattle then takes stage 1
// and monster 0, and makePlayers adds no other users.
const Manager::cRaidPlayingData* record() {
    Manager* m = Manager::Instance;
    return m != nullptr ? &m->GetRaidPlayingData() : nullptr;
}

}  // namespace

void Show::Bind(engine::Binder<QJWorldRaid_GameMain>& b) {
    b.Base<QJBattle>();
    b.Field("m_TransformBGScroll", &Show::m_TransformBGScroll);
}

void Show::Awake() { Instance = this; }

void Show::OnDestroy() {
    // Cleared only by the object that holds it, so destroying another one leaves the current show
    // reachable.
    if (Instance == this) Instance = nullptr;
}

QJWorldRaid_BattleUI* Show::hud() const {
    return m_BattleUI != nullptr ? m_BattleUI->GetComponent<QJWorldRaid_BattleUI>() : nullptr;
}

void Show::Initialize() {
    Instance = this;
    SetBattleType(eBattleType::Raid);
    if (m_TransformBGScroll != nullptr) m_vBGHome = m_TransformBGScroll->GetTransform().localPosition;
    GetObject()->SetActive(false);
    if (m_BattleUI != nullptr) m_BattleUI->SetActive(false);
}

std::string Show::BackgroundName(uint32_t uiStage) {
    if (uiStage == 3) return "stage_p_xx";
    char name[32];
    // Stage 7 gives "stage_p_07" and stage 12 gives "stage_p_12"; the width of two pads with a
    // zero but does not cut longer numbers.
    std::snprintf(name, sizeof name, "stage_p_%02u", uiStage);
    return name;
}

// Centre line of the battle area: the box object's local y plus the collider's own offset, or 0
// without a box.
float Show::areaY() const {
    if (m_BoxCollider_Area == nullptr) return 0.0f;
    return m_BoxCollider_Area->GetObject()->GetTransform().localPosition.y + m_BoxCollider_Area->m_vOffset.y;
}

namespace {

// The show's camera draws only while the show runs: it never covers the main screen.
void showCamera(QJWorldRaid_BattleUI* ui, bool bShow) {
    if (ui != nullptr)
        if (engine::Camera* c = ui->m_Camera.Get()) c->GetObject()->SetActive(bShow);
}

}  // namespace

void Show::StartBattle() {
    if (m_BattleUI != nullptr) m_BattleUI->SetActive(true);
    QJWorldRaid_BattleUI* ui = hud();
    showCamera(ui, true);
    // Read before the base StartBattle runs, so that it tells the state on entry; InitializeUI is
    // skipped when the battle was already initialised.
    const bool bFirst = !IsBattleInitialized();
    QJBattle::StartBattle();
    if (ui != nullptr) {
        if (bFirst) ui->InitializeUI();
        ui->StartUI();
    }
    // These three values must be set before makePlayers, because getPlayerStartPos computes every
    // start position from them.
    m_fStartX = 0.0f;
    m_uiDungeonDist = 0;
    m_uiDungeonDistTarget = 10;
    const Manager::cRaidPlayingData* rec = record();
    m_uiStage = rec != nullptr ? rec->m_uiStageID : 1;
    m_uiMonsterID = rec != nullptr ? rec->m_uiMonsterID : 0;
    makeGDMonsters();
    makePlayers();
    if (ui != nullptr) ui->SetRaidStartUI();
    loadBG_parallel(BackgroundName(m_uiStage));
    startFirst();
}

// The list owns the boss data and makeMonsters hands out a raw pointer to it, so the list must
// stay filled while the boss unit is in play. The raid's stage id doubles as the boss's costume
// slot.
void Show::makeGDMonsters() {
    m_listGDMonster.clear();
    auto boss = std::make_unique<QJGameData_CharacterMonster>();
    boss->InitializeCharacter(m_uiMonsterID, 500);
    boss->SetBoss();
    boss->SetRaidMode();
    boss->SetCurrentCostumeSlotID(m_uiStage);
    boss->SetParallelMultiTarget(13.0f);
    m_listGDMonster.push_back(std::move(boss));
}

// nTeam is the side the pet fights on, while nList is the row of m_listTeamPlayer it is filed
// under. The two differ because other users get shuffled team numbers: the first other user may be
// team 3 but is filed in row 1.
void Show::addPet(size_t nIndex, int nTeam, int nIdx, int nPosY, int nPosX, size_t nList) {
    const QJGameData* gd = QJGameData::Instance;
    if (gd == nullptr || nIndex >= gd->ListPet().size()) {
        R::LogErrorOnce("ListPet", "makePlayers error : no pet record " + std::to_string(nIndex + 1));
        return;
    }
    QJGameData_CharacterPet* pet = gd->ListPet()[nIndex].get();
    QJCharacter* unit = addNewTeamCharacter(pet, getPlayerStartPos(pet, nIdx, nPosY, nPosX), nTeam);
    if (unit != nullptr && nList < m_listTeamPlayer.size()) m_listTeamPlayer[nList].push_back(unit);
}

// Row 0 holds the player's units and row k + 1 those of other user k. Every user's copy of a
// fighter is built on the same data record p, so the copies differ only by unit, team and costume.
// A unit that could not be made is left out of its row, which shifts the later indexes of that
// row.
void Show::makePlayers() {
    const Manager::cRaidPlayingData* rec = record();
    const Manager* manager = Manager::Instance;
    const size_t others = rec != nullptr ? rec->m_aOtherUser.size() : 0;
    m_listTeamPlayer.assign(1 + others, {});
    int n = 0;
    if (manager != nullptr) {
        for (QJGameData_CharacterParallelPlayer* p : manager->ListPlayer()) {
            if (QJCharacter* u = addNewTeamCharacter(p, getPlayerStartPos(p, n, -1, -1), 0))
                m_listTeamPlayer[0].push_back(u);
            for (size_t k = 0; k < others; ++k) {
                const int team = rec->m_aOtherUser[k].m_nTeam;
                int nPosY = 0, nPosX = 0;
                teamSide(team, nPosY, nPosX);
                if (QJCharacter* u = addNewTeamCharacter(p, getPlayerStartPos(p, n, nPosY, nPosX), team))
                    m_listTeamPlayer[k + 1].push_back(u);
            }
            ++n;
        }
    }
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    // getPlayerStartPos treats only 0 and kKingIndex specially, so 15 simply means a random place
    // in the team's row.
    if (net != nullptr && net->GetPetLevel(kPetRaid) != 0) addPet(kPetRaidIndex, 0, 15, -1, -1, 0);
    if (rec != nullptr && rec->m_bIsMyRaidSmall && net != nullptr && net->GetPetLevel(kPetMyRaid) != 0) {
        addPet(kPetMyRaidIndex, 0, n, -1, -1, 0);
        ++n;
    }
    for (size_t k = 0; k < others; ++k) {
        const auto& user = rec->m_aOtherUser[k];
        int nPosY = 0, nPosX = 0;
        teamSide(user.m_nTeam, nPosY, nPosX);
        // For other users the pet entries of the costume text stand in for the pet level: a
        // nonzero entry means the pet joins.
        if (user.GetCostume(kPetRaid) != 0) addPet(kPetRaidIndex, user.m_nTeam, n, nPosY, nPosX, k + 1);
        if (user.GetCostume(kPetMyRaid) != 0) addPet(kPetMyRaidIndex, user.m_nTeam, n, nPosY, nPosX, k + 1);
    }
    // One counter per team number, not per user. A team that no user holds keeps 0, so
    // CanThrowDoll refuses it.
    m_listTeamDollCount.assign(4, 0);
    if (rec != nullptr) {
        m_listTeamDollCount[0] = rec->m_nDollCount;
        for (int team = 1; team <= 3; ++team)
            for (const auto& user : rec->m_aOtherUser)
                if (user.m_nTeam == team) {
                    m_listTeamDollCount[static_cast<size_t>(team)] = user.m_nDollCount;
                    break;
                }
    }
}

// Splits the area into an upper and a lower row and places a member in its team's row. With a box
// height of 210, d = (105 - 5) / 2 = 50, so the rows are centred 50 above and below y0 and each
// spreads 50 either way.
engine::Vec3 Show::getPlayerStartPos(const QJGameData_Character* player, int nIdx, int nPosY, int nPosX) {
    const float y0 = areaY() + 10.0f;
    const float sizeY = m_BoxCollider_Area != nullptr ? m_BoxCollider_Area->m_vSize.y : 0.0f;
    const float d = (sizeY * 0.5f - 5.0f) * 0.5f;
    float yc = nPosY < 0 ? y0 - d : nPosY > 0 ? y0 + d : y0;
    float x0 = m_fStartX + static_cast<float>(m_uiDungeonDist) * m_fPixelPerMeter;
    // The player's team starts 400 further left than the others, so its first fighter begins at x
    // = -100 and has to walk in, while team 1's begins at 300.
    if (!(nPosY < 0 && nPosX < 0)) x0 += 400.0f;
    float band = d;
    if (nIdx == kKingIndex) {
        // The king stands on the outer edge of his row with no vertical spread; with d = 50 that
        // is y0 - 100 or y0 + 100.
        yc = nPosY < 0 ? yc - d : nPosY > 0 ? yc + d : yc;
        band = 0.0f;
    }
    engine::Vec3 pos{};
    if (nIdx == 0) {
        pos = {x0 - 100.0f, yc, 0.0f};
    } else {
        const bool shoots = player != nullptr && !player->GetProjectilePrefabName().empty() &&
                            player->GetProjectilePrefabName() != "none";
        // Fighters with a projectile start 200 to 300 behind x0 and the rest 100 to 200 behind it,
        // so the ranged ones stand at the back.
        const float minX = shoots ? x0 - 300.0f : x0 - 200.0f;
        const float maxX = shoots ? x0 - 200.0f : x0 - 100.0f;
        pos = getRandomPosition(minX, maxX, yc - band, yc + band,
                                player != nullptr ? player->GetSizeRadius() : 0.0f);
    }
    // Right-hand teams are mirrored around the boss: the target is 10 * 40 = 400, so x = 300
    // becomes 800 - 300 = 500.
    if (nPosX > 0) pos.x = static_cast<float>(m_uiDungeonDistTarget) * m_fPixelPerMeter * 2.0f - pos.x;
    return pos;
}

void Show::startFirst() {
    m_uiDungeonDist = 0;
    m_uiDungeonDistTarget = 10;
    m_fCurrentCamX = m_fStartX;
    m_fCurrentTargetX = m_fStartX + static_cast<float>(m_uiDungeonDistTarget) * m_fPixelPerMeter;
    if (m_TransformBGScroll != nullptr) {
        engine::Vec3& p = m_TransformBGScroll->GetTransform().localPosition;
        p.x = -m_fCurrentCamX;
    }
    startNext();
}

void Show::startNext() {
    // The box moves to the boss's x and its local y becomes 0, so from here on areaY is just the
    // collider's offset. It has to happen before makeMonsters, which reads areaY for the boss.
    if (m_BoxCollider_Area != nullptr)
        m_BoxCollider_Area->GetObject()->GetTransform().localPosition = {m_fCurrentTargetX, 0.0f, 0.0f};
    makeMonsters();
    // Living raiders are told to stop what they are doing; the message depends on whether they are
    // walking at that moment. Units without a controller or status are passed over.
    for (QJCharacter* u : m_listRaiders) {
        QJControllerSM* sm = u->GetControllerSM();
        if (sm == nullptr || u->GetStatus() == nullptr || !u->GetStatus()->IsAlive()) continue;
        sm->ZBSendMessage(qjbattle::CommandMessage(
            sm->GetCurrentStateName() == "QJControllerSMS_Move" ? "ChangeStateToWait" : "StopFight"));
    }
}

void Show::makeMonsters() {
    const float y = areaY();
    for (const auto& boss : m_listGDMonster)
        addNewCharacter(boss.get(), {m_fCurrentTargetX, y, 0.0f});
    if (!m_listGDMonster.empty())
        engine::Log::Info("GetCurrentCostumeSlotID = " +
                          std::to_string(m_listGDMonster.front()->GetCurrentCostumeSlotID()));
}

void Show::onTick(float dt) {
    findTargets();
    if (m_fCurrentCamX < m_fCurrentTargetX) {
        const float lead = m_listRaiders.empty() ? m_fCurrentCamX : m_listRaiders.front()->GetPosition().x;
        // The camera follows the front raider at no less than 60 and no more than 200 units a
        // second, and halts at the target. With dt = 0.02 a raider 300 ahead gives a step of 4,
        // and one behind the camera still gives 1.2.
        float step = lead > m_fCurrentCamX + 60.0f * dt ? lead - m_fCurrentCamX : 60.0f * dt;
        step = std::min(step, 200.0f * dt);
        m_fCurrentCamX = std::min(m_fCurrentCamX + step, m_fCurrentTargetX);
    }
    if (m_TransformBGScroll != nullptr) m_TransformBGScroll->GetTransform().localPosition.x = -m_fCurrentCamX;
    const float dist = (m_fCurrentCamX - m_fStartX) / m_fPixelPerMeter;
    // Negative distances are raised to 0 before the cast, since converting a negative float to an
    // unsigned integer is undefined. A camera at 220 gives 5.5, which is stored as 5.
    m_uiDungeonDist = std::min(static_cast<uint32_t>(std::max(0.0f, dist)), m_uiDungeonDistTarget);
}

// The front raider counts as the tanker. Dead, he draws nobody; with taunt he draws every enemy;
// otherwise only those IsTargetOfTanker accepts.
bool Show::IsPlayerTankerTaunt(QJCharacter* enemy) {
    if (m_listRaiders.empty()) return false;
    QJCharacter* first = m_listRaiders.front();
    if (first->GetStatus() == nullptr || !first->GetStatus()->IsAlive()) return false;
    if (first->GetGameData() != nullptr && first->GetGameData()->IsTaunt()) return true;
    return IsTargetOfTanker(enemy);
}

bool Show::IsTargetOfTanker(const QJCharacter* enemy) const {
    // True for an enemy with at most two living monsters ahead of it in the list, and false for
    // one that is not in the list.
    int livingBefore = 0;
    for (const QJCharacter* m : m_listMonsters) {
        if (m == enemy) return livingBefore <= 2;
        if (m->GetStatus() != nullptr && m->GetStatus()->IsAlive()) ++livingBefore;
    }
    return false;
}

bool Show::GetWanderAreaBoxColliderCheck(engine::Vec3 pos) {
    const float y = areaY();
    const float half = m_BoxCollider_Area != nullptr ? m_BoxCollider_Area->m_vSize.y * 0.5f : 0.0f;
    if (pos.y < y - half || pos.y > y + half) return false;
    // Two bands mirrored around the boss at x = 400, edges included; the stretch from 250 to 550
    // is kept clear. Without a box only a y of exactly 0 passes.
    return (pos.x >= 50.0f && pos.x <= 250.0f) || (pos.x >= 550.0f && pos.x <= 750.0f);
}

bool Show::GetWanderAreaBoxColliderCheck_Pet(engine::Vec3 pos) { return GetWanderAreaBoxColliderCheck(pos); }

void Show::OnCharacterInitialized(QJCharacter* unit) {
    QJBattle::OnCharacterInitialized(unit);
    const QJGameData_Character* gd = unit != nullptr ? unit->GetGameData() : nullptr;
    if (gd == nullptr) return;
    const uint32_t id = gd->GetID();
    // The pig and the pets are sent to x = 200 or x = 600, whichever lies on their own side of the
    // boss, keeping their y.
    if (id == kPigID || id >= kFirstPetID) {
        unit->SetVisibleRibbon(false);
        const engine::Vec3 at = unit->GetPosition();
        if (QJControllerSM* sm = unit->GetControllerSM())
            sm->ZBSendMessage(std::make_shared<ZBMessage>(
                "StartMove", engine::Vec3{at.x < 400.0f ? 200.0f : 600.0f, at.y, 0.0f}));
    }
    const Manager::cRaidPlayingData* rec = record();
    const QJDataTableManager* tables = QJDataTableManager::Instance();
    if (unit->Team() < 1 || rec == nullptr || tables == nullptr || tables->CostumeTable() == nullptr) return;
    if (tables->CostumeTable()->GetCostumeTableDataByCharID(id).empty()) return;
    for (const auto& user : rec->m_aOtherUser)
        if (user.m_nTeam == unit->Team()) {
            // The unit shares its data record with the player's own fighter, so the other user's
            // costume is forced on the unit and the record stays unchanged.
            unit->ChangeCostumeForce(user.GetCostume(id));
            break;
        }
}

QJCharacter* Show::GetTeamPlayer(int nTeam, int nIdx) const {
    if (nIdx < 0) return nullptr;
    for (const auto& list : m_listTeamPlayer) {
        // A short row is skipped, not taken as the answer, because rows are not ordered by team
        // and a later one may match.
        if (static_cast<size_t>(nIdx) >= list.size()) continue;
        QJCharacter* u = list[static_cast<size_t>(nIdx)];
        if (u != nullptr && u->Team() == nTeam) return u;
    }
    return nullptr;
}

void Show::KillMonster() {
    if (!m_listMonsters.empty()) m_listMonsters.front()->KillOnRaidMode();
}

bool Show::CanThrowDoll(const QJCharacter* king) const {
    if (king == nullptr) return false;
    const int t = king->Team();
    return t >= 0 && static_cast<size_t>(t) < m_listTeamDollCount.size() &&
           m_listTeamDollCount[static_cast<size_t>(t)] > 0;
}

void Show::OnDollThrewn(const QJCharacter* king) {
    // Checked again here so that a throw without stock cannot push the counter below 0.
    if (!CanThrowDoll(king)) return;
    --m_listTeamDollCount[static_cast<size_t>(king->Team())];
}

void Show::MakeDamageText(QJCharacter* character, const std::string& strText, eDamageTextType damageType) {
    QJObjectPool* pool = QJObjectPool::Instance();
    if (pool == nullptr || character == nullptr || m_InGameUI_SortChildren_2 == nullptr) return;
    QJInGameUI_DamageText* text = pool->GetDamageText(m_InGameUI_SortChildren_2->GetObject());
    if (text == nullptr) return;
    text->SetToParallelMode(true);
    // The text starts 15 above the HP gauge, or at 15 when the unit has no gauge.
    const float y = character->HPGauge() != nullptr ? character->HPGauge()->GetY() + 15.0f : 15.0f;
    text->InitializeDamageText(y);
    text->ShowDamageText(strText, damageType);
    text->OnUpdatePosition(character->GetPosition());
    text->GetObject()->SetAsLastSibling();
}

void Show::EndBattle() {
    // The rows hold raw pointers to units, so they go before the base class ends the battle. With
    // the counters gone too, CanThrowDoll is false for everyone.
    for (auto& list : m_listTeamPlayer)
        list.clear();
    m_listTeamPlayer.clear();
    m_listTeamDollCount.clear();
    ClearBG();
    CancelInvoke();
    QJBattle::EndBattle();
    if (QJWorldRaid_BattleUI* ui = hud()) {
        ui->EndUI();
        showCamera(ui, false);
    }
    if (m_BattleUI != nullptr) m_BattleUI->SetActive(false);
    ReturnDamageTexts();
    // Last, because the boss unit was created on a raw pointer into this list.
    m_listGDMonster.clear();
}
