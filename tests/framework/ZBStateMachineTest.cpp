/*
 * Runs ZBStateMachine with a small machine and two states that write their callbacks to one shared
 * trace, so tests can compare the exact order of calls. InitStateMachine registers the state
 * types, runs initSM and enters the initial state. Later changes come through processChangeState
 * or as ChangeState messages, handled at once or queued until OnUpdate. OnUpdate drains the queue,
 * ticks the machine, then ticks the current state and hands the returned text to
 * processStateTickCommand. The last test covers the parameters a ZBMessage carries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "framework/ZBBigDouble.h"
#include "framework/ZBStateMachine.h"

namespace {

// Shared by the machine and both states, so their calls land in one ordered list. The fixture
// empties it before each test, and tests empty it again to drop the lines written during setup.
std::vector<std::string> g_trace;

// Its answers, true for CanAttack and 7 for an integer, differ from the machine's defaults of
// false and 0, which shows whether a query reached the state.
class StateIdle : public ZBStateMachineState {
public:
    void OnInit() override { g_trace.push_back("init Idle"); }
    void OnBegin(const std::string& prev) override;
    void OnEnd(const std::string& next) override { g_trace.push_back("end Idle->" + next); }
    std::string_view OnTick(float) override { return tickCommand; }
    void OnZBMessage(const ZBMessage& msg) override { g_trace.push_back("Idle got " + msg.Command()); }
    bool GetBoolValue(std::string_view name) override { return name == "CanAttack"; }
    int GetIntValue(std::string_view) override { return 7; }
    // A view, so text assigned here has to outlive the ticks that return it. While it is empty, a
    // tick of this state adds no command line to the trace.
    std::string_view tickCommand;
};

// Has no OnInit of its own, which is why the trace of InitStateMachine shows "init Idle" and
// nothing for this state.
class StateWalk : public ZBStateMachineState {
public:
    void OnBegin(const std::string& prev) override;
    void OnEnd(const std::string& next) override { g_trace.push_back("end Walk->" + next); }
    std::string_view OnTick(float) override;
    // Makes OnBegin ask for StateIdle at once, so a second change runs inside the first.
    bool bounceToIdle = false;
    bool queueFromTick = false;
};

// Does not derive from ZBStateMachineState, so that registering it must fail.
class NotAState {};

// The public fields feed the overrides below. A test that changes them has to do so before
// InitStateMachine, which reads them.
class TestMachine : public ZBStateMachine {
public:
    std::vector<ZBStateType> types = {ZBStateType::Of<StateIdle>(), ZBStateType::Of<StateWalk>()};
    std::string initName = "StateIdle";
    bool initResult = true;
    std::vector<std::string> ticks;

protected:
    bool initSM() override {
        g_trace.push_back("initSM");
        return initResult;
    }
    std::vector<ZBStateType> getAddStateTypes() override { return types; }
    std::string getInitStateName() override { return initName; }
    void onTick(float) override { g_trace.push_back("machine tick"); }
    void processStateTickCommand(std::string_view c) override {
        if (!c.empty()) g_trace.push_back("command " + std::string(c));
    }
    // Reads the name at the moment of the call, so the trace also proves that the name is already
    // the new one here, unlike in OnBegin.
    void onStateChanged() override { g_trace.push_back("changed " + GetCurrentStateName()); }
    // Returning true consumes the message; on false the machine passes it to the current state's
    // OnZBMessage.
    bool onZBMessage(const ZBMessage& msg) override {
        if (msg.Command() == "Eat") {
            g_trace.push_back("machine ate");
            return true;
        }
        if (msg.Command() == "Chain") {
            // Queued while the queue drains: handled in the same update.
            ZBSendMessage(ZBMessage("Chained"));
            return true;
        }
        return false;
    }
};

// Records the current state and the current name separately because they differ at this point: the
// state is already the new one, while the name is still the previous one, empty on the first
// entry.
void StateIdle::OnBegin(const std::string& prev) {
    g_trace.push_back("begin Idle<-" + prev + " current " + GetOwner()->GetCurrentState()->StateName() +
                      " name " + GetOwner()->GetCurrentStateName());
}
void StateWalk::OnBegin(const std::string& prev) {
    g_trace.push_back("begin Walk<-" + prev);
    // Handled before OnBegin returns, so the change to StateIdle completes while the change to
    // StateWalk is still under way.
    if (bounceToIdle)
        GetOwner()->ZBSendMessageImmediately(ZBMessage("ChangeState", std::string("StateIdle")));
}
std::string_view StateWalk::OnTick(float) {
    if (queueFromTick) GetOwner()->ZBSendMessage(ZBMessage("FromTick"));
    return "WalkFinished";
}

class ZBStateMachineTest : public ::testing::Test {
protected:
    void SetUp() override { g_trace.clear(); }
};

TEST_F(ZBStateMachineTest, InitialisesAndChanges) {
    TestMachine m;
    // Queries are allowed before InitStateMachine and fall back to false and 0.
    EXPECT_FALSE(m.GetStateValue_Bool("CanAttack"));  // no state yet: defaults
    EXPECT_EQ(m.GetStateValue_Int("x"), 0);
    EXPECT_TRUE(m.InitStateMachine(nullptr));
    EXPECT_EQ(m.GetStateMachineName(), "TestMachine");
    // The states are initialised before initSM runs, and the first state begins only after it.
    // With no state before it, the previous name is empty.
    EXPECT_EQ(g_trace,
              (std::vector<std::string>{"init Idle", "initSM", "begin Idle<- current StateIdle name ",
                                        "changed StateIdle"}));
    EXPECT_TRUE(m.GetStateValue_Bool("CanAttack"));
    EXPECT_EQ(m.GetStateValue_Int("x"), 7);
    g_trace.clear();
    m.ZBSendMessage(ZBMessage("ChangeState", std::string("StateWalk")));
    EXPECT_EQ(m.GetCurrentStateName(), "StateIdle");  // queued: not yet
    m.OnUpdate(0.1f);
    EXPECT_EQ(m.GetCurrentStateName(), "StateWalk");
    // The queue drains before the ticks, so StateWalk is entered and ticked within the same
    // update.
    EXPECT_EQ(g_trace,
              (std::vector<std::string>{"end Idle->StateWalk", "begin Walk<-StateIdle", "changed StateWalk",
                                        "machine tick", "command WalkFinished"}));
    // Changing to the current state ends and begins it again.
    g_trace.clear();
    m.processChangeState("StateWalk");
    EXPECT_EQ(g_trace, (std::vector<std::string>{"end Walk->StateWalk", "begin Walk<-StateWalk",
                                                 "changed StateWalk"}));
}

TEST_F(ZBStateMachineTest, MessagesGoToMachineThenState) {
    TestMachine m;
    m.InitStateMachine(nullptr);
    g_trace.clear();
    // onZBMessage consumes Eat, so the state does not see it; Poke is declined there and goes on
    // to StateIdle.
    m.ZBSendMessageImmediately(ZBMessage("Eat"));
    m.ZBSendMessageImmediately(ZBMessage("Poke"));
    EXPECT_EQ(g_trace, (std::vector<std::string>{"machine ate", "Idle got Poke"}));
    g_trace.clear();
    m.ZBSendMessage(ZBMessage("Chain"));
    m.OnUpdate(0.0f);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"Idle got Chained", "machine tick"}));
    // A message queued from a state's tick waits for the next update.
    m.processChangeState("StateWalk");
    // The cast holds because the line above has just made StateWalk current.
    static_cast<StateWalk*>(m.GetCurrentState())->queueFromTick = true;
    m.OnUpdate(0.0f);
    EXPECT_EQ(m.QueuedMessageCount(), 1u);
}

TEST_F(ZBStateMachineTest, Failures) {
    engine::LogCapture log;
    {
        TestMachine m;
        // Registering the same type twice fails. Initialisation stops there: initSM does not run
        // and no state is entered.
        m.types = {ZBStateType::Of<StateIdle>(), ZBStateType::Of<StateIdle>()};
        EXPECT_FALSE(m.InitStateMachine(nullptr));
        EXPECT_EQ(m.GetCurrentState(), nullptr);
        EXPECT_TRUE(log.Contains("TestMachine AddState Error.\nState already exists : StateIdle"));
        EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "initSM"), 0);
    }
    {
        TestMachine m;
        m.types = {ZBStateType::Of<NotAState>(), ZBStateType::Of<ZBStateMachineState>()};
        EXPECT_FALSE(m.InitStateMachine(nullptr));
        EXPECT_TRUE(log.Contains(
            "TestMachine AddState Error.\nState is not subclass of ZBStateMachineState : NotAState"));
    }
    {
        // An unknown initial state: logged, no state, the machine waits for a ChangeState.
        log.Clear();
        TestMachine m;
        m.initName = "StateRun";
        m.initResult = false;
        EXPECT_FALSE(m.InitStateMachine(nullptr));
        EXPECT_EQ(m.GetCurrentState(), nullptr);
        EXPECT_TRUE(log.Contains("TestMachine ChangeState Error.\nState not found : StateRun"));
        m.OnUpdate(0.0f);  // drains and ticks without a state
        m.ZBSendMessage(ZBMessage("ChangeState", std::string("StateIdle")));
        m.OnUpdate(0.0f);
        EXPECT_EQ(m.GetCurrentStateName(), "StateIdle");
        m.ZBSendMessageImmediately(ZBMessage("ChangeState", std::string("Nowhere")));
        EXPECT_EQ(m.GetCurrentStateName(), "StateIdle");
        m.ZBSendMessageImmediately(ZBMessage("ChangeState", 5));  // not a name
        EXPECT_EQ(m.GetCurrentStateName(), "StateIdle");
        // One error each for StateRun, Nowhere and the number given in place of a name.
        EXPECT_EQ(log.CountErrors(), 3);
    }
}

// A state that changes the state again from its OnBegin leaves the machine consistent: the name is
// the name of the state that is current.
TEST_F(ZBStateMachineTest, ChangeFromOnBeginKeepsNameAndStateTogether) {
    TestMachine m;
    m.InitStateMachine(nullptr);
    m.processChangeState("StateWalk");
    // The machine keeps its state objects across changes, so this pointer still works after
    // StateIdle has become current.
    StateWalk* walk = static_cast<StateWalk*>(m.GetCurrentState());
    m.processChangeState("StateIdle");
    // Set only now; set before the first entry, it would have bounced that one too.
    walk->bounceToIdle = true;
    g_trace.clear();
    m.processChangeState("StateWalk");
    EXPECT_EQ(m.GetCurrentStateName(), "StateIdle");
    EXPECT_EQ(m.GetCurrentState()->StateName(), "StateIdle");
    // Only the inner change reports itself. The outer one was overtaken during OnBegin and must
    // not announce StateWalk, which is no longer current.
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "changed StateIdle"), 1);
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "changed StateWalk"), 0);
}

TEST(ZBMessage, Params) {
    engine::LogCapture log;
    ZBMessage msg("Hit", 12.5);
    // ASSERT rather than EXPECT, because the next line dereferences the pointer.
    ASSERT_NE(msg.ObjValueAs<double>(), nullptr);
    EXPECT_EQ(*msg.ObjValueAs<double>(), 12.5);
    // The stored type has to match: a double is not converted to int, the result is null.
    EXPECT_EQ(msg.ObjValueAs<int>(), nullptr);
    msg.SetParam("damage", ZBBigDouble(3.0));
    msg.SetParam("damage", ZBBigDouble(4.0));  // once only: the first stays
    EXPECT_TRUE(msg.HasParam("damage"));
    EXPECT_EQ(*msg.GetParamAs<ZBBigDouble>("damage"), ZBBigDouble(3.0));
    EXPECT_FALSE(msg.HasParam("crit"));
    EXPECT_FALSE(msg.GetParam("crit").has_value());
    // The repeated SetParam and the GetParam of a missing name log one error each; HasParam on a
    // missing name logs none.
    EXPECT_EQ(log.CountErrors(), 2);
    EXPECT_TRUE(log.Contains("ZBMessage SetParam Error. Param already exists : damage"));
    EXPECT_TRUE(log.Contains("ZBMessage GetParam Error. Param not found : crit"));
}

}  // namespace
