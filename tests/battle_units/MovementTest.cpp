// Message paths, walking, flying, wandering and following.
#include <cmath>

#include "UnitsFixture.h"
#include "battle/QJCharacterSM.h"
#include "battle/QJCharacterStatus.h"
#include "battle/QJControllerSM.h"
#include "battle/QJControllerSMS_Fly.h"

namespace {
// Drives single units by sending them orders and stepping frames, then checks the states and
// positions that result. Orders enter through the behaviour machine from GetControllerSM, while
// the one from GetCharacterSM shows what the body is doing; the body may follow a frame or more
// later, so most checks come after a few stepped frames. Pointer messages are queued, and those
// queued before one frame are taken in the order sent.
ZBMessagePtr StartMove(engine::Vec3 to) { return std::make_shared<const ZBMessage>("StartMove", to); }
// Builds one hop of a flight: StartFly begins it and AddFly appends to it, with the time in
// seconds and the height as the hop's peak. The object is made non-const because SetParam has to
// run before the message is handed out.
ZBMessagePtr Fly(const char* cmd, engine::Vec3 to, float time, float height) {
    auto m = std::make_shared<ZBMessage>(cmd, to);
    m->SetParam("FlyTime", time);
    m->SetParam("FlyHeight", height);
    return m;
}
}  // namespace

// The goal lies a single unit away so that one walking step covers it; a farther goal would leave
// the unit in Move at the second check of the state.
TEST(Messages, QueuedAtTheNextTickAndTheBodysHandOverInTheSameFrame) {
    UnitStrip s;
    s.m_bSearch = false;
    QJCharacter* raider = s.Spawn(UnitStrip::Raider(), {0, 0, 0});
    QJControllerSM* brain = raider->GetControllerSM();
    // A battle's message waits for the unit's next update.
    brain->ZBSendMessage(StartMove({1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(brain->GetCurrentStateName(), "QJControllerSMS_Wait");
    s.Frame();  // Move starts, the body is told to walk
    EXPECT_EQ(brain->GetCurrentStateName(), "QJControllerSMS_Move");
    s.Frame();  // Idle -> Walk; the step arrives, "WalkFinished" goes to the behaviour machine
    // ... which handles it in this same frame and returns to its first state.
    EXPECT_EQ(raider->GetPosition().x, 1.0f);
    EXPECT_EQ(brain->GetCurrentStateName(), "QJControllerSMS_Wait");
    // Immediate: before the call returns.
    brain->ZBSendMessageImmediately(*StartMove({50, 0, 0}));
    // No frame runs between the send and this check, so the state can only have changed inside the
    // call itself.
    EXPECT_EQ(brain->GetCurrentStateName(), "QJControllerSMS_Move");
}

TEST(Messages, AStartMoveWithANextPointWalksTwoLegsThroughOthers) {
    UnitStrip s;
    s.m_bSearch = false;
    QJCharacter* raider = s.Spawn(UnitStrip::Raider(), {0, 0, 0});
    TestRecord::Stats ms = UnitStrip::Monster();
    // Without speed the monster stays at (50, 0), squarely on the first leg.
    ms.moveSpeed = 0.0f;
    s.Spawn(ms, {50, 0, 0});  // in the way; a forced move does not push round it
    auto m = std::make_shared<ZBMessage>("StartMove", engine::Vec3{100, 0, 0});
    // Adds the second leg: from (0, 0) to (100, 0), then on to (100, 100).
    m->SetParam("NextMoveTo", engine::Vec3{100, 100, 0});
    raider->GetControllerSM()->ZBSendMessage(m);
    s.Frames(30);
    // A y other than zero here would mean that the raider had stepped round the monster.
    EXPECT_NEAR(raider->GetPosition().y, 0.0f, 1e-4f);
    s.Frames(120);
    EXPECT_FLOAT_EQ(raider->GetPosition().x, 100.0f);
    EXPECT_FLOAT_EQ(raider->GetPosition().y, 100.0f);
    EXPECT_EQ(raider->GetControllerSM()->GetCurrentStateName(), "QJControllerSMS_Wait");
}

TEST(Flight, HopsCannotFightAndEachLandingShakesTheStrip) {
    UnitStrip s;
    s.m_bSearch = false;
    TestRecord::Stats ms = UnitStrip::Monster();
    QJCharacter* monster = s.Spawn(ms, {0, 0, 0});
    QJCharacter* raider = s.Spawn(UnitStrip::Raider(), {-400, 0, 0});
    QJControllerSM* brain = monster->GetControllerSM();
    // The hops last 0.5, 0.2 and 0.1 s, together 0.8 s or 48 frames at 60 a second, and end at x =
    // 100, 140 and 160.
    brain->ZBSendMessage(Fly("StartFly", {100, 0, 0}, 0.5f, 100.0f));
    brain->ZBSendMessage(Fly("AddFly", {140, 0, 0}, 0.2f, 40.0f));
    brain->ZBSendMessage(Fly("AddFly", {160, 0, 0}, 0.1f, 20.0f));
    s.Frames(2);
    // The StartFly counts as well as the two AddFly hops: 1 + 2 = 3.
    EXPECT_EQ(brain->GetStateValue_Int("FlyCount"), 3);
    // Twelve frames have now run, well inside the 30 of the first hop, so the monster must be in
    // the air.
    s.Frames(10);
    EXPECT_FALSE(monster->CanFight());
    EXPECT_GT(monster->HeightOnlyCharacter(), 0.0f);
    // A hit in the air flashes but takes no HP.
    monster->OnDamage(raider->Messages().Damage(ZBBigDouble(5.0), false, false));
    EXPECT_EQ(monster->GetGameData()->GetHP_Current().ToDouble(), 1000.0);
    // This brings the total to 72 frames, which leaves slack beyond the 48 of flight for the
    // take-off.
    s.Frames(60);
    EXPECT_EQ(s.Battle().shakes, 3);
    EXPECT_FLOAT_EQ(monster->GetPosition().x, 160.0f);
    EXPECT_TRUE(monster->CanFight());
    EXPECT_EQ(monster->HeightOnlyCharacter(), 0.0f);
    EXPECT_EQ(monster->GetCharacterSM()->CurrentCommand(), "Wait");
    EXPECT_EQ(brain->GetCurrentStateName(), "QJControllerSMS_Wander");
}

TEST(Flight, AStartFlyWithoutTimeOrHeightHopsOneSecondAHundredHigh) {
    UnitStrip s;
    s.m_bSearch = false;
    QJCharacter* monster = s.Spawn(UnitStrip::Monster(), {0, 0, 0});
    monster->GetControllerSM()->ZBSendMessage(
        std::make_shared<const ZBMessage>("StartFly", engine::Vec3{100, 0, 0}));
    float peak = 0.0f;
    int frames = 0;
    // The machine takes the message; the body ends its step and takes off.
    for (int i = 0; i < 5 && monster->GetCharacterSM()->GetCurrentStateName() != "QJCharacterSMS_Fly"; ++i)
        s.Frame();
    // The cap of 200 turns a flight that never ends into a wrong frame count instead of a hang.
    while (monster->GetCharacterSM()->GetCurrentStateName() == "QJCharacterSMS_Fly" && frames < 200) {
        s.Frame();
        ++frames;
        // The height is sampled once a frame, so the true peak may fall between two samples; hence
        // the tolerance of one unit below.
        peak = std::max(peak, monster->HeightOnlyCharacter());
    }
    EXPECT_NEAR(frames, 60, 2);
    EXPECT_NEAR(peak, 100.0f, 1.0f);
}

TEST(Wander, MonstersRoamTheWalkAreaAndPetsComeBackToRoamingAfterAMove) {
    UnitStrip s;
    s.Battle().type = QJBattleUnitHost::eBattleType::Castle;
    // Left, right, bottom and top: x from -100 to 100 and y from -50 to 50.
    s.Battle().area = {-100.0f, 100.0f, -50.0f, 50.0f};
    QJCharacter* monster = s.Spawn(UnitStrip::Monster(), {0, 0, 0});
    TestRecord::Stats pet = UnitStrip::Raider(3001);
    pet.type = QJGameData_Character::eCharacterType::Pet;
    pet.prefab = "prefab/pets/pet_piglet";
    pet.moveSpeed = 120.0f;
    QJCharacter* piglet = s.Spawn(pet, {0, -40, 0});
    EXPECT_EQ(piglet->GetControllerSM()->GetCurrentStateName(), "QJControllerSMS_Wander_Pet");
    std::vector<engine::Vec3> seen;
    for (int i = 0; i < 600; ++i) {
        s.Frame();
        const engine::Vec3 p = monster->GetPosition();
        // Asserted, so that a NaN ends the test at its first frame instead of failing the checks
        // below again in each later one.
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        EXPECT_GE(p.x, -100.0f - 1e-3f);
        EXPECT_LE(p.x, 100.0f + 1e-3f);
        if (i % 60 == 0) seen.push_back(p);
    }
    int moved = 0;
    for (size_t i = 1; i < seen.size(); ++i)
        moved += (seen[i].x != seen[i - 1].x || seen[i].y != seen[i - 1].y);
    // Samples at frames 0, 60 and so on to 540 give ten positions and nine gaps, so the monster
    // may stand still in up to six of them.
    EXPECT_GE(moved, 3);
    // The pet follows the party's move and roams again once there.
    piglet->GetControllerSM()->ZBSendMessage(StartMove({300, 0, 0}));
    s.Frames(2);
    EXPECT_EQ(piglet->GetControllerSM()->GetCurrentStateName(), "QJControllerSMS_Move");
    // The bound ends the loop if the pet never arrives, and the position check then reports it.
    for (int i = 0; i < 400 && piglet->GetControllerSM()->GetCurrentStateName() == "QJControllerSMS_Move";
         ++i)
        s.Frame();
    EXPECT_NEAR(piglet->GetPosition().x, 300.0f, 1e-3f);
    EXPECT_EQ(piglet->GetControllerSM()->GetCurrentStateName(), "QJControllerSMS_Wander_Pet");
}
