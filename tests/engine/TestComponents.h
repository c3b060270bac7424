#pragma once
// Components the engine tests build scenes from. Every callback is written to one event list, so a
// test can read back the order things happened in.

#include <string>
#include <vector>

#include "engine/ClickTarget.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/TestDriver.h"
#include "engine/TextAsset.h"

namespace enginetest {

std::vector<std::string>& Events();
void ClearEvents();
void RegisterTestComponents();
// Driver options reading tests/engine/data.
engine::TestDriver::Options TestData();

// Logs "label:event" for each callback.
class Recorder : public engine::Component {
public:
    std::string m_strLabel = "?";
    int m_nUpdates = 0;
    int m_nPings = 0;
    bool m_bLogUpdates = true;

    Recorder() = default;
    // Labelled at construction, so even Awake (which runs inside AddComponent) is labelled.
    explicit Recorder(std::string label, bool logUpdates = true)
        : m_strLabel(std::move(label)), m_bLogUpdates(logUpdates) {}

    void Awake() override { note("awake"); }
    void OnEnable() override { note("enable"); }
    void Start() override { note("start"); }
    void Update(float) override {
        ++m_nUpdates;
        if (m_bLogUpdates) note("update");
    }
    void LateUpdate(float) override {
        if (m_bLogUpdates) note("late");
    }
    void OnDisable() override { note("disable"); }
    void OnDestroy() override { note("destroy"); }
    void OnApplicationPause(bool paused) override { note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { note("quit"); }
    void ping() {
        ++m_nPings;
        note("ping");
    }
    void pong() { note("pong"); }
    void OnButtonClick(engine::Object* sender) {
        note("click " + (sender ? sender->Name() : std::string("-")));
    }

    void note(const std::string& what) { Events().push_back(m_strLabel + ":" + what); }

    static void Bind(engine::Binder<Recorder>& b) {
        b.Field("m_strLabel", &Recorder::m_strLabel);
        b.Field("m_bLogUpdates", &Recorder::m_bLogUpdates);
        b.Method("ping", &Recorder::ping);
        b.Method("pong", &Recorder::pong);
        b.Method("OnButtonClick", &Recorder::OnButtonClick);
    }
};

// A button in the game's manner: a click calls a method by name on the target with its own object.
class TestButton : public engine::Component, public engine::ClickTarget {
public:
    engine::Object* m_Target = nullptr;
    std::string m_strMethod = "OnButtonClick";
    void OnClick() override {
        if (m_Target) m_Target->SendMessage(m_strMethod, GetObject());
    }
    static void Bind(engine::Binder<TestButton>& b) {
        b.Field("m_Target", &TestButton::m_Target);
        b.Field("m_strMethod", &TestButton::m_strMethod);
    }
};

struct Entry {
    std::string m_strKey;
    int m_nValue = 0;
    engine::Object* m_Obj = nullptr;
    static void Bind(engine::Binder<Entry>& b) {
        b.Field("m_strKey", &Entry::m_strKey);
        b.Field("m_nValue", &Entry::m_nValue);
        b.Field("m_Obj", &Entry::m_Obj);
    }
};

enum class eKind { None = 0, Gold = 1, Gem = 2 };

// Holds one field of every supported kind.
class Panel : public engine::Component {
public:
    int m_n = 0;
    unsigned m_ui = 0;
    int64_t m_l = 0;
    uint64_t m_ul = 0;
    float m_f = 0.0f;
    double m_d = 0.0;
    bool m_b = false;
    std::string m_str;
    eKind m_eKind = eKind::None;
    std::vector<int> m_listN;
    std::vector<std::string> m_listStr;
    engine::TextAsset m_TA_Text;
    engine::Object* m_Obj_Close = nullptr;
    TestButton* m_Button_Close = nullptr;
    engine::Handle<Recorder> m_hRecorder;
    std::vector<engine::Object*> m_listObj;
    std::vector<Entry> m_listEntry;
    engine::PictureAsset m_Picture;

    static void Bind(engine::Binder<Panel>& b) {
        b.Field("m_n", &Panel::m_n);
        b.Field("m_ui", &Panel::m_ui);
        b.Field("m_l", &Panel::m_l);
        b.Field("m_ul", &Panel::m_ul);
        b.Field("m_f", &Panel::m_f);
        b.Field("m_d", &Panel::m_d);
        b.Field("m_b", &Panel::m_b);
        b.Field("m_str", &Panel::m_str);
        b.Field("m_eKind", &Panel::m_eKind);
        b.Field("m_listN", &Panel::m_listN);
        b.Field("m_listStr", &Panel::m_listStr);
        b.Field("m_TA_Text", &Panel::m_TA_Text);
        b.Field("m_Obj_Close", &Panel::m_Obj_Close);
        b.Field("m_Button_Close", &Panel::m_Button_Close);
        b.Field("m_hRecorder", &Panel::m_hRecorder);
        b.Field("m_listObj", &Panel::m_listObj);
        b.Field("m_listEntry", &Panel::m_listEntry);
        b.Field("m_Picture", &Panel::m_Picture);
    }
};

// A list row: references into its own template and one reference out of it.
class RowView : public engine::Component {
public:
    engine::Object* m_Icon = nullptr;
    RowView* m_Self = nullptr;
    Recorder* m_IconRecorder = nullptr;
    engine::Object* m_Outside = nullptr;
    int m_nIndex = 0;
    int m_nUnbound = 0;  // not serialised: a copy starts from the default

    static void Bind(engine::Binder<RowView>& b) {
        b.Field("m_Icon", &RowView::m_Icon);
        b.Field("m_Self", &RowView::m_Self);
        b.Field("m_IconRecorder", &RowView::m_IconRecorder);
        b.Field("m_Outside", &RowView::m_Outside);
        b.Field("m_nIndex", &RowView::m_nIndex);
    }
};

// Loads a scene from its Awake, as the title loads the table scene on top of itself.
class LoadsOnAwake : public engine::Component {
public:
    std::string m_strScene;
    bool m_bAdditive = true;
    void Awake() override;
    static void Bind(engine::Binder<LoadsOnAwake>& b) {
        b.Field("m_strScene", &LoadsOnAwake::m_strScene);
        b.Field("m_bAdditive", &LoadsOnAwake::m_bAdditive);
    }
};

// Derived class keeping its base's bindings.
class SpecialRecorder : public Recorder {
public:
    int m_nExtra = 0;
    static void Bind(engine::Binder<SpecialRecorder>& b) {
        b.Base<Recorder>();
        b.Field("m_nExtra", &SpecialRecorder::m_nExtra);
    }
};

// A derived class that binds a method and a field under a name its base also binds: its own win.
class OverridingRecorder : public Recorder {
public:
    std::string m_strOwnLabel;
    void OnButtonClick(engine::Object* sender) {
        note("own click " + (sender ? sender->Name() : std::string("-")));
    }
    static void Bind(engine::Binder<OverridingRecorder>& b) {
        b.Base<Recorder>();
        b.Field("m_strLabel", &OverridingRecorder::m_strOwnLabel);
        b.Method("OnButtonClick", &OverridingRecorder::OnButtonClick);
    }
};

// Removes its own object at once while it wakes (a second singleton), from a click or from
// OnDisable (a closing row).
class RemovesItsObject : public engine::Component {
public:
    bool m_bOnAwake = false;
    bool m_bOnDisable = false;
    RemovesItsObject() = default;
    explicit RemovesItsObject(bool onAwake) : m_bOnAwake(onAwake) {}
    void Awake() override {
        if (m_bOnAwake) GetWorld()->DestroyImmediate(GetObject());
    }
    void OnButtonClick(engine::Object*) { GetWorld()->DestroyImmediate(GetObject()); }
    void OnDisable() override {
        if (m_bOnDisable) GetWorld()->DestroyImmediate(GetObject());
    }
    static void Bind(engine::Binder<RemovesItsObject>& b) {
        b.Method("OnButtonClick", &RemovesItsObject::OnButtonClick);
    }
};

}  // namespace enginetest
