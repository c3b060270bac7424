#pragma once
// The on-screen fighter: the component on the root of a fighter's model template (a skeleton
// figure over a shadow), taken from the object pool by model path, placed by a battle and bound to
// that battle and one fighter record. It owns the unit's combat status, its body and behaviour
// machines, a pooled HP gauge and damage text and a skill glow, and ticks them every frame in that
// order: status, body, behaviour (a message the body queues for the behaviour machine is handled
// in the same frame). Its target search, hits, healing and death broadcast live in
// QJCharacter.target.cpp and QJCharacter.attack.cpp.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/QJBattleUnitHost.h"
#include "battle/QJUnitMessages.h"
#include "engine/AssetRef.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Random.h"
#include "engine/render/Color.h"
#include "framework/ZBBigDouble.h"
#include "framework/ZBMessage.h"
#include "gamedata/QJGameData_Character.h"

namespace engine {
class Object;
class SkeletonAnimation;
}  // namespace engine
class QJCharacterStatus;
class QJCharacterSM;
class QJControllerSM;
class QJEffect_Skill;
class QJInGameUI_HPGauge;
class QJInGameUI_DamageText;

class QJCharacter : public engine::Component {
public:
    using eCharacterType = QJGameData_Character::eCharacterType;
    using eBattleType = QJBattleUnitHost::eBattleType;

    // Set in the model template.
    engine::Object* m_Transform_Y_with_Shadow = nullptr;     // the figure with its shadow
    engine::Object* m_Transform_Y_only_Character = nullptr;  // the skeleton figure only
    float m_ProjectileStartX = 25.0f;
    float m_ProjectileStartY = 25.0f;
    std::string m_MaterialSkillEffect;  // when set, the unit gets a skill glow
    engine::SoundAsset m_AudioClip_Attack;

    static void Bind(engine::Binder<QJCharacter>& b);

    QJCharacter();
    ~QJCharacter() override;

    void Start() override;
    void Update(float dt) override;

    // Set-up, release and reuse.
    void SetCharacterGameData(QJBattleUnitHost* ownerBattle, QJGameData_Character* characterData);
    void InitCharacter();
    void OnDestroyCharacter();
    // One set-up for the bound record and its release, off the running frames, so that the unit
    // waits in the pool with its parts made (status, machines, gauges, skeleton listeners).
    void WarmUp();
    // Hands the machines of the last life to the pool; only called where they cannot be running.
    void ReturnDroppedMachines();

    QJGameData_Character* GetGameData() const { return m_CharacterGameData; }
    QJGameData_Character* GetCharacterGameData() const { return m_CharacterGameData; }
    QJCharacterStatus* GetStatus() const { return m_Status.get(); }
    QJCharacterSM* GetCharacterSM() const { return m_CharacterSM.get(); }
    QJControllerSM* GetControllerSM() const { return m_ControllerSM.get(); }
    engine::SkeletonAnimation* GetSpineAnimation() const { return m_SpineAnimation; }
    QJBattleUnitHost* OwnerBattle() const { return m_OwnerBattle; }
    QJInGameUI_HPGauge* HPGauge() const { return m_HPGauge; }
    QJInGameUI_DamageText* DamageText() const { return m_DamageText; }
    QJEffect_Skill* EffectSkill() const { return m_EffectSkill.get(); }
    float JumpTime() const { return m_fJumpTime; }
    bool IsProjectileShooter() const { return m_bIsProjectileShooter; }
    const std::string& ProjectileName() const { return m_strProjectile; }
    bool IsMonster() const;
    bool isEnemy(eCharacterType charType) const;
    eCharacterType CharacterType() const;
    uint32_t GetID() const;

    bool Initialized() const { return m_bInitialized; }
    bool IsInitialized() const { return m_bInitialized; }
    bool DestroyedInPool() const { return m_bDestroyedInPool; }
    bool IsDestroyedInPool() const { return m_bDestroyedInPool; }
    bool CanFight() const { return m_bCanFight; }
    void SetCanFight(bool b) { m_bCanFight = b; }
    bool NewHired() const { return m_bNewHired; }
    bool IsNewHired() const { return m_bNewHired; }
    void SetNewHired(bool b) { m_bNewHired = b; }
    int Team() const { return m_nTeam; }
    void SetTeam(int nTeam) { m_nTeam = nTeam; }
    const std::string& CharacterPrefName() const { return m_strCharacterPrefName; }
    void SetCharacterPrefName(std::string_view name) { m_strCharacterPrefName.assign(name); }
    // Counts the lives of this object (set-ups and releases): what a projectile or a memory of a
    // target compares to tell the same fighter from a later one on the same pooled object.
    uint32_t LifeSerial() const { return m_uiLifeSerial; }
    // The body machine released the unit this frame (a faded monster went back to the pool).
    void SetReleasedByBody() { m_bReleasedByBody = true; }

    // Placement and facing.
    engine::Vec3 GetPosition() const;
    static float MakePosZ(float fY) { return fY * 100.0f; }
    void SetPosition(engine::Vec3 vPos);
    void SetPositionForce(engine::Vec3 vPos);
    void SetDirection(bool bRight);
    bool FacingRight() const;
    void SetHeightWithShadow(float fHeight);
    void SetHeightOnlyCharacter(float fHeight);
    float HeightWithShadow() const;
    float HeightOnlyCharacter() const;
    void SetDeath_ShadowAndGauge();

    // Skeleton look.
    void ChangeAnimation_Idle();
    void ChangeAnimation_Walk();
    std::string_view ChangeAnimation_Attack(float fAttackDelay);
    std::string_view ChangeAnimation_Hit();
    std::string_view ChangeAnimation_Death();
    void ChangeCostume();
    void ChangeCostumeForce(uint32_t uiCostumeID);
    void SetFaceAttacked(float fTime, bool bRedFace, bool bForce);
    void SetFaceDeath();
    void SetVisibleRibbon(bool bVisible);
    void SetAlpha(float fAlpha);
    static engine::Color GetSkillColor(uint32_t uiID);
    float GetCurrentScale() const { return m_fCurrentScale; }
    void DoJump();
    void DoJump_Now();
    void OnPigClick();
    void OnPigClickAuto();
    void MakeSmokeEffect();
    bool NeedLines_Levelup() const;

    // Target search and reach.
    QJCharacter* FindTarget();
    bool Check_IsInAttackRange(QJCharacter* targetCharacter, bool bIsMultiTarget) const;
    bool Check_Near(engine::Vec3 vPos) const;
    bool check_IsInMultiAttackRange(QJCharacter* mainTargetCharacter, QJCharacter* checkCharacter) const;
    // The extra targets of a strike; the list is the unit's own scratch, valid until the next call.
    const std::vector<QJCharacter*>& getMultiTargetList(QJCharacter* crMainTarget);

    // Hits.
    void SetAnimationEvent(std::string_view strEventName);
    void makeProjectile(QJCharacter* targetCharacter, float fRatio, float fDelay);
    void makeMultiProjectile(QJCharacter* crMainTarget);
    void makeMultiTargetDamage(QJCharacter* crMainTarget);
    void OnPreDamage(const ZBMessage& message);
    void OnDamage(const ZBMessagePtr& message);
    void MakeHPSteal(const ZBBigDouble& dDamage, bool bIsSubDamage);
    void MakeHPRegen();
    void OnHeal(double dHeal);
    void KillOnRaidMode();

    QJUnitMessages& Messages() { return m_messages; }
    engine::Random& Rand() const;
    // The body state that wants the skeleton's completions (the Attack and Hit states), or null.
    void SetAnimationCompleteListener(class QJCharacterSMS* state) { m_completeListener = state; }

private:
    void setSkin(const std::string& skin);
    void firstStart();
    void onAnimationEvent(const std::string& name);
    void onAnimationComplete(const std::string& name);
    float computeScale(float dt);
    void showNormalFace();
    void tickFace(float dt);
    void tickJump(float dt);
    bool checkSameTargetExists(QJCharacter* candidate) const;
    QJCharacter* findNearest();
    void broadcastDead(QJCharacter* killedBy);
    void releaseUIParts();

    QJBattleUnitHost* m_OwnerBattle = nullptr;
    QJGameData_Character* m_CharacterGameData = nullptr;
    std::string m_strProjectile;
    bool m_bIsProjectileShooter = false;
    engine::SkeletonAnimation* m_SpineAnimation = nullptr;
    std::unique_ptr<QJCharacterSM> m_CharacterSM;
    std::unique_ptr<QJControllerSM> m_ControllerSM;
    std::unique_ptr<QJCharacterSM> m_droppedCharacterSM;
    std::unique_ptr<QJControllerSM> m_droppedControllerSM;
    std::unique_ptr<QJCharacterStatus> m_Status;
    QJInGameUI_HPGauge* m_HPGauge = nullptr;
    QJInGameUI_DamageText* m_DamageText = nullptr;
    bool m_bInitialized = false;
    bool m_bDestroyedInPool = false;
    bool m_bCanFight = true;
    bool m_bNewHired = false;
    bool m_bStarted = false;
    bool m_bReleasedByBody = false;
    int m_nTeam = 0;
    int m_nSpineSlotIdx_face = -1;
    int m_nSpineSlotIdx_face_attacked = -1;
    int m_nSpineSlotIdx_ribbon = -1;
    std::string m_spineAttachment_face;
    std::string m_spineAttachment_face_attacked;
    std::string m_spineAttachment_ribbon;
    float m_fAttackedFaceTime = 0.0f;
    std::unique_ptr<QJEffect_Skill> m_EffectSkill;
    float m_fJumpTime = 0.0f;
    float m_fCurrentScale = 1.0f;
    std::string m_strCharacterPrefName;
    uint32_t m_uiLifeSerial = 0;
    QJUnitMessages m_messages;
    std::vector<QJCharacter*> m_listMultiTarget;
    class QJCharacterSMS* m_completeListener = nullptr;
};
