/*
 * Runs one battle strip: it takes units from the object pool, files them in lists by kind, lets
 * them look for targets and gives them back at the end. StartBattle has to come first, since
 * Update does nothing before it, and EndBattle empties the lists so the strip can be started
 * again. The lists hold plain pointers to pooled units, so a unit must leave them when it goes
 * back. The strip also handles its screen shake, sound volume and background, where a serial
 * number makes an overtaken asynchronous load harmless.
 */
#include "battle/QJBattle.h"

#include <algorithm>
#include <cstdio>

#include "battle/QJBattleHooks.h"
#include "battle/QJBattleMain.h"
#include "battle/QJBoxCollider2D.h"
#include "battle/QJCharacter.h"
#include "battle/QJCharacterSM.h"
#include "battle/QJCharacterStatus.h"
#include "battle/QJControllerSM.h"
#include "battle/QJEffect_Hit.h"
#include "battle/QJEffect_Smoke.h"
#include "battle/QJInGameUI_DamageText.h"
#include "battle/QJInGameUI_SortChildren.h"
#include "battle/QJObjectPool.h"
#include "battle/QJProjectile.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/PictureLoadOperation.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "gamedata/QJGameData_Character.h"

namespace {
// Floating numbers made ready under the stage battle's layer at its first start: more than its
// busiest second shows (each lasts a second).
constexpr size_t kStageDamageTexts = 64;
}  // namespace

void QJBattle::Bind(engine::Binder<QJBattle>& b) {
    b.Field("m_GO_BgRoot", &QJBattle::m_GO_BgRoot);
    b.Field("m_GO_PlayersRoot", &QJBattle::m_GO_PlayersRoot);
    b.Field("m_GO_MonstersRoot", &QJBattle::m_GO_MonstersRoot);
    b.Field("m_GO_EffectsRoot", &QJBattle::m_GO_EffectsRoot);
    b.Field("m_BoxCollider_Area", &QJBattle::m_BoxCollider_Area);
    b.Field("m_BattleUI", &QJBattle::m_BattleUI);
    b.Field("m_InGameUI_SortChildren_1", &QJBattle::m_InGameUI_SortChildren_1);
    b.Field("m_InGameUI_SortChildren_2", &QJBattle::m_InGameUI_SortChildren_2);
    // Registered under the same string that startCoLoadBG passes to Invoke and IsInvoking.
    b.Method("startCoLoadBG", &QJBattle::startCoLoadBG);
}

engine::Random& QJBattle::rand() const { return GetWorld()->GetRandom(); }

// ---- Start and end -----------------------------------------------------------------------------

void QJBattle::StartBattle() {
    // The count only numbers monster names, so every start begins again at Monster_0000.
    m_nMonsterCount = 0;
    GetObject()->SetActive(true);
    // Done at the first start only. m_bInitialized stays set after EndBattle, so later starts
    // reuse the area limits and the pooled effects.
    if (!m_bInitialized) {
        if (m_BoxCollider_Area != nullptr) {
            // The collider is switched off and serves only as a rectangle from which the walk area
            // is read.
            m_BoxCollider_Area->SetEnabled(false);
            const cAreaBox box = boxEdges(m_BoxCollider_Area);
            m_fAreaMinY = box.bottom;
            m_fAreaMaxY = box.top;
        }
        m_bInitialized = true;
        // Enough free flashes and puffs for a full fight, so a running strip allocates none.
        if (QJObjectPool* pool = QJObjectPool::Instance(); pool != nullptr && m_GO_EffectsRoot != nullptr)
            pool->Prewarm(m_GO_EffectsRoot, 96, 96);
        // The stage battle takes a floating number from the pool per hit.
        if (QJObjectPool* pool = QJObjectPool::Instance(); pool != nullptr &&
                                                           BattleType() == eBattleType::ParallelVuzezuzo &&
                                                           m_InGameUI_SortChildren_2 != nullptr)
            pool->PrewarmDamageTexts(m_InGameUI_SortChildren_2->GetObject(), kStageDamageTexts);
    }
}

// Each unit is told of its end before the pool takes it back. The lists are emptied only after
// that loop, because it walks one of them.
void QJBattle::EndBattle() {
    QJObjectPool* pool = QJObjectPool::Instance();
    for (QJCharacter* unit : m_listAllCharacters) {
        unit->OnDestroyCharacter();
        if (pool != nullptr) pool->ReturnUsedCharacter(unit);
    }
    m_listMonsters.clear();
    m_listDefenders.clear();
    m_listRaiders.clear();
    m_npcPigking = nullptr;
    m_npcPig = nullptr;
    m_listPets.clear();
    m_listAllCharacters.clear();
    // Flashes, puffs and shots still running are finished now, so none freezes with the strip and
    // goes on at its next start; they stay under the effects root on its free lists.
    if (m_GO_EffectsRoot != nullptr) {
        for (size_t i = 0; i < m_GO_EffectsRoot->ChildCount(); ++i) {
            engine::Object* child = m_GO_EffectsRoot->GetChild(i);
            // An inactive child is not running, so it needs no finishing. Active children of other
            // kinds are left alone.
            if (child == nullptr || !child->ActiveSelf()) continue;
            if (auto* hit = child->GetComponent<QJEffect_Hit>())
                hit->FinishEffect();
            else if (auto* smoke = child->GetComponent<QJEffect_Smoke>())
                smoke->FinishEffect();
            else if (auto* shot = child->GetComponent<QJProjectile>())
                shot->ProjectileFinished();
        }
    }
    GetObject()->SetActive(false);
}

// ---- Frame -------------------------------------------------------------------------------------

void QJBattle::Update(float dt) {
    // The strip's own tick comes first and the shake second, so the shake has the last word on the
    // strip's x and y in this call.
    if (!m_bInitialized) return;
    onTick(dt);
    if (m_bEarthquake) tickEarthquake(dt);
}

// ---- Spawning ----------------------------------------------------------------------------------

QJCharacter* QJBattle::addNewCharacter(QJGameData_Character* record, engine::Vec3 pos) {
    // The short forms all end in addNewTeamCharacter_withNewHired and fill in what they lack: team
    // 0 and not newly hired.
    return addNewTeamCharacter_withNewHired(record, pos, false, 0);
}

QJCharacter* QJBattle::addNewCharacter_withNewHired(QJGameData_Character* record, engine::Vec3 pos,
                                                    bool bNewHired) {
    return addNewTeamCharacter_withNewHired(record, pos, bNewHired, 0);
}

QJCharacter* QJBattle::addNewTeamCharacter(QJGameData_Character* record, engine::Vec3 pos, int nTeam) {
    return addNewTeamCharacter_withNewHired(record, pos, false, nTeam);
}

namespace {

// Pads to at least four digits: 7 gives "Raider_0007", 12345 keeps its five.
void nameUnit(engine::Object* o, const char* prefix, uint64_t n) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%s_%04llu", prefix, static_cast<unsigned long long>(n));
    o->SetName(buf);
}

}  // namespace

// The result refers to a member, so use it before the next call, which may overwrite it or move
// it.
const std::string& QJBattle::prefabNameOf(const QJGameData_Character* record) {
    using eType = QJGameData_Character::eCharacterType;
    if (record->GetCharacterType() == eType::Monster) {
        const uint32_t id = record->GetID();
        // Monsters spawn repeatedly, so their prefab names are kept by id and built once. The
        // search is linear over the distinct ids met so far.
        for (const auto& [known, name] : m_listMonsterPrefabNames)
            if (known == id) return name;
        return m_listMonsterPrefabNames.emplace_back(id, record->GetCharacterPrefabName()).second;
    }
    m_strPrefabName = record->GetCharacterPrefabName();
    return m_strPrefabName;
}

// Returns null when there is no record, no pool or no unit to be had; nothing has been added to a
// list by then. Otherwise the unit enters m_listAllCharacters and, depending on its kind, a list
// or pointer of its own.
QJCharacter* QJBattle::addNewTeamCharacter_withNewHired(QJGameData_Character* record, engine::Vec3 pos,
                                                        bool bNewHired, int nTeam) {
    QJObjectPool* pool = QJObjectPool::Instance();
    if (record == nullptr || pool == nullptr) return nullptr;
    QJCharacter* unit = pool->GetCharacter(prefabNameOf(record));
    if (unit == nullptr) return nullptr;
    engine::Object* o = unit->GetObject();
    using eType = QJGameData_Character::eCharacterType;
    const uint32_t id = record->GetID();
    switch (record->GetCharacterType()) {
        case eType::Raider:
            o->SetParent(m_GO_PlayersRoot);
            nameUnit(o, "Raider", id);
            m_listRaiders.push_back(unit);
            break;
        case eType::Defender:
            o->SetParent(m_GO_PlayersRoot);
            nameUnit(o, "Defender", id);
            // In battle types up to 2 defenders have their own list, where findTargets applies
            // other conditions and sorts by reach. In the other types they count as raiders up to
            // id 1100; one with id 1101 is then found only in m_listAllCharacters.
            if (static_cast<int>(m_battleType) <= 2)
                m_listDefenders.push_back(unit);
            else if (id <= 1100)
                m_listRaiders.push_back(unit);
            break;
        case eType::Monster:
            o->SetParent(m_GO_MonstersRoot);
            // Numbered by spawn order rather than id, since several monsters can share an id.
            nameUnit(o, "Monster", static_cast<uint64_t>(m_nMonsterCount));
            ++m_nMonsterCount;
            m_listMonsters.push_back(unit);
            break;
        case eType::NPC:
            o->SetParent(m_GO_PlayersRoot);
            // Only these two ids are kept by pointer; another NPC is reachable through
            // m_listAllCharacters alone.
            if (id == 1100) {
                o->SetName("NPC_Pigking");
                m_npcPigking = unit;
            } else if (id == 1101) {
                o->SetName("NPC_Pig");
                m_npcPig = unit;
            }
            break;
        case eType::Pet:
            o->SetParent(m_GO_PlayersRoot);
            nameUnit(o, "Pet", id);
            m_listPets.push_back(unit);
            break;
    }
    unit->SetTeam(nTeam);
    m_listAllCharacters.push_back(unit);
    // Set before the unit is initialised, because OnCharacterInitialized reads the spawn point
    // back from here.
    o->GetTransform().localPosition = pos;
    o->GetTransform().localScale = {1.0f, 1.0f, 1.0f};
    unit->SetNewHired(bNewHired);
    unit->SetCharacterGameData(this, record);
    // Only a unit that reports DestroyedInPool is switched on and initialised here; for others
    // this method does neither.
    if (unit->DestroyedInPool()) {
        o->SetActive(true);
        unit->InitCharacter();
    }
    return unit;
}

// Splits the spawn point into a place on the ground and a height: {10, 5, 30} becomes position
// {10, 5, 0} with height 30.
void QJBattle::OnCharacterInitialized(QJCharacter* unit) {
    const engine::Vec3 p = unit->GetObject()->GetTransform().localPosition;
    unit->SetPosition({p.x, p.y, 0.0f});
    unit->SetHeightWithShadow(p.z);
}

// Changes m_listMonsters and m_listAllCharacters, so it must not be called from a loop over
// either. The pointers are erased before the pool gets the unit, which may be handed out again
// from then on.
void QJBattle::RemoveMonster(QJCharacter* unit) {
    unit->OnDestroyCharacter();
    std::erase(m_listMonsters, unit);
    std::erase(m_listAllCharacters, unit);
    if (QJObjectPool* pool = QJObjectPool::Instance()) pool->ReturnUsedCharacter(unit);
}

// With several units of the same id the one spawned earliest is returned, as the list is in spawn
// order. Units without game data are passed over.
QJCharacter* QJBattle::FindCharacter(uint32_t uiID) const {
    for (QJCharacter* unit : m_listAllCharacters) {
        if (unit->GetGameData() != nullptr && unit->GetGameData()->GetID() == uiID) return unit;
    }
    return nullptr;
}

// Tries up to 50 random points and takes the first free one. In a crowded area the last try is
// returned even though it overlaps a unit, so the caller gets a point but no promise of space.
engine::Vec3 QJBattle::getRandomPosition(float fMinX, float fMaxX, float fMinY, float fMaxY, float fRadius) {
    engine::Vec3 p{};
    for (int i = 0; i < 50; ++i) {
        p.x = rand().Range(fMinX, fMaxX);
        p.y = rand().Range(fMinY, fMaxY);
        p.z = 0.0f;
        if (!checkCollide(m_listAllCharacters, p, fRadius)) break;
    }
    return p;
}

bool QJBattle::checkCollide(const std::vector<QJCharacter*>& list, engine::Vec3 pos, float fRadius) {
    for (const QJCharacter* unit : list) {
        const engine::Vec3 u = unit->GetPosition();
        const float dx = u.x - pos.x, dy = u.y - pos.y;
        const float r =
            (unit->GetGameData() != nullptr ? unit->GetGameData()->GetSizeRadius() : 0.0f) + fRadius;
        // Compares squares to save the root, and touching counts as a collision: radii 3 and 2
        // with an offset of (3, 4) give 25 <= 25, a hit. A unit without game data counts as a
        // point.
        if (dx * dx + dy * dy <= r * r) return true;
    }
    return false;
}

// ---- Walk area ---------------------------------------------------------------------------------

QJBattleUnitHost::cAreaBox QJBattle::boxEdges(const QJBoxCollider2D* box) {
    // Without a box the result is a default cAreaBox. A centre of (10, 0) and a size of 40 x 20
    // give left -10, right 30, bottom -10 and top 10.
    cAreaBox e;
    if (box == nullptr) return e;
    const engine::Vec2 c = box->Centre();
    e.left = c.x - box->m_vSize.x * 0.5f;
    e.right = c.x + box->m_vSize.x * 0.5f;
    e.bottom = c.y - box->m_vSize.y * 0.5f;
    e.top = c.y + box->m_vSize.y * 0.5f;
    return e;
}

QJBattleUnitHost::cAreaBox QJBattle::GetWanderAreaBoxCollider() { return boxEdges(m_BoxCollider_Area); }

bool QJBattle::GetWanderAreaBoxColliderCheck(engine::Vec3 p) {
    const cAreaBox e = GetWanderAreaBoxCollider();
    // Points on an edge count as inside, which matches ClipAreaBoxCollider: a point clipped to a
    // proper box passes this check.
    return e.left <= p.x && p.x <= e.right && e.bottom <= p.y && p.y <= e.top;
}

engine::Vec3 QJBattle::ClipAreaBoxCollider(engine::Vec3 p) {
    const cAreaBox e = GetWanderAreaBoxCollider();
    // std::clamp is undefined when its upper limit is below the lower one. The max prevents that;
    // a box with its edges swapped gives the left or bottom edge. The height z passes through
    // unchanged.
    return {std::clamp(p.x, e.left, std::max(e.left, e.right)),
            std::clamp(p.y, e.bottom, std::max(e.bottom, e.top)), p.z};
}

engine::Object* QJBattle::GetSortLayerObject(int nLayer) {
    // Any number other than 1 means the second layer.
    QJInGameUI_SortChildren* s = nLayer == 1 ? m_InGameUI_SortChildren_1 : m_InGameUI_SortChildren_2;
    return s != nullptr ? s->GetObject() : nullptr;
}

void QJBattle::SetNeedToSortLayer2() {
    if (m_InGameUI_SortChildren_2 != nullptr) m_InGameUI_SortChildren_2->SetNeedToSort();
}

// ---- Target search and broadcasts --------------------------------------------------------------

void QJBattle::findTargets() {
    // Candidates are gathered first and choose afterwards, so the order of choice can differ from
    // the list order. The vector is a member so its memory is reused from call to call.
    m_listCandidates.clear();
    for (QJCharacter* u : m_listRaiders) {
        if (u->Initialized() && u->CanFight() && u->GetControllerSM() != nullptr &&
            u->GetControllerSM()->GetStateValue_Bool("NeedFindTarget"))
            m_listCandidates.push_back(u);
    }
    for (QJCharacter* u : m_listDefenders) {
        // Defenders that shoot projectiles are left out here. Unlike raiders, the others are not
        // asked whether they can fight.
        if (u->Initialized() && !u->IsProjectileShooter() && u->GetControllerSM() != nullptr &&
            u->GetControllerSM()->GetStateValue_Bool("NeedFindTarget"))
            m_listCandidates.push_back(u);
    }
    if (!m_listCandidates.empty()) {
        // Longest reach chooses first; a stable order keeps runs repeatable.
        if (static_cast<int>(m_battleType) <= 2) {
            // A stable insertion sort keeps runs repeatable and, unlike std::stable_sort, takes
            // no buffer from the heap each frame.
            for (size_t i = 1; i < m_listCandidates.size(); ++i) {
                QJCharacter* u = m_listCandidates[i];
                const float r = u->GetGameData()->GetAttackRange();
                size_t j = i;
                // The strict comparison leaves units of equal reach in their order: 50, 120, 50
                // becomes 120, 50, 50 with the two 50s unswapped. Each candidate must have game
                // data, as its reach is read without a null check.
                for (; j > 0 && m_listCandidates[j - 1]->GetGameData()->GetAttackRange() < r; --j)
                    m_listCandidates[j] = m_listCandidates[j - 1];
                m_listCandidates[j] = u;
            }
        }
        // The result of FindTarget is passed on as it is, so the controller is told even when the
        // search found nothing.
        for (QJCharacter* u : m_listCandidates)
            u->GetControllerSM()->OnAttackTargetFound(u->FindTarget());
    }
    // Monsters choose after the raiders and defenders, in list order and without regard to reach.
    for (QJCharacter* u : m_listMonsters) {
        if (u->Initialized() && u->GetControllerSM() != nullptr &&
            u->GetControllerSM()->GetStateValue_Bool("NeedFindTarget"))
            u->GetControllerSM()->OnAttackTargetFound(u->FindTarget());
    }
}

// A unit whose object is switched off (the castle's pig NPCs while they are hidden) does not tick
// and would never drain its queue: it would grow with every broadcast and keep every message alive.
bool QJBattle::receivesBroadcasts(const QJCharacter* u) {
    return u->Initialized() && u->GetObject()->ActiveInHierarchy();
}

// Every receiver gets the same message object, not a copy of its own. Units without the state
// machine in question are skipped, here and in the controller variant.
void QJBattle::ZBSendMessageToAllCharacterSM(const ZBMessagePtr& msg) {
    for (QJCharacter* u : m_listAllCharacters) {
        if (receivesBroadcasts(u) && u->GetCharacterSM() != nullptr) u->GetCharacterSM()->ZBSendMessage(msg);
    }
}

void QJBattle::ZBSendMessageToAllControllerSM(const ZBMessagePtr& msg) {
    for (QJCharacter* u : m_listAllCharacters) {
        if (receivesBroadcasts(u) && u->GetControllerSM() != nullptr)
            u->GetControllerSM()->ZBSendMessage(msg);
    }
}

// ---- Screen shake ------------------------------------------------------------------------------
// The strip shakes about its place in the world (the dungeon's sits below the castle's, where its
// camera looks), and goes back there.

void QJBattle::StartEarthquake(float fSeconds) {
    // Strength and speed switch at once even when a shake is already running, so the latest call
    // decides between the strong and the small kind. A speed of 20 makes one leg last 1/20 = 0.05
    // seconds.
    m_bSmallEarthquake = false;
    m_fEQ_TimeSpeed = 20.0f;
    if (!m_bEarthquake) {
        m_bEarthquake = true;
        // The home position is read only when no shake is running. During one the strip is
        // displaced, and reading it then would shift the strip for good.
        m_vEQ_Home = GetObject()->GetTransform().localPosition;
        m_fEQ_TotalTime = fSeconds;
        newEarthquakeLeg();
    } else {
        // Overlapping shakes do not add up: with 0.3 seconds left, a request for 0.5 gives 0.5 and
        // one for 0.2 changes nothing.
        m_fEQ_TotalTime = std::max(m_fEQ_TotalTime, fSeconds);
    }
}

void QJBattle::StartEarthquakeSmall(float fSeconds) {
    m_bSmallEarthquake = true;
    // Twice the speed of the strong shake, so a leg lasts 0.025 seconds.
    m_fEQ_TimeSpeed = 40.0f;
    if (!m_bEarthquake) {
        m_bEarthquake = true;
        m_vEQ_Home = GetObject()->GetTransform().localPosition;
        m_fEQ_TotalTime = fSeconds;
        newEarthquakeLeg();
    } else {
        m_fEQ_TotalTime = std::max(m_fEQ_TotalTime, fSeconds);
    }
}

void QJBattle::newEarthquakeLeg() {
    m_fEQ_Time = 1.0f;
    // A leg starts where the strip is now, so there is no jump, but aims at a point around home,
    // so the shake cannot wander off. The depth z is not shaken.
    m_vEQ_PosFrom = GetObject()->GetTransform().localPosition;
    const float ax = m_bSmallEarthquake ? 3.0f : 5.0f, ay = m_bSmallEarthquake ? 2.0f : 4.0f;
    m_vEQ_PosTo.x = m_vEQ_Home.x + rand().Range(-ax, ax);
    m_vEQ_PosTo.y = m_vEQ_Home.y + rand().Range(-ay, ay);
    m_vEQ_PosTo.z = m_vEQ_PosFrom.z;
}

void QJBattle::tickEarthquake(float dt) {
    engine::Vec3& pos = GetObject()->GetTransform().localPosition;
    m_fEQ_TotalTime -= dt;
    if (m_fEQ_TotalTime <= 0.0f) {
        m_bEarthquake = false;
        m_fEQ_TotalTime = 0.0f;
        // Back to the exact home in x and y, whatever the current leg had reached; z keeps its
        // present value.
        pos = {m_vEQ_Home.x, m_vEQ_Home.y, pos.z};
        return;
    }
    // m_fEQ_Time counts down from 1 to 0 within a leg and t is its complement. At speed 20 a frame
    // of 0.01 seconds takes it from 1 to 0.8, so the strip has covered a fifth of the way.
    m_fEQ_Time -= m_fEQ_TimeSpeed * dt;
    if (m_fEQ_Time <= 0.0f) newEarthquakeLeg();
    const float t = 1.0f - m_fEQ_Time;
    pos.x = m_vEQ_PosFrom.x + (m_vEQ_PosTo.x - m_vEQ_PosFrom.x) * t;
    pos.y = m_vEQ_PosFrom.y + (m_vEQ_PosTo.y - m_vEQ_PosFrom.y) * t;
}

// ---- Sound -------------------------------------------------------------------------------------

void QJBattle::PlayBattleSound(const engine::SoundAsset& clip) {
    if (!clip.Found()) return;
    using eCam = QJBattleMain::eCameraMode;
    eCam own;
    // Finds the camera mode that looks at this battle. A raid plays no sounds through this method.
    switch (m_battleType) {
        case eBattleType::Castle:
            own = eCam::Castle;
            break;
        case eBattleType::Dungeon:
            own = eCam::Dungeon;
            break;
        case eBattleType::Realty:
            own = eCam::Realty;
            break;
        case eBattleType::ParallelVuzezuzo:
            own = eCam::Default;
            break;
        case eBattleType::Raid:
            return;
        default:
            own = eCam::Castle;
            break;
    }
    const eCam current =
        QJBattleMain::Instance != nullptr ? QJBattleMain::Instance->CurrentCameraMode() : eCam::Default;
    // The default camera is tested first: 0.2 there for every battle type, otherwise 0.3 when the
    // camera is on this battle and 0.1 when it is elsewhere. The stage battle, whose own mode is
    // the default one, therefore gets 0.2 or 0.1. Without a QJBattleMain the default mode is
    // assumed.
    const float fVolume = current == eCam::Default ? 0.2f : (current == own ? 0.3f : 0.1f);
    QJBattleHooks::Get().PlayBattleSound(clip, fVolume);
}

// ---- Backgrounds -------------------------------------------------------------------------------

void QJBattle::setBG(const std::string& strPath) {
    if (m_GO_BgRoot == nullptr) return;
    engine::PictureAsset pic = GetWorld()->GetResources().LoadPicture(strPath);
    // The picture is loaded once and given to every renderer under the root.
    for (engine::SpriteRenderer* r : m_GO_BgRoot->GetComponentsInChildren<engine::SpriteRenderer>(true))
        r->SetSprite(pic);
}

void QJBattle::loadBG(const std::string& strName) {
    // The new serial and the cleared flag cancel an asynchronous load still under way, whose late
    // picture would otherwise replace this one. Its callback is then not called.
    ++m_uiBGSerial;
    m_bLoadBGAsyncPending = false;
    ClearBG();
    // Set after ClearBG, which empties the name.
    m_strBGName = strName;
    setBG("BG/" + strName);
}

// Works like loadBG but takes the picture from the BG_Parallel folder.
void QJBattle::loadBG_parallel(const std::string& strName) {
    ++m_uiBGSerial;
    m_bLoadBGAsyncPending = false;
    ClearBG();
    m_strBGName = strName;
    setBG("BG_Parallel/" + strName);
}

// Takes the pictures off the renderers without asking for unused resources to be unloaded. The
// name is emptied even when there is no root.
void QJBattle::ClearBG_noGC() {
    m_strBGName.clear();
    if (m_GO_BgRoot == nullptr) return;
    for (engine::SpriteRenderer* r : m_GO_BgRoot->GetComponentsInChildren<engine::SpriteRenderer>(true))
        r->SetSprite({});
}

void QJBattle::ClearBG() {
    ClearBG_noGC();
    // Comes after the renderers have let go of their pictures, so that those can count as unused.
    GetWorld()->GetResources().UnloadUnused();
}

void QJBattle::ReturnDamageTexts() {
    QJObjectPool* pool = QJObjectPool::Instance();
    if (pool == nullptr || m_InGameUI_SortChildren_2 == nullptr) return;
    // Other children of the layer have no damage text component and stay where they are.
    for (engine::Object* child : m_InGameUI_SortChildren_2->GetObject()->Children())
        if (QJInGameUI_DamageText* text = child->GetComponent<QJInGameUI_DamageText>())
            pool->ReturnUsedDamageText(text);
}

void QJBattle::loadBGAsync(const std::string& strName, LoadBGDelegate done) {
    // A missing callback is only logged; the background still loads.
    if (!done) engine::Log::Error("loadBGAsync error - no callback : " + strName);
    // Everything startCoLoadBG reads is set before it is called. A request made while another is
    // loading overtakes it: the serial no longer matches, and the earlier callback is replaced
    // without being called.
    ++m_uiBGSerial;
    m_loadBGDelegate = std::move(done);
    m_strLoadBGAsyncSpriteName = strName;
    m_bLoadBGAsyncPending = true;
    ClearBG();
    startCoLoadBG();
}

void QJBattle::startCoLoadBG() {
    // At most one retry is waiting at a time. A request made during the wait only exchanges the
    // name and the callback, and the waiting retry picks up the newest.
    if (!m_bLoadBGAsyncPending || IsInvoking("startCoLoadBG")) return;
    if (!GetObject()->ActiveInHierarchy()) {
        // While the strip is switched off the load is put off and tried again every 0.1 seconds.
        Invoke("startCoLoadBG", 0.1f);
        return;
    }
    // Copied now so the completion can compare it with the serial in force at that moment.
    const uint32_t uiSerial = m_uiBGSerial;
    auto op = std::make_shared<engine::PictureLoadOperation>(GetWorld()->GetResources(),
                                                             "BG/" + m_strLoadBGAsyncSpriteName);
    GetWorld()->StartAsync(
        op,
        [this, uiSerial](engine::AsyncOperation& done) {
            // A later background has been asked for meanwhile: this one is not shown.
            if (uiSerial != m_uiBGSerial || !m_bLoadBGAsyncPending) return;
            m_bLoadBGAsyncPending = false;
            m_strBGName = m_strLoadBGAsyncSpriteName;
            const engine::PictureAsset& pic = static_cast<engine::PictureLoadOperation&>(done).Picture();
            if (m_GO_BgRoot != nullptr)
                for (engine::SpriteRenderer* r :
                     m_GO_BgRoot->GetComponentsInChildren<engine::SpriteRenderer>(true))
                    r->SetSprite(pic);
            // Taken out of the member before the call, so the callback may itself start another
            // loadBGAsync without its new delegate being wiped afterwards.
            LoadBGDelegate cb = std::move(m_loadBGDelegate);
            m_loadBGDelegate = nullptr;
            if (cb) cb();
        },
        this);
}
