/*
 * Carries a battle unit through its lives in the pool: a battle binds it to a record, Start or
 * InitCharacter sets it up, Update ticks it and OnDestroyCharacter releases it for reuse. Two
 * state machines drive it, one for the body and one for the controller, beside a status object
 * that is kept between lives. The object's own transform holds ground position and facing,
 * m_Transform_Y_with_Shadow the size and lift, and m_Transform_Y_only_Character the jump height. A
 * release can come from inside a machine's tick, so the machines are parked first and reach the
 * pool later.
 */
#include "battle/QJCharacter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/QJBattleHooks.h"
#include "battle/QJBoxCollider2D.h"
#include "battle/QJCharacterSMS.h"
#include "battle/QJCharacterSM_Normal.h"
#include "battle/QJCharacterStatus.h"
#include "battle/QJControllerSM_CastleDefender.h"
#include "battle/QJControllerSM_CastleMonster.h"
#include "battle/QJControllerSM_CastlePlayer.h"
#include "battle/QJControllerSM_NPC.h"
#include "battle/QJControllerSM_Pet.h"
#include "battle/QJEffect_Skill.h"
#include "battle/QJEffect_Smoke.h"
#include "battle/QJInGameUI_DamageText.h"
#include "battle/QJInGameUI_HPGauge.h"
#include "battle/QJObjectPool.h"
#include "battle/QJVector.h"
#include "engine/Log.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/ZBButton.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Calc.h"
#include "gamedata/QJGameData_CharacterPet.h"
#include "tables/QJDataTable_BlessOfPig.h"

ENGINE_REGISTER_COMPONENT(QJCharacter);

namespace {

// A machine of class T: one a pooled unit dropped with its last life when the pool keeps one.
template <class T, class Base>
std::unique_ptr<Base> makeMachine(QJObjectPool* pool) {
    // Spares are asked for by the exact type, which is what makes the static_cast valid; release
    // hands the ownership straight to the returned pointer.
    if (pool != nullptr)
        if (std::unique_ptr<QJUnitStateMachine> spare = pool->TakeSpareMachine(typeid(T)))
            return std::unique_ptr<Base>(static_cast<T*>(spare.release()));
    return std::make_unique<T>();
}
using eCharacterType = QJGameData_Character::eCharacterType;
using eBattleType = QJBattleUnitHost::eBattleType;
constexpr uint32_t kPigKingID = 1100;
constexpr uint32_t kPigID = 1101;
}  // namespace

void QJCharacter::Bind(engine::Binder<QJCharacter>& b) {
    b.Field("m_Transform_Y_with_Shadow", &QJCharacter::m_Transform_Y_with_Shadow);
    b.Field("m_Transform_Y_only_Character", &QJCharacter::m_Transform_Y_only_Character);
    b.Field("m_ProjectileStartX", &QJCharacter::m_ProjectileStartX);
    b.Field("m_ProjectileStartY", &QJCharacter::m_ProjectileStartY);
    b.Field("m_MaterialSkillEffect", &QJCharacter::m_MaterialSkillEffect);
    b.Field("m_AudioClip_Attack", &QJCharacter::m_AudioClip_Attack);
    b.Method("OnPigClick", &QJCharacter::OnPigClick);
}

QJCharacter::QJCharacter() : m_messages(this) {}
// Defined here, where the types of the machines, the status and the skill effect are complete.
QJCharacter::~QJCharacter() = default;

engine::Random& QJCharacter::Rand() const { return qj::Rand(); }

bool QJCharacter::IsMonster() const { return CharacterType() == eCharacterType::Monster; }

eCharacterType QJCharacter::CharacterType() const {
    // Without a record the unit counts as an NPC, and GetID answers 0.
    return m_CharacterGameData ? m_CharacterGameData->GetCharacterType() : eCharacterType::NPC;
}

uint32_t QJCharacter::GetID() const { return m_CharacterGameData ? m_CharacterGameData->GetID() : 0; }

bool QJCharacter::isEnemy(eCharacterType charType) const {
    // There are two sides, monsters and everyone else: a raider and a defender are not enemies, a
    // pet and a monster are, two monsters are not.
    return (charType == eCharacterType::Monster) != (CharacterType() == eCharacterType::Monster);
}

// ---- Binding, start, set-up and release ----

void QJCharacter::SetCharacterGameData(QJBattleUnitHost* ownerBattle, QJGameData_Character* characterData) {
    // Must come before Start or InitCharacter: firstStart destroys an object that lacks either
    // pointer, and InitCharacter does nothing without them.
    m_OwnerBattle = ownerBattle;
    m_CharacterGameData = characterData;
    // The click target is written in both cases, since a reused unit may come from a castle battle
    // and would otherwise stay clickable elsewhere.
    if (characterData && characterData->GetID() == kPigID && m_Transform_Y_only_Character) {
        if (auto* button = m_Transform_Y_only_Character->GetComponentInChildren<ZBButton>(true))
            button->m_GO_ClickEvent =
                ownerBattle && ownerBattle->BattleType() == eBattleType::Castle ? GetObject() : nullptr;
    }
}

// Runs once per object. Later lives skip it and go through InitCharacter, so the skeleton's
// listeners are not added twice.
void QJCharacter::Start() {
    if (m_bStarted) return;
    m_bStarted = true;
    firstStart();
}

void QJCharacter::firstStart() {
    m_SpineAnimation = GetObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
    if (m_SpineAnimation) {
        // One listener each for the object's whole life: the events go to the hit, the completions
        // to the body state that asked for them.
        m_SpineAnimation->State().AddEventListener(
            [this](const std::string& name) { onAnimationEvent(name); });
        m_SpineAnimation->State().AddCompleteListener(
            [this](const std::string& name) { onAnimationComplete(name); });
        m_SpineAnimation->State().timeScale = 1.0f;
    }
    if (!m_OwnerBattle) {
        engine::Log::Error(GetObject()->Name() + " Character :  m_ownerBattle = null");
        GetWorld()->Destroy(GetObject());
        return;
    }
    if (!m_CharacterGameData) {
        engine::Log::Error(GetObject()->Name() + " Character :  m_CharacterGameData = null");
        GetWorld()->Destroy(GetObject());
        return;
    }
    // Whoever took the unit may have called InitCharacter before the first Start; a second set-up
    // would replace the machines already running.
    if (!m_bInitialized) InitCharacter();
    // The body box only measures the figure; it takes part in no collision.
    if (auto* box = GetObject()->GetComponent<QJBoxCollider2D>()) box->SetEnabled(false);
}

// Sets up one life, on a new object or a reused one. Whatever the last life may have left behind
// (scale, height, tint, face, shadow, timers) is put back before the machines start.
void QJCharacter::InitCharacter() {
    if (!m_OwnerBattle || !m_CharacterGameData) return;
    // Raised here and again on release, so a serial remembered from an earlier life no longer
    // matches.
    ++m_uiLifeSerial;
    m_bReleasedByBody = false;
    m_completeListener = nullptr;
    m_fJumpTime = 0.0f;
    m_fAttackedFaceTime = 0.0f;
    // A reused unit starts at its record's size whatever its last life grew to.
    m_fCurrentScale = qj::NonNegative(m_CharacterGameData->GetScale());
    if (m_Transform_Y_with_Shadow)
        m_Transform_Y_with_Shadow->GetTransform().localScale = {m_fCurrentScale, m_fCurrentScale,
                                                                m_fCurrentScale};
    SetHeightOnlyCharacter(0.0f);

    m_strProjectile = m_CharacterGameData->GetProjectilePrefabName();
    // Having a projectile name is what makes a unit a shooter; this also steers the shadow and the
    // choice of controller below.
    m_bIsProjectileShooter = !m_strProjectile.empty();

    if (m_Transform_Y_with_Shadow) {
        if (engine::Object* shadow = m_Transform_Y_with_Shadow->FindChild("shadow")) {
            const bool hide = m_bIsProjectileShooter && CharacterType() == eCharacterType::Defender &&
                              m_OwnerBattle->BattleType() == eBattleType::Castle;
            // Set either way because SetDeath_ShadowAndGauge may have hidden the shadow in the
            // last life.
            shadow->SetActive(!hide);
        }
    }

    if (m_SpineAnimation) {
        m_SpineAnimation->State().timeScale = 1.0f;
        m_SpineAnimation->State().tint = engine::Color::White();
        ChangeAnimation_Idle();
        // Idle starts at a random point of its loop so that units spawned together do not move in
        // step: a draw of 0.25 on a 2 second clip starts at 0.5.
        if (auto* track = m_SpineAnimation->State().Current(0))
            track->trackTime = Rand().Range(0.0f, 1.0f) * track->AnimationEnd();
        // The costume goes first, as it finds the face slots that showNormalFace then fills.
        ChangeCostume();
        showNormalFace();
    }

    m_messages.Reserve(8);
    m_listMultiTarget.reserve(16);
    if (!m_Status) m_Status = std::make_unique<QJCharacterStatus>();
    m_Status->SetCharacterGameData(m_CharacterGameData);
    m_Status->SetCRCharacter(CharacterType() == eCharacterType::Pet ? this : nullptr);
    // Units of team 1 and up in a raid are marked in the status as another user's.
    if (m_OwnerBattle->BattleType() == eBattleType::Raid && m_nTeam >= 1) m_Status->SetRaidOtherUserMode();

    QJObjectPool* pool = QJObjectPool::Instance();
    m_CharacterSM = makeMachine<QJCharacterSM_Normal, QJCharacterSM>(pool);
    const eBattleType battleType = m_OwnerBattle->BattleType();
    const uint32_t id = GetID();
    // The order of the tests matters. Monsters get their controller in any battle; after them the
    // side modes decide by ID, and only then does the unit type count. In a raid ID 3001 becomes
    // an NPC and ID 3000 a player, and a shooting defender gets the defender controller in the
    // castle but the player one in a raid.
    const bool sideMode = battleType == eBattleType::ParallelVuzezuzo || battleType == eBattleType::Raid;
    if (CharacterType() == eCharacterType::Monster)
        m_ControllerSM = makeMachine<QJControllerSM_CastleMonster, QJControllerSM>(pool);
    else if (sideMode && (id == kPigID || id > 3000))
        m_ControllerSM = makeMachine<QJControllerSM_NPC, QJControllerSM>(pool);
    else if (sideMode)
        m_ControllerSM = makeMachine<QJControllerSM_CastlePlayer, QJControllerSM>(pool);
    else if (CharacterType() == eCharacterType::Defender && m_bIsProjectileShooter)
        m_ControllerSM = makeMachine<QJControllerSM_CastleDefender, QJControllerSM>(pool);
    else if (CharacterType() == eCharacterType::NPC)
        m_ControllerSM = makeMachine<QJControllerSM_NPC, QJControllerSM>(pool);
    else if (CharacterType() == eCharacterType::Pet)
        m_ControllerSM = makeMachine<QJControllerSM_Pet, QJControllerSM>(pool);
    else
        m_ControllerSM = makeMachine<QJControllerSM_CastlePlayer, QJControllerSM>(pool);
    // Both machines exist before either starts, so a first state that looks at the other finds
    // this life's machine.
    m_CharacterSM->StartStateMachine(GetObject());
    m_ControllerSM->StartStateMachine(GetObject());

    // Units that take no damage get neither gauge nor text. The text sits 15 above the gauge, or
    // at 60 + 15 = 75 when the pool gave no gauge.
    if (!m_CharacterGameData->IsNoDamage() && pool) {
        m_HPGauge = pool->GetHPGauge(m_OwnerBattle->GetSortLayerObject(1));
        if (m_HPGauge) m_HPGauge->InitializeHPGauge(this);
        if (battleType == eBattleType::Castle || battleType == eBattleType::Dungeon ||
            battleType == eBattleType::Realty) {
            m_DamageText = pool->GetDamageText(m_OwnerBattle->GetSortLayerObject(2));
            if (m_DamageText) {
                m_DamageText->SetToParallelMode(false);
                m_DamageText->InitializeDamageText((m_HPGauge ? m_HPGauge->GetY() : 60.0f) + 15.0f);
            }
        }
    }

    // Made once and kept for the object's later lives; a release merely stops it.
    if (!m_MaterialSkillEffect.empty() && !m_EffectSkill && m_Transform_Y_only_Character) {
        m_EffectSkill = std::make_unique<QJEffect_Skill>();
        m_EffectSkill->Initialize(this, m_Transform_Y_only_Character, m_MaterialSkillEffect,
                                  GetSkillColor(id));
    }

    // Set before the battle is told, so that its hook already sees a unit that is ready and can
    // fight.
    m_bInitialized = true;
    m_bCanFight = true;
    m_OwnerBattle->OnCharacterInitialized(this);
}

// The pointers are cleared even without a pool, since a released unit must not go on updating
// parts that another unit may now use.
void QJCharacter::releaseUIParts() {
    QJObjectPool* pool = QJObjectPool::Instance();
    if (m_HPGauge && pool) pool->ReturnUsedHPGauge(m_HPGauge);
    if (m_DamageText && pool) pool->ReturnUsedDamageText(m_DamageText);
    m_HPGauge = nullptr;
    m_DamageText = nullptr;
}

// Releases the unit but keeps the object, its skeleton and its status for the next life. The
// initialised flag drops first, which makes Update stop as soon as the machine that caused the
// release returns.
void QJCharacter::OnDestroyCharacter() {
    m_bInitialized = false;
    m_bDestroyedInPool = true;
    ++m_uiLifeSerial;
    releaseUIParts();
    if (m_EffectSkill) m_EffectSkill->StopEffect();
    // Forced to idle while the machine is still in place; the listener is cleared after it, as it
    // points at a body state and must not outlive this life.
    if (m_CharacterSM) m_CharacterSM->ChangeStateToIdle_Force();
    m_completeListener = nullptr;
    m_listMultiTarget.clear();
    // The record may be freed by its battle once the unit is back in the pool.
    if (m_Status) m_Status->SetCharacterGameData(nullptr);
    // The machines may be the caller (a faded monster removes itself from its body's tick), so
    // they are dropped at the next set-up rather than here.
    m_droppedCharacterSM = std::move(m_CharacterSM);
    m_droppedControllerSM = std::move(m_ControllerSM);
}

// Spends one whole life ahead of time, set-up and release, so that the skeleton lookup, the status
// and the skill effect already exist when the unit is first needed.
void QJCharacter::WarmUp() {
    if (!m_OwnerBattle || !m_CharacterGameData) return;
    // Its machines start as a spawned unit's do, so it stands where a spawned one could: a walk
    // picked from outside the battle's area finds no target.
    const QJBattleUnitHost::cAreaBox area = m_OwnerBattle->GetWanderAreaBoxCollider();
    GetObject()->GetTransform().localPosition = {(area.left + area.right) * 0.5f,
                                                 (area.bottom + area.top) * 0.5f, 0.0f};
    // Marking it started here turns the later Start into a no-op. A unit that has had its first
    // start but is released gets a plain set-up, and one in use is simply released.
    if (!m_bStarted) {
        m_bStarted = true;
        firstStart();
    } else if (!m_bInitialized) {
        InitCharacter();
    }
    OnDestroyCharacter();
}

// Must not be called from within a tick of the parked machines, as the pool may hand them to
// another unit at once. Without a pool they stay parked.
void QJCharacter::ReturnDroppedMachines() {
    QJObjectPool* pool = QJObjectPool::Instance();
    if (pool == nullptr) return;
    pool->KeepSpareMachine(std::move(m_droppedCharacterSM));
    pool->KeepSpareMachine(std::move(m_droppedControllerSM));
    m_droppedCharacterSM.reset();
    m_droppedControllerSM.reset();
}

// ---- The frame ----

void QJCharacter::Update(float dt) {
    if (!m_bInitialized) return;
    if (m_droppedCharacterSM || m_droppedControllerSM) {
        // The last life's machines are off the call stack now: they serve the next set-up.
        ReturnDroppedMachines();
    }
    // The status ticks first, so both machines decide on this frame's values, and the body moves
    // before the controller.
    m_Status->OnUpdate(dt);
    m_CharacterSM->OnUpdate(dt);
    if (!m_bInitialized) return;  // the body released the unit
    m_ControllerSM->OnUpdate(dt);
    // The controller can release the unit as well, and what follows needs the record and the
    // battle of a living one.
    if (!m_bInitialized) return;
    if (m_HPGauge) m_HPGauge->OnUpdatePosition();
    tickFace(dt);
    m_fCurrentScale = computeScale(dt);
    if (m_Transform_Y_with_Shadow)
        m_Transform_Y_with_Shadow->GetTransform().localScale = {m_fCurrentScale, m_fCurrentScale,
                                                                m_fCurrentScale};
    if (m_EffectSkill) m_EffectSkill->OnTick(dt);
    tickJump(dt);
}

// Raiders and defenders outside raids swell to 1.5 times their record's size while a skill runs
// and shrink back afterwards, at 1 per second. With a record scale of 2, a frame of 0.1 s goes
// from 2.0 to 1.1 * 2 = 2.2, and 3.0 is reached after half a second. Other units take the record's
// scale directly.
float QJCharacter::computeScale(float dt) {
    const float recordScale = qj::NonNegative(m_CharacterGameData->GetScale());
    const eCharacterType type = CharacterType();
    const bool grows = (type == eCharacterType::Raider || type == eCharacterType::Defender) &&
                       m_OwnerBattle->BattleType() != eBattleType::Raid;
    // Leaving at zero also keeps the division below from dividing by it.
    if (!grows || recordScale <= 0.0f) return recordScale;
    const float target = m_CharacterGameData->CurrentSkillDuration() > 0.0f ? 1.5f : 1.0f;
    float current = m_fCurrentScale / recordScale;
    if (current < target)
        current = std::min(target, current + dt);
    else if (current > target)
        current = std::max(target, current - dt);
    return current * recordScale;
}

// The timer counts down at twice real time. Above 1 the unit waits on the ground; from 1 to 0 it
// follows half a sine wave that peaks at 40 when the timer is 0.5. A start at 1.2 thus waits 0.1 s
// and then hops for 0.5 s.
void QJCharacter::tickJump(float dt) {
    if (m_fJumpTime <= 0.0f) return;
    m_fJumpTime -= 2.0f * dt;
    if (m_fJumpTime <= 0.0f) {
        m_fJumpTime = 0.0f;
        SetHeightOnlyCharacter(0.0f);
    } else if (m_fJumpTime < 1.0f) {
        SetHeightOnlyCharacter(40.0f * std::sin(m_fJumpTime * std::numbers::pi_v<float>));
    } else {
        SetHeightOnlyCharacter(0.0f);
    }
}

// ---- Placement ----

engine::Vec3 QJCharacter::GetPosition() const {
    const engine::Vec3 p = GetObject()->GetTransform().localPosition;
    return {p.x, p.y, 0.0f};
}

void QJCharacter::SetPosition(engine::Vec3 vPos) {
    // Just y is held to the walk area, and AreaMinY must not exceed AreaMaxY, which std::clamp
    // requires. A NaN passes through the clamp and is refused by SetPositionForce.
    if (m_OwnerBattle) vPos.y = std::clamp(vPos.y, m_OwnerBattle->AreaMinY(), m_OwnerBattle->AreaMaxY());
    SetPositionForce(vPos);
}

void QJCharacter::SetPositionForce(engine::Vec3 vPos) {
    // A position made of a damaged table value (a NaN speed) is never taken.
    if (!std::isfinite(vPos.x) || !std::isfinite(vPos.y)) return;
    // The caller's z is ignored and derived from y again, so depth follows the height on screen.
    engine::Vec3 p{vPos.x, vPos.y, MakePosZ(vPos.y)};
    GetObject()->GetTransform().localPosition = p;
    if (m_DamageText) {
        if (m_OwnerBattle) m_OwnerBattle->SetNeedToSortLayer2();
        m_DamageText->OnUpdatePosition(p);
    }
}

// The figure is drawn facing left, so facing right is a mirrored x. Size lives on another
// transform, which lets Update rescale the unit without undoing its facing.
void QJCharacter::SetDirection(bool bRight) {
    GetObject()->GetTransform().localScale =
        bRight ? engine::Vec3{-1.0f, 1.0f, 1.0f} : engine::Vec3{1.0f, 1.0f, 1.0f};
}

bool QJCharacter::FacingRight() const { return GetObject()->GetTransform().localScale.x < 0.0f; }

// Lifts the shadow too, as it is a child of this transform; jumps use SetHeightOnlyCharacter
// instead.
void QJCharacter::SetHeightWithShadow(float fHeight) {
    if (m_Transform_Y_with_Shadow)
        m_Transform_Y_with_Shadow->GetTransform().localPosition = {0.0f, fHeight, 0.0f};
}

void QJCharacter::SetHeightOnlyCharacter(float fHeight) {
    if (m_Transform_Y_only_Character)
        m_Transform_Y_only_Character->GetTransform().localPosition = {0.0f, fHeight, 0.0f};
}

float QJCharacter::HeightWithShadow() const {
    return m_Transform_Y_with_Shadow ? m_Transform_Y_with_Shadow->GetTransform().localPosition.y : 0.0f;
}

float QJCharacter::HeightOnlyCharacter() const {
    return m_Transform_Y_only_Character ? m_Transform_Y_only_Character->GetTransform().localPosition.y : 0.0f;
}

// The gauge goes back to the pool at death, but the damage text stays until the release, so the
// last hit's number can still be seen.
void QJCharacter::SetDeath_ShadowAndGauge() {
    if (m_Transform_Y_with_Shadow) {
        if (auto* shadow = m_Transform_Y_with_Shadow->GetComponentInChildren<engine::SpriteRenderer>(false))
            shadow->GetObject()->SetActive(false);
    }
    QJObjectPool* pool = QJObjectPool::Instance();
    if (m_HPGauge && pool) pool->ReturnUsedHPGauge(m_HPGauge);
    m_HPGauge = nullptr;
}

// ---- Skeleton look ----

void QJCharacter::ChangeAnimation_Idle() {
    if (!m_SpineAnimation) return;
    m_SpineAnimation->State().SetAnimation(0, GetID() == kPigKingID ? "idle2" : "idle", true);
}

void QJCharacter::ChangeAnimation_Walk() {
    if (!m_SpineAnimation) return;
    // The walk clip plays at normal speed for a move speed of 60, so a speed of 90 plays it at
    // 1.5.
    if (auto* track = m_SpineAnimation->State().SetAnimation(0, "walk", true))
        track->timeScale = m_Status ? m_Status->GetMoveSpeed() / 60.0f : 1.0f;
}

std::string_view QJCharacter::ChangeAnimation_Attack(float fAttackDelay) {
    if (m_SpineAnimation) {
        if (auto* track = m_SpineAnimation->State().SetAnimation(0, "attack_0", false)) {
            const float length = track->AnimationEnd();
            // The clip is sped up to fit a shorter delay, 1.0 s into 0.5 s at double speed, but is
            // not stretched when the delay is longer than the clip.
            if (fAttackDelay > 0.0f && fAttackDelay < length) track->timeScale = length / fAttackDelay;
        }
    }
    return "attack_0";
}

std::string_view QJCharacter::ChangeAnimation_Hit() {
    if (m_SpineAnimation) m_SpineAnimation->State().SetAnimation(0, "hit", false);
    return "hit";
}

std::string_view QJCharacter::ChangeAnimation_Death() {
    if (m_SpineAnimation) m_SpineAnimation->State().SetAnimation(0, "death", false);
    return "death";
}

void QJCharacter::ChangeCostume() {
    if (!m_SpineAnimation || !m_CharacterGameData) return;
    std::string skin;
    if (CharacterType() == eCharacterType::Pet) {
        const auto* pet = dynamic_cast<const QJGameData_CharacterPet*>(m_CharacterGameData);
        const auto* row = pet ? pet->GetDataTable() : nullptr;
        // A pet without a table row asks for an empty skin name. Other units use their costume
        // slot, so slot 3 gives "cos_3".
        skin = row ? std::string(row->m_skin_normal) : std::string();
    } else {
        skin = "cos_" + std::to_string(m_CharacterGameData->GetCurrentCostumeSlotID());
    }
    setSkin(skin);
}

// Puts the named skin on and looks the face slots up again: a new skin brings its own faces.
void QJCharacter::setSkin(const std::string& skin) {
    std::string error;
    if (!m_SpineAnimation->State().SetSkin(skin, &error))
        engine::Log::Warning(std::to_string(GetID()) + " character skin error : " + error);
    // The face slots of the skin worn now.
    engine::SkeletonState& state = m_SpineAnimation->State();
    // Cleared before the lookup so that a skin which fails to load leaves no faces of the old one
    // behind. An index of -1 means the slot cannot be used, and the face and ribbon methods test
    // for it.
    m_nSpineSlotIdx_face = m_nSpineSlotIdx_face_attacked = m_nSpineSlotIdx_ribbon = -1;
    m_spineAttachment_face.clear();
    m_spineAttachment_face_attacked.clear();
    m_spineAttachment_ribbon.clear();
    state.tint = engine::Color::White();
    if (!state.Skin()) return;
    // Takes the first attachment the skin has for the slot. A slot the skeleton lacks is passed
    // over quietly; one that exists but is empty in this skin is logged, except for the ribbon,
    // which is optional.
    auto lookUp = [&](const char* slot, int& index, std::string& attachment, const char* missing) {
        index = state.FindSlot(slot);
        if (index < 0) return;
        const auto& list = state.SkinAttachments(index);
        if (!list.empty()) {
            attachment = list.front();
            return;
        }
        index = -1;
        if (missing) engine::Log::Error(GetObject()->Name() + missing);
    };
    lookUp("slot_face", m_nSpineSlotIdx_face, m_spineAttachment_face,
           " could not found m_spineAttachment_face");
    lookUp("slot_face_attacked", m_nSpineSlotIdx_face_attacked, m_spineAttachment_face_attacked,
           " could not found m_spineAttachment_face_attacked");
    lookUp("slot_ribbon", m_nSpineSlotIdx_ribbon, m_spineAttachment_ribbon, nullptr);
}

// Changes the look without touching the record, so the next InitCharacter puts the record's
// costume back on.
void QJCharacter::ChangeCostumeForce(uint32_t uiCostumeID) {
    if (!m_SpineAnimation) return;
    setSkin("cos_" + std::to_string(uiCostumeID));
}

void QJCharacter::showNormalFace() {
    m_fAttackedFaceTime = 0.0f;
    if (!m_SpineAnimation) return;
    engine::SkeletonState& state = m_SpineAnimation->State();
    if (m_nSpineSlotIdx_face >= 0) state.SetAttachment(m_nSpineSlotIdx_face, m_spineAttachment_face);
    // An empty name empties the slot, so one of the two faces shows at a time.
    if (m_nSpineSlotIdx_face_attacked >= 0) state.SetAttachment(m_nSpineSlotIdx_face_attacked, {});
    // The alpha is kept, as a fade set through SetAlpha may be under way.
    state.tint = engine::Color(1.0f, 1.0f, 1.0f, state.tint.a);
}

// An unforced call is dropped while an earlier face timer still runs.
void QJCharacter::SetFaceAttacked(float fTime, bool bRedFace, bool bForce) {
    if (!m_bInitialized) return;
    if (m_fAttackedFaceTime > 0.0f && !bForce) return;
    m_fAttackedFaceTime = fTime;
    if (!m_SpineAnimation) return;
    engine::SkeletonState& state = m_SpineAnimation->State();
    if (m_nSpineSlotIdx_face >= 0) state.SetAttachment(m_nSpineSlotIdx_face, {});
    if (m_nSpineSlotIdx_face_attacked >= 0)
        state.SetAttachment(m_nSpineSlotIdx_face_attacked, m_spineAttachment_face_attacked);
    state.tint = bRedFace ? engine::Color(1.0f, 0.0f, 0.0f, state.tint.a)
                          : engine::Color(1.0f, 1.0f, 1.0f, state.tint.a);
}

void QJCharacter::SetFaceDeath() {
    // Long enough to hold the face through the death, and a running timer also keeps unforced hit
    // faces from replacing it.
    m_fAttackedFaceTime = 10.0f;
    if (!m_SpineAnimation) return;
    engine::SkeletonState& state = m_SpineAnimation->State();
    if (m_nSpineSlotIdx_face >= 0) state.SetAttachment(m_nSpineSlotIdx_face, {});
    if (m_nSpineSlotIdx_face_attacked >= 0)
        state.SetAttachment(m_nSpineSlotIdx_face_attacked, m_spineAttachment_face_attacked);
    state.tint = engine::Color(1.0f, 1.0f, 1.0f, state.tint.a);
}

void QJCharacter::tickFace(float dt) {
    if (m_fAttackedFaceTime <= 0.0f) return;
    const float before = m_fAttackedFaceTime;
    m_fAttackedFaceTime = std::max(0.0f, m_fAttackedFaceTime - dt);
    // The normal face returns when 0.1 s is left. A hit of 0.5 s shows for 0.4 s and then holds
    // off unforced hit faces for the last 0.1 s, so steady hits blink instead of sticking.
    if (before > 0.1f && m_fAttackedFaceTime <= 0.1f) {
        // showNormalFace zeroes the timer, so the rest is saved and put back.
        const float keep = m_fAttackedFaceTime;
        showNormalFace();
        m_fAttackedFaceTime = keep;
    }
}

void QJCharacter::SetVisibleRibbon(bool bVisible) {
    if (!m_SpineAnimation || m_nSpineSlotIdx_ribbon < 0) return;
    m_SpineAnimation->State().SetAttachment(m_nSpineSlotIdx_ribbon,
                                            bVisible ? m_spineAttachment_ribbon : std::string());
}

void QJCharacter::SetAlpha(float fAlpha) {
    if (m_SpineAnimation) m_SpineAnimation->State().tint.a = fAlpha;
}

engine::Color QJCharacter::GetSkillColor(uint32_t uiID) {
    struct Row {
        uint32_t id;
        uint8_t r, g, b;
    };
    static constexpr Row kRows[] = {{1, 138, 178, 234},    {2, 218, 152, 54},     {3, 174, 119, 242},
                                    {4, 95, 231, 130},     {5, 240, 83, 79},      {6, 242, 126, 210},
                                    {7, 187, 234, 169},    {8, 248, 73, 73},      {9, 237, 244, 118},
                                    {1001, 130, 182, 253}, {1002, 107, 255, 132}, {1003, 236, 142, 222},
                                    {1004, 68, 77, 165},   {1100, 236, 47, 192},  {1101, 255, 157, 224}};
    for (const Row& row : kRows)
        if (row.id == uiID) return engine::Color::FromBytes(row.r, row.g, row.b, 255);
    // IDs outside the table get a white effect.
    return engine::Color::White();
}

// The timer starts between 1 and 1.5, which gives a wait of up to 0.25 s before the hop, so units
// told to jump together leave the ground at different moments. A jump under way is not restarted.
void QJCharacter::DoJump() {
    if (!m_Status || !m_Status->IsAlive() || !m_bCanFight) return;
    if (GetID() == kPigID && m_ControllerSM && m_ControllerSM->GetStateValue_Bool("IsForceMove")) return;
    if (m_fJumpTime > 0.0f) return;
    m_fJumpTime = Rand().Range(1.0f, 1.5f);
}

void QJCharacter::DoJump_Now() {
    if (!m_Status || !m_Status->IsAlive() || !m_bCanFight) return;
    if (GetID() == kPigID && m_ControllerSM && m_ControllerSM->GetStateValue_Bool("IsForceMove")) return;
    if (m_fJumpTime > 0.0f) return;
    // Starting at exactly 1 skips the wait and lifts off on the next tick.
    m_fJumpTime = 1.0f;
}

void QJCharacter::OnPigClick() {
    if (GetID() != kPigID || !m_ControllerSM || !m_CharacterSM) return;
    if (m_ControllerSM->GetStateValue_Bool("IsForceMove")) return;
    // Goes straight to the body machine and not through OnDamage, so the pig plays its reaction
    // without losing HP.
    if (m_CharacterSM->GetStateValue_Bool("CanChangeStateToHit"))
        m_CharacterSM->ZBSendMessage(std::make_shared<const ZBMessage>("Damage", 0));
    if (m_OwnerBattle) m_OwnerBattle->OnPigClicked(true);
    SetVisibleRibbon(false);
}

// The same reaction as a real click, but it needs the blessing item and tells the battle false, so
// that it can tell the two apart.
void QJCharacter::OnPigClickAuto() {
    if (!QJGameData::Instance ||
        !QJGameData::Instance->HaveBlessOfPigItemType(QJDataTable_BlessOfPig::eType::auto_pigclick))
        return;
    if (GetID() != kPigID || !m_ControllerSM || !m_CharacterSM) return;
    if (m_ControllerSM->GetStateValue_Bool("IsForceMove")) return;
    if (m_CharacterSM->GetStateValue_Bool("CanChangeStateToHit"))
        m_CharacterSM->ZBSendMessage(std::make_shared<const ZBMessage>("Damage", 0));
    if (m_OwnerBattle) m_OwnerBattle->OnPigClicked(false);
    SetVisibleRibbon(false);
}

void QJCharacter::MakeSmokeEffect() {
    if (!QJBattleHooks::Get().IsEffectHigh() || QJBattleHooks::Get().IsInScreenSaveMode()) return;
    QJObjectPool* pool = QJObjectPool::Instance();
    if (!pool || !m_OwnerBattle) return;
    QJEffect_Smoke* smoke = pool->GetSmokeEffect(m_OwnerBattle->GetEffectsRoot());
    if (!smoke) return;
    const engine::Vec3 p = GetPosition();
    // The smoke follows the jump height, and z is worked out from the raised y.
    const float y = p.y + HeightOnlyCharacter() + 0.5f;
    smoke->Initialize({p.x, y, MakePosZ(y)}, m_fCurrentScale, m_OwnerBattle);
}

// True when the player holds ten times the level-up price while 30 seconds of this unit's damage
// would not kill the current monster. At a price of 100 and a DPS of 20 that takes 1000 gold and a
// monster above 600 HP.
bool QJCharacter::NeedLines_Levelup() const {
    if (!QJGameData::Instance || !QJGameData_Calc::Instance || !m_CharacterGameData) return false;
    const ZBBigDouble need = m_CharacterGameData->GetNeedGold_ToNextLevel() * 10.0;
    const ZBBigDouble dps = m_CharacterGameData->GetDPS() * 30.0;
    return QJGameData::Instance->ZBNGold() >= need &&
           dps < ZBBigDouble::Floor(QJGameData_Calc::Instance->GetCurrentMonsterHP());
}

void QJCharacter::onAnimationComplete(const std::string& name) {
    // No listener is set after a release, so a clip that finishes late is ignored.
    if (m_completeListener) m_completeListener->OnAnimationComplete(name);
}

void QJCharacter::onAnimationEvent(const std::string& name) { SetAnimationEvent(name); }
