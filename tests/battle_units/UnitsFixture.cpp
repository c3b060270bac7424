/*
 * Builds fighters from plain stats, puts them in a minimal battle and runs them frame by frame.
 * UnitStrip::Spawn makes a record that the strip owns and passes it to TestBattle::Spawn, which
 * takes a pooled unit, lists it, binds it to the record and starts it. A Frame runs the target
 * search, unless m_bSearch is off, and then one driver step. The battle logs deaths, removals,
 * shakes and sounds in public fields.
 */
#include "UnitsFixture.h"

#include <algorithm>

#include "battle/QJCharacterSM.h"
#include "battle/QJControllerSM.h"
#include "engine/World.h"

TestRecord::TestRecord(const Stats& s) : m_stats(s) {
    m_characterType = s.type;
    m_bdHP_Max = ZBBigDouble(s.hp);
    m_bdHP_Current = ZBBigDouble(s.hp);
    m_bdAttackDamage = ZBBigDouble(s.damage);
    m_bdAttackDamage_Critical = ZBBigDouble(s.critDamage);
    m_fCriticalProbability = s.critProb;
    m_fAttackDelay = s.attackDelay;
    // A delay of 0.5 gives a speed of 2, and a zero delay gives 0 instead of a division by zero.
    // SetAttackDelayRaw changes the delay alone, so both speeds keep the values set here.
    m_fAttackSpeed = s.attackDelay > 0.0f ? 1.0f / s.attackDelay : 0.0f;
    m_fAttackSpeed_Level = m_fAttackSpeed;
    m_fMoveSpeed = s.moveSpeed;
    m_fAttackRange = s.attackRange;
    m_fViewRange = s.viewRange;
    m_fSizeRadius = s.sizeRadius;
    m_fMultiTarget = s.multiTarget;
    m_fScale = s.scale;
    m_uiCurrentCostumeSlotID = s.costume;
    SetIsBoss(s.boss);
}

engine::Vec3 TestBattle::ClipAreaBoxCollider(engine::Vec3 p) {
    // With the default area, (2500, -300, 7) becomes (2000, -200, 7). std::clamp needs left <=
    // right and bottom <= top, so a test that changes area must keep that order.
    return {std::clamp(p.x, area.left, area.right), std::clamp(p.y, area.bottom, area.top), p.z};
}

void TestBattle::OnCharacterInitialized(QJCharacter* unit) {
    const engine::Vec3 p = unit->GetObject()->GetTransform().localPosition;
    unit->SetPosition({p.x, p.y, 0.0f});
    unit->SetHeightWithShadow(p.z);
}

void TestBattle::RemoveMonster(QJCharacter* unit) {
    ++removed;
    unit->OnDestroyCharacter();
    // The unit leaves the lists before the pool gets it back, so neither holds a unit that may be
    // handed out again.
    std::erase(monsters, unit);
    std::erase(all, unit);
    QJObjectPool::Instance()->ReturnUsedCharacter(unit);
}

void TestBattle::ZBSendMessageToAllCharacterSM(const ZBMessagePtr& msg) {
    for (QJCharacter* u : all)
        if (u->Initialized()) u->GetCharacterSM()->ZBSendMessage(msg);
}

void TestBattle::ZBSendMessageToAllControllerSM(const ZBMessagePtr& msg) {
    for (QJCharacter* u : all)
        if (u->Initialized()) u->GetControllerSM()->ZBSendMessage(msg);
}

void TestBattle::ZBSendMessage(const ZBMessagePtr& msg) {
    if (msg->Command() != "Dead") return;
    QJCharacter* dead = *msg->ObjValueAs<QJCharacter*>();
    // The killer may be null and is logged as "none"; the dead unit must be real, since its name
    // is read.
    QJCharacter* killer = *msg->GetParamAs<QJCharacter*>("KilledBy");
    hook.push_back("Dead " + dead->GetObject()->Name() + " by " +
                   (killer ? killer->GetObject()->Name() : "none"));
    size_t queued = 0;
    for (QJCharacter* u : all)
        queued += u->GetCharacterSM()->QueuedMessageCount();
    // One total per death, so hookQueued[i] belongs to hook[i].
    hookQueued.push_back(queued);
}

QJCharacter* TestBattle::Spawn(QJGameData_Character* record, engine::Vec3 pos) {
    QJCharacter* unit = QJObjectPool::Instance()->GetCharacter(record->GetCharacterPrefabName());
    if (!unit) return nullptr;
    unit->GetObject()->SetParent(GetObject());
    // The number is the count of units listed so far: a first raider is R0, a monster after it M1.
    // Defenders get R too, and a number can come back after a removal.
    unit->GetObject()->SetName(
        (record->GetCharacterType() == QJGameData_Character::eCharacterType::Monster ? "M" : "R") +
        std::to_string(all.size()));
    switch (record->GetCharacterType()) {
        case QJGameData_Character::eCharacterType::Raider:
            raiders.push_back(unit);
            break;
        case QJGameData_Character::eCharacterType::Defender:
            defenders.push_back(unit);
            break;
        case QJGameData_Character::eCharacterType::Monster:
            monsters.push_back(unit);
            break;
        default:
            break;
    }
    all.push_back(unit);
    // OnCharacterInitialized reads this position, so it has to be set before the unit starts.
    unit->GetObject()->GetTransform().localPosition = pos;
    unit->GetObject()->GetTransform().localScale = {1.0f, 1.0f, 1.0f};
    unit->SetTeam(0);
    unit->SetCharacterGameData(this, record);
    unit->GetObject()->SetActive(true);
    // A new unit would set itself up at its first frame; the tests want it ready now.
    unit->Start();
    if (!unit->Initialized()) unit->InitCharacter();
    return unit;
}

void TestBattle::FindTargets() {
    std::vector<QJCharacter*> searchers;
    for (QJCharacter* u : raiders)
        if (u->Initialized() && u->CanFight() && u->GetControllerSM()->GetStateValue_Bool("NeedFindTarget"))
            searchers.push_back(u);
    for (QJCharacter* u : defenders)
        if (u->Initialized() && !u->IsProjectileShooter() &&
            u->GetControllerSM()->GetStateValue_Bool("NeedFindTarget"))
            searchers.push_back(u);
    // The longest range picks first. The stable sort keeps raiders before defenders on a tie, so
    // ranges 40, 300, 40 search as 300, 40, 40.
    std::stable_sort(searchers.begin(), searchers.end(), [](QJCharacter* a, QJCharacter* b) {
        return a->GetGameData()->GetAttackRange() > b->GetGameData()->GetAttackRange();
    });
    for (QJCharacter* u : searchers)
        u->GetControllerSM()->OnAttackTargetFound(u->FindTarget());
    for (QJCharacter* m : monsters)
        if (m->Initialized() && m->GetControllerSM()->GetStateValue_Bool("NeedFindTarget"))
            m->GetControllerSM()->OnAttackTargetFound(m->FindTarget());
}

UnitStrip::UnitStrip() {
    engine::World& w = m_driver.GetWorld();
    // Spawn and RemoveMonster reach the pool through QJObjectPool::Instance(), so it has to exist
    // before the first spawn.
    engine::Object* poolObject = w.CreateObject("Pool");
    m_pool = poolObject->AddComponent<QJObjectPool>();
    engine::Object* strip = w.CreateObject("Strip");
    m_battle = strip->AddComponent<TestBattle>();
    m_battle->effects = w.CreateObject("Effects", strip);
}

UnitStrip::~UnitStrip() = default;

TestRecord* UnitStrip::Record(const TestRecord::Stats& s) {
    // Units are bound to a raw record pointer; the unique_ptr keeps that address valid when the
    // vector grows.
    m_records.push_back(std::make_unique<TestRecord>(s));
    return m_records.back().get();
}

QJCharacter* UnitStrip::Spawn(const TestRecord::Stats& s, engine::Vec3 pos) {
    return m_battle->Spawn(Record(s), pos);
}

void UnitStrip::Frame() {
    // Searching before the step lets units act on a new target within the same frame.
    if (m_bSearch) m_battle->FindTargets();
    m_driver.Step(1);
    m_fTime += m_driver.Dt();
}

void UnitStrip::Frames(int n) {
    for (int i = 0; i < n; ++i)
        Frame();
}

TestRecord::Stats UnitStrip::Raider(uint32_t id) {
    // takesDamage stays false by default, so a raider's record answers true to IsNoDamage unless
    // the test changes it; Monster below turns damage on.
    TestRecord::Stats s;
    s.id = id;
    return s;
}

TestRecord::Stats UnitStrip::Monster(uint32_t id, double hp) {
    TestRecord::Stats s;
    s.type = QJGameData_Character::eCharacterType::Monster;
    s.id = id;
    s.prefab = "prefab/monsters/monster_slime";
    s.hp = hp;
    s.takesDamage = true;
    s.damage = 1.0;
    s.critDamage = 1.0;
    s.moveSpeed = 70.0f;
    s.attackRange = 40.0f;
    s.viewRange = 420.0f;
    return s;
}
