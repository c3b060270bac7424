// Scenes and templates from data files: fields by binding name, references, clicks, clones, and
// the errors a broken file gets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/TestDriver.h"
#include "engine/demo/DemoComponents.h"
#include "tests/engine/TestComponents.h"

using enginetest::Events;
using enginetest::Panel;
using enginetest::Recorder;
using enginetest::RowView;
using enginetest::TestButton;

namespace {

class Scenes : public ::testing::Test {
protected:
    // The event list lives outside the fixture, so without the clear a test would see events left
    // by the one before it. Both members are already built when this runs, which is early enough
    // because types are needed only once a test loads a scene or adds a component by name.
    void SetUp() override {
        enginetest::RegisterTestComponents();
        enginetest::ClearEvents();
    }
    engine::TestDriver driver{enginetest::TestData()};
    // Refers into driver, so it has to be declared after it.
    engine::World& world = driver.GetWorld();
};

TEST_F(Scenes, DataDefinedSceneLoadsRunsInOrderAndDispatchesClicksByName) {
    ASSERT_TRUE(driver.LoadScene("Window"));
    EXPECT_EQ(driver.Log().CountErrors(), 0);
    // Awake runs during the load for active objects only, in file order.
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"window:awake", "window:enable", "ticker:awake", "ticker:enable"}));
    enginetest::ClearEvents();
    // Start waits for the first frame instead of running in the load, and both Start calls come
    // before the first update.
    driver.Step();
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"window:start", "ticker:start", "ticker:update", "ticker:late"}));

    enginetest::ClearEvents();
    EXPECT_TRUE(driver.Click("Window/Close"));
    EXPECT_EQ(Events(), (std::vector<std::string>{"window:click Close"}));
    EXPECT_FALSE(driver.Click("Window/Body"));     // nothing clickable there
    EXPECT_FALSE(driver.Click("Window/Missing"));  // no such object
    // Only the parent is switched off, yet the button below it stops taking clicks, because being
    // active depends on the whole parent chain. Find still returns the inactive window afterwards.
    driver.Find("Window")->SetActive(false);
    EXPECT_FALSE(driver.Click("Window/Close"));  // hidden

    engine::Object* window = driver.Find("Window");
    EXPECT_EQ(window->Layer(), "UI");
    EXPECT_EQ(window->Tag(), "Menu");
    EXPECT_EQ(window->GetTransform().localRotationZ, 90.0f);
    EXPECT_EQ(window->Rect().sizeDelta, (engine::Vec2{200, 100}));
    EXPECT_EQ(window->Rect().anchoredPosition.z, 5.0f);
    EXPECT_EQ(window->Rect().OffsetMin(), (engine::Vec2{-100, -50}));
    // Close sits at x 1 under a parent scaled 2 and turned 90 degrees.
    const engine::Vec3 close = driver.Find("Window/Close")->WorldPosition();
    // Scaling makes the offset 2 and the quarter turn points it along y, so it adds to the
    // window's y and leaves its x alone.
    EXPECT_NEAR(close.x, 10.0f, 1e-5);
    EXPECT_NEAR(close.y, 22.0f, 1e-5);
}

TEST_F(Scenes, FieldsOfEveryKindReadByBindingName) {
    ASSERT_TRUE(driver.LoadScene("Window"));
    auto* p = driver.Get<Panel>("Window/Body");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_n, -5);
    // Above the largest signed 32-bit value, 2147483647, so reading it through an int would fail.
    EXPECT_EQ(p->m_ui, 4000000000u);
    // The magnitude is 2^53 + 1, which a double cannot hold. A reader that went through floating
    // point would end in 992 instead of 993.
    EXPECT_EQ(p->m_l, -9007199254740993LL);
    // The largest unsigned 64-bit value, out of reach of a signed 64-bit reader.
    EXPECT_EQ(p->m_ul, 18446744073709551615ULL);
    EXPECT_EQ(p->m_f, 0.1f);
    // 0.1f and 0.1 are different numbers once widened, so this fails if the value passes through a
    // float on its way.
    EXPECT_EQ(p->m_d, 0.1);
    EXPECT_TRUE(p->m_b);
    EXPECT_EQ(p->m_str, "ゴールド");
    EXPECT_EQ(p->m_eKind, enginetest::eKind::Gem);
    EXPECT_EQ(p->m_listN, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(p->m_listStr, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(p->m_TA_Text.Name(), "hello");
    EXPECT_EQ(p->m_TA_Text.Text(), "hello, world\n");
    EXPECT_EQ(p->m_Obj_Close, driver.Find("Window/Close"));
    EXPECT_EQ(p->m_Button_Close, driver.Get<TestButton>("Window/Close"));
    EXPECT_EQ(p->m_hRecorder.Get(), driver.Get<Recorder>("Window"));
    ASSERT_EQ(p->m_listObj.size(), 3u);
    // A null entry keeps its place in the list, so the entries after it do not shift down.
    EXPECT_EQ(p->m_listObj[1], nullptr);
    EXPECT_EQ(p->m_listObj[2], driver.Find("Window/Hidden"));
    ASSERT_EQ(p->m_listEntry.size(), 2u);
    EXPECT_EQ(p->m_listEntry[0].m_strKey, "first");
    // References inside a list of structs are resolved too, here back to the object that holds the
    // panel.
    EXPECT_EQ(p->m_listEntry[0].m_Obj, p->GetObject());
    EXPECT_EQ(p->m_listEntry[1].m_nValue, 0);
    // A picture that cannot be found keeps its path, while Found() turns false. The miss is logged
    // without counting as an error: the test above loads this same scene and counts none.
    EXPECT_EQ(p->m_Picture.path, "pictures/none");
    EXPECT_FALSE(p->m_Picture.Found());
    EXPECT_TRUE(driver.Log().Contains("picture 'pictures/none' not found"));
}

TEST_F(Scenes, MisspeltBindingIsLoggedWithFileObjectAndFieldAndTheLoadGoesOn) {
    ASSERT_TRUE(driver.LoadScene("Broken"));
    const std::string file = enginetest::TestData().dataDir + "/scenes/Broken.scene.json";
    const std::vector<std::string> errors = driver.Log().Errors();
    // The order is part of the check. The unresolved reference comes last, even after the message
    // about the later object Shop/After, because references are resolved once the whole tree
    // exists and may point forward in the file.
    const std::vector<std::string> expected = {
        file + ": object 'Shop/Item' component Panel: no field binding 'm_nCountt'",
        file + ": object 'Shop/Item' component Panel field 'm_str': expected a text, found 12",
        file + ": object 'Shop/Item' component Panel field 'm_ui': expected an integer in range, found -1",
        file + ": object 'Shop/Item': unknown component type 'QJNoSuchThing'",
        file + ": object 'Shop/After': unknown key 'colour'",
        file + ": object 'Shop/Item' component Panel field 'm_Obj_Close': reference 'Shop/Nowhere' not found",
    };
    EXPECT_EQ(errors, expected);
    // Everything else loaded.
    auto* p = driver.Get<Panel>("Shop/Item");
    ASSERT_NE(p, nullptr);
    // The faults cost only the fields they concern. Good fields of the same component are still
    // read, and m_ui, whose -1 was rejected, stays at 0.
    EXPECT_EQ(p->m_n, 5);
    EXPECT_EQ(p->m_f, 1.5f);
    EXPECT_EQ(p->m_ui, 0u);
    EXPECT_NE(driver.Find("Shop/After"), nullptr);
}

// Collects what a field reader reports.
class ErrorsOnly : public engine::FieldReader {
public:
    std::vector<std::string> errors;
    void Error(std::string_view m) override { errors.emplace_back(m); }
    // References are dropped and the loaders return empty results, so one FieldTraits read can run
    // without a world or data files.
    void DeferRef(const engine::FieldValue&,
                  std::function<bool(engine::Object*, std::string_view)>) override {}
    engine::TextAsset LoadText(std::string_view) override { return {}; }
    engine::TemplateRef LoadTemplate(std::string_view) override { return nullptr; }
    engine::PictureAsset LoadPicture(std::string_view) override { return {}; }
    engine::SoundAsset LoadSound(std::string_view) override { return {}; }
};

TEST_F(Scenes, ShortenedValueInAnErrorKeepsWholeCharacters) {
    // Errors go to the server log as JSON text, which must stay valid UTF-8.
    for (int pad = 0; pad < 3; ++pad) {
        // Each of these Japanese characters takes three bytes in UTF-8. Padding with 0, 1 and 2
        // single-byte letters shifts the cut through every position within a character, so a cut
        // made by bytes alone would split one in at least two of the three rounds.
        const nlohmann::json value =
            std::string(pad, 'x') + "ゴールドゴールドゴールドゴールドゴールドゴールド";
        ErrorsOnly reader;
        int n = 0;
        // A text can never be read into an int, which forces an error that quotes the long value.
        engine::FieldTraits<int>::Read(n, engine::FieldValue(&value), reader);
        ASSERT_EQ(reader.errors.size(), 1u);
        // By default dump() throws on text that is not valid UTF-8, so this detects half a
        // character left at the cut.
        EXPECT_NO_THROW((void)nlohmann::json(reader.errors[0]).dump()) << pad;
        EXPECT_TRUE(reader.errors[0].ends_with("...")) << reader.errors[0];
    }
}

TEST_F(Scenes, BrokenJsonIsOneClearError) {
    // A file that cannot be parsed fails the whole load, whereas bad fields, as in Broken, are
    // logged and the load still succeeds.
    EXPECT_FALSE(driver.LoadScene("BadJson"));
    ASSERT_EQ(driver.Log().CountErrors(), 1);
    EXPECT_NE(driver.Log().Errors()[0].find("BadJson.scene.json: not valid JSON"), std::string::npos);
}

TEST_F(Scenes, TemplateCopiesPointIntoThemselves) {
    ASSERT_TRUE(driver.LoadScene("Window"));
    engine::Object* list = world.CreateObject("List");
    engine::Object* a = driver.Instantiate("prefab/row", list);
    engine::Object* b = driver.Instantiate("prefab/row", list);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(driver.Log().CountErrors(), 0);
    for (engine::Object* row : {a, b}) {
        auto* v = row->GetComponent<RowView>();
        ASSERT_NE(v, nullptr);
        // Checked for both copies, since a reference resolved once and then shared would point
        // into the wrong row for at least one of them.
        EXPECT_EQ(v->m_Icon, row->FindChild("Icon"));
        EXPECT_EQ(v->m_Self, v);
        EXPECT_EQ(v->m_IconRecorder, row->FindChild("Icon")->GetComponent<Recorder>());
        // This reference leaves the template and is looked up in the world, which is why the
        // Window scene has to be loaded first.
        EXPECT_EQ(v->m_Outside, driver.Find("Window/Body"));
        EXPECT_EQ(v->m_nIndex, 7);
    }
    EXPECT_EQ(a->Parent(), list);
    EXPECT_EQ(b->SiblingIndex(), 1);
    // A copy takes the template's name unchanged, so both rows are called Row and only their
    // sibling index tells them apart.
    EXPECT_EQ(a->Path(), "List/Row");
    EXPECT_EQ(driver.Instantiate("prefab/none"), nullptr);
    EXPECT_TRUE(driver.Log().Contains("Instantiate: template 'prefab/none' not found"));
}

TEST_F(Scenes, IncludedTemplatesResolveTheirOwnReferencesWhereverTheyArePlaced) {
    ASSERT_TRUE(driver.LoadScene("Includes"));
    // The two rows differ in name and active state, and neither may affect how the references
    // inside them resolve.
    engine::Object* first = driver.Find("List/Row");
    engine::Object* second = driver.Find("List/Second");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_FALSE(second->ActiveSelf());
    for (engine::Object* row : {first, second}) {
        auto* v = row->GetComponent<RowView>();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->m_Icon, row->FindChild("Icon"));
        EXPECT_EQ(v->m_Self, v);
        EXPECT_EQ(v->m_Outside, driver.Find("Window/Body"));
    }
    // A template that includes itself is refused once instead of recursing for ever.
    EXPECT_EQ(driver.Log().CountErrors(), 1);
    EXPECT_TRUE(driver.Log().Contains("template 'prefab/loop' includes itself"));
    // Only the nested include is dropped. The outer object is still created.
    EXPECT_NE(driver.Find("Loop"), nullptr);
}

TEST_F(Scenes, CloneOfASubtreeRemapsInsideReferencesAndKeepsOutsideOnes) {
    ASSERT_TRUE(driver.LoadScene("Window"));
    engine::Object* row = driver.Instantiate("prefab/row");
    auto* original = row->GetComponent<RowView>();
    original->m_nIndex = 3;
    // Set to a value other than the default, so that the check on the copy can tell whether it was
    // carried over.
    original->m_nUnbound = 99;
    row->FindChild("Icon")->SetActive(false);
    // Lets the callbacks still due on the original run now. Otherwise they could not be told apart
    // from events caused by the copy.
    driver.Step();

    enginetest::ClearEvents();
    engine::Object* copy = world.Instantiate(*row, row->Parent());
    copy->SetName("Row_01");
    auto* v = copy->GetComponent<RowView>();
    ASSERT_NE(v, original);
    // References to something inside the copied subtree are redirected to the matching part of the
    // copy, while m_Outside, which points beyond it, keeps its target.
    EXPECT_EQ(v->m_Icon, copy->FindChild("Icon"));
    EXPECT_NE(v->m_Icon, original->m_Icon);
    EXPECT_EQ(v->m_Self, v);
    EXPECT_EQ(v->m_IconRecorder, copy->FindChild("Icon")->GetComponent<Recorder>());
    EXPECT_EQ(v->m_Outside, original->m_Outside);
    EXPECT_EQ(v->m_nIndex, 3);
    // Cloning copies fields through their bindings, so a field without one starts at its default,
    // 0, and not at 99.
    EXPECT_EQ(v->m_nUnbound, 0);
    EXPECT_FALSE(copy->FindChild("Icon")->ActiveSelf());
    EXPECT_TRUE(Events().empty());  // the hidden icon's recorder has not woken
    EXPECT_EQ(copy->SiblingIndex(), row->SiblingIndex() + 1);
}

TEST_F(Scenes, DerivedClassKeepsItsBaseBindings) {
    engine::Object* o = world.CreateObject("O");
    // Creating by name goes through the registered types and gives back a base pointer, hence the
    // cast. An unregistered name gives null, as the last line of this test shows, and the cast
    // keeps it null for the check that follows.
    auto* c = static_cast<enginetest::SpecialRecorder*>(o->AddComponent("SpecialRecorder"));
    ASSERT_NE(c, nullptr);
    c->m_strLabel = "special";
    c->m_nExtra = 4;
    engine::Object* copy = world.Instantiate(*o, nullptr);
    auto* cc = copy->GetComponent<enginetest::SpecialRecorder>();
    // One field belongs to the base class and one to the derived class, so the copy proves that
    // both sets of bindings are used.
    EXPECT_EQ(cc->m_strLabel, "special");
    EXPECT_EQ(cc->m_nExtra, 4);
    enginetest::ClearEvents();
    EXPECT_EQ(copy->SendMessage("OnButtonClick", o), 1);
    EXPECT_EQ(Events(), (std::vector<std::string>{"special:click O"}));
    EXPECT_EQ(o->AddComponent("NoSuchType"), nullptr);
}

TEST_F(Scenes, DerivedBindingUnderTheBaseNameReplacesTheBaseOne) {
    engine::Object* o = world.CreateObject("O");
    auto* c = o->AddComponent<enginetest::OverridingRecorder>();
    c->m_strLabel = "derived";
    enginetest::ClearEvents();
    // One call, not two: the handler of the derived class takes the place of the base handler with
    // the same name.
    EXPECT_EQ(o->SendMessage("OnButtonClick", o), 1);
    EXPECT_EQ(Events(), (std::vector<std::string>{"derived:own click O"}));
    const engine::BindingTable& table = engine::BindingsOf<enginetest::OverridingRecorder>();
    int named = 0;
    for (const engine::FieldBinding& f : table.fields)
        named += f.name == "m_strLabel";
    // Two entries with one name would leave it open which field a value from a data file reaches.
    EXPECT_EQ(named, 1);
    // A copy carries the derived field, read under the shared name.
    c->m_strOwnLabel = "own";
    auto* copy = world.Instantiate(*o, nullptr)->GetComponent<enginetest::OverridingRecorder>();
    EXPECT_EQ(copy->m_strOwnLabel, "own");
}

TEST_F(Scenes, HandlerThatRemovesItsObjectAtOnceEndsTheDispatchSafely) {
    // Through SendMessage: the second component is gone with the object and is not called.
    engine::Object* row = world.CreateObject("Row");
    row->AddComponent<enginetest::RemovesItsObject>();
    row->AddComponent<Recorder>("after");
    // Taken before the dispatch, because row is a dangling pointer afterwards and only the handle
    // can still be asked.
    engine::Handle<engine::Object> h(row);
    enginetest::ClearEvents();
    // The count includes the handler that removed the object but not the Recorder behind it, so
    // the loop has to notice the removal before it moves on.
    EXPECT_EQ(row->SendMessage("OnButtonClick", row), 1);
    EXPECT_FALSE(h.Alive());
    // Through a click on a button that targets its own object.
    engine::Object* button = world.CreateObject("Button");
    button->AddComponent<TestButton>()->m_Target = button;
    button->AddComponent<enginetest::RemovesItsObject>();
    // Placed after the removing component, so a click that kept walking the component list would
    // reach it in freed memory.
    button->AddComponent<TestButton>()->m_Target = button;
    EXPECT_TRUE(driver.Click("Button"));
    EXPECT_EQ(driver.Find("Button"), nullptr);
    // A further frame would touch anything the world still held for the removed objects.
    driver.Step();
}

TEST_F(Scenes, SendMessageCallsEveryComponentThatDeclaresTheMethod) {
    engine::Object* target = world.CreateObject("Target");
    auto* first = target->AddComponent<Recorder>();
    first->m_strLabel = "first";
    target->AddComponent<Panel>();  // has no such method
    auto* second = target->AddComponent<Recorder>();
    second->m_strLabel = "second";
    engine::Object* sender = world.CreateObject("Button_Buy");
    enginetest::ClearEvents();
    // The result counts the components that were called. The Panel between the two recorders is
    // passed over without ending the search.
    EXPECT_EQ(target->SendMessage("OnButtonClick", sender), 2);
    EXPECT_EQ(Events(), (std::vector<std::string>{"first:click Button_Buy", "second:click Button_Buy"}));
    EXPECT_EQ(target->SendMessage("NoSuchMethod", sender), 0);
}

TEST_F(Scenes, ShippedDemoSceneLoadsCleanlyAndRuns) {
    engine::RegisterDemoComponents();
    // A driver of its own is needed, because the fixture's driver reads the test data folder.
    engine::TestDriver demo;  // the shipped data folder
    ASSERT_TRUE(demo.LoadScene("engine_demo/Demo"));
    // Ten seconds of game time at 60 frames a second.
    demo.Step(600);
    EXPECT_EQ(demo.Log().CountErrors(), 0);
    EXPECT_TRUE(demo.Log().Contains("demo: click 1 from 'Button_Press'"));
    engine::Object* field = demo.Find("Root/Field");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->ChildCount(), 4u);  // the spawner keeps its limit
}

TEST_F(Scenes, DataCheckReportsEveryBrokenFileAndPassesTheShippedDemo) {
    engine::RegisterDemoComponents();
    engine::TestDriver shipped;
    // Comparing with an empty list, instead of asking whether it is empty, makes a failure print
    // the errors.
    EXPECT_EQ(shipped.LoadEveryDataFile("engine_demo"), std::vector<std::string>{});
    // The test data holds broken files on purpose: each error shows up, and the row template,
    // loaded on its own, misses the window it points out to; the self-including template is refused
    // both alone and where a scene includes it.
    const std::vector<std::string> errors = driver.LoadEveryDataFile();
    // Six from Broken, one from BadJson, one from the row template and two from the self-including
    // template make 10. Adding a broken file to the test data changes this number.
    EXPECT_EQ(errors.size(), 10u);
    // Matches part of a message, since the full text begins with a data folder that depends on
    // where the tests run.
    auto has = [&](const std::string& text) {
        return std::any_of(errors.begin(), errors.end(),
                           [&](const std::string& e) { return e.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(
        has("row.prefab.json: object 'Row' component RowView field 'm_Outside': reference "
            "'Window/Body' not found"));
    EXPECT_TRUE(has("template 'prefab/loop' includes itself"));
}

// The positions the demo's spawner drew after a run with a seed.
std::vector<float> demoRun(uint64_t seed) {
    engine::RegisterDemoComponents();
    engine::TestDriver::Options options;
    options.seed = seed;
    // Each call builds a new driver, so nothing but the seed can make two runs differ.
    engine::TestDriver d(options);
    d.LoadScene("engine_demo/Demo");
    d.Step(300);
    std::vector<float> xs;
    for (engine::Object* o : d.Find("Root/Field")->Children()) {
        // Two numbers for each object, in child order, so a change in spawn order shows up as
        // well.
        xs.push_back(o->GetTransform().localPosition.x);
        xs.push_back(o->GetTransform().localRotationZ);
    }
    return xs;
}

TEST_F(Scenes, HeadlessRunRepeatsExactlyUnderTheSameSeed) {
    const std::vector<float> first = demoRun(5);
    // Without this, two runs that spawned nothing would compare equal and prove nothing.
    ASSERT_FALSE(first.empty());
    // The floats are compared exactly on purpose: any drift between equal seeds is a failure.
    EXPECT_EQ(demoRun(5), first);
    EXPECT_NE(demoRun(6), first);
}

}  // namespace
