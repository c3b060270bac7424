// Cutscene tracks and keys: the key lookup with its scratch key, interpolation and loop blending,
// and what each kind of key does to its target.

#include <gtest/gtest.h>

#include "FrameworkUiFakes.h"
#include "engine/TestDriver.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/HWLEvent.h"
#include "framework/HWLEvent_Track.h"
#include "framework/HWLResource_Image.h"

using HWLEasing::InterpolationType;
using K = HWLEvent_Define::eKeyType;
using T = HWLEvent_Define::eTrackType;

namespace {

// The data directory is needed by the tests that load pictures and the hero skeleton by path.
engine::TestDriver::Options uiData() {
    engine::TestDriver::Options o;
    o.dataDir = UiTestDataDir();
    return o;
}

// The driver is not stepped in these tests. Each one builds a track by hand and calls
// SetCurrentFrame or the lookup directly, so the player only supplies its loop settings and its
// own clock never moves the target.
class CutsceneKeysTest : public ::testing::Test {
protected:
    CutsceneKeysTest() : driver(uiData()) {
        player = driver.GetWorld().CreateObject("Event")->AddComponent<HWLEvent>();
        target = driver.GetWorld().CreateObject("Target", player->GetObject());
        target->SetHasRect(true);
    }

    // The track comes back by value with m_owner unset. SetCurrentFrame is handed the player as an
    // argument, but findNearKey is not, so a test that calls the lookup directly must set m_owner
    // itself.
    HWLEvent_Track track(T type) {
        HWLEvent_Track t;
        t.m_TrackType = type;
        t.m_GO_Target = engine::Handle<engine::Object>(target);
        return t;
    }
    static HWLEvent_Key_Position pos(int frame, float x) {
        return HWLEvent_Key_Position::CreateKey(frame, {x, 0, 0}, InterpolationType::Linear);
    }

    // Members are destroyed in reverse order, so declaring the hooks before the driver keeps them
    // alive while the driver and its world are torn down.
    RecordingHooks hooks;
    engine::TestDriver driver;
    HWLEvent* player = nullptr;
    engine::Object* target = nullptr;
};

}  // namespace

TEST_F(CutsceneKeysTest, FindNearKeyTakesTheLastKeyAtOrBeforeTheFrame) {
    HWLEvent_Track t = track(T::Transform);
    t.m_owner = player;
    // Entry 0, at frame -1, is the scratch key. While real keys exist the lookup must pass over
    // it, even for a frame that lies before all of them.
    std::vector<HWLEvent_Key_Position> list = {pos(-1, 0), pos(0, 0), pos(10, 0), pos(20, 0)};
    struct Case {
        float frame;
        int key;
        int next;  // -1: none
    };
    // Frame -5 lies before the first real key and still gives entry 1, with entry 2 as the next.
    // Frame 9.9 stays on the key at 0, while 10.0 moves to the key at 10, because a key owns its
    // exact frame. Past the last key there is no next.
    const Case cases[] = {{-5.0f, 1, 2}, {0.0f, 1, 2},   {9.9f, 1, 2},
                          {10.0f, 2, 3}, {19.99f, 2, 3}, {25.0f, 3, -1}};
    for (const Case& c : cases) {
        HWLEvent_Key_Position* next = nullptr;
        HWLEvent_Key_Position* key = t.findNearKey(list, c.frame, next);
        EXPECT_EQ(key, &list[c.key]) << c.frame;
        EXPECT_EQ(next, c.next < 0 ? nullptr : &list[c.next]) << c.frame;
    }
    // Blending loops, the last key leads back to the first.
    player->m_bLoopInterpolation = true;
    HWLEvent_Key_Position* next = nullptr;
    EXPECT_EQ(t.findNearKey(list, 25.0f, next), &list[3]);
    // The loop leads to entry 1, the first real key, and not to the scratch key at entry 0.
    EXPECT_EQ(next, &list[1]);
    // One real key has nothing to loop to; the scratch key alone is its own key; empty is nothing.
    std::vector<HWLEvent_Key_Position> one = {pos(-1, 0), pos(0, 0)};
    EXPECT_EQ(t.findNearKey(one, 5.0f, next), &one[1]);
    EXPECT_EQ(next, nullptr);
    std::vector<HWLEvent_Key_Position> scratchOnly = {pos(-1, 0)};
    EXPECT_EQ(t.findNearKey(scratchOnly, 5.0f, next), &scratchOnly[0]);
    std::vector<HWLEvent_Key_Position> none;
    EXPECT_EQ(t.findNearKey(none, 5.0f, next), nullptr);
}

TEST_F(CutsceneKeysTest, ColourBlendsLinearlyAndHoldsAfterTheLastKey) {
    auto* image = target->AddComponent<engine::Image>();
    HWLEvent_Track t = track(T::Image);
    // The scratch key starts out white with EaseInOut, values that neither real key has, so the
    // checks below can tell that it was overwritten.
    t.m_listKey_Color = {
        HWLEvent_Key_Color::CreateKey(-1, engine::Color::White(), InterpolationType::EaseInOut),
        HWLEvent_Key_Color::CreateKey(0, {1, 0, 0, 1}, InterpolationType::Linear),
        HWLEvent_Key_Color::CreateKey(10, {0, 0, 1, 1}, InterpolationType::Linear)};
    // Frame 5 lies halfway from 0 to 10, so red and blue meet at 0.5 each.
    t.SetCurrentFrame(K::Color, 5.0f, player);
    EXPECT_EQ(image->GetColor(), (engine::Color{0.5f, 0.0f, 0.5f, 1.0f}));
    // Applying a blend writes the shown colour into the scratch key along with the interpolation
    // of the earlier real key. Its frame number stays at -1, which keeps it apart from the real
    // keys.
    EXPECT_EQ(t.m_listKey_Color[0].m_Color, (engine::Color{0.5f, 0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(t.m_listKey_Color[0].m_Interpolation, InterpolationType::Linear);
    EXPECT_EQ(t.m_listKey_Color[0].m_nFrameIdx, -1);
    t.SetCurrentFrame(K::Color, 10.0f, player);
    EXPECT_EQ(image->GetColor(), (engine::Color{0, 0, 1, 1}));
    // Frame 12 has no next key, so the last colour is held and not carried on past blue.
    t.SetCurrentFrame(K::Color, 12.0f, player);
    EXPECT_EQ(image->GetColor(), (engine::Color{0, 0, 1, 1}));
}

TEST_F(CutsceneKeysTest, LoopInterpolationBlendsAcrossTheLoopEnd) {
    HWLEvent_Track t = track(T::Transform);
    // With 200 frames in all, the way from the key at 150 round to the key at 0 is 200 - 150 + 0 =
    // 50 frames. Frame 175 is 25 of those 50, so x is halfway from 100 back to 0.
    t.m_listKey_Position = {pos(-1, 0), pos(0, 0), pos(150, 100)};
    player->m_nTotalFrame = 200;
    player->m_bLoopInterpolation = true;
    // K::None plays the key kinds of the track's type together, so the position keys are applied
    // without being named.
    t.SetCurrentFrame(K::None, 175.0f, player);
    EXPECT_FLOAT_EQ(target->GetTransform().localPosition.x, 50.0f);
    player->m_bLoopInterpolation = false;
    t.SetCurrentFrame(K::None, 175.0f, player);
    // With looping off, nothing follows the key at 150 and its 100 is held.
    EXPECT_FLOAT_EQ(target->GetTransform().localPosition.x, 100.0f);
    // A blended apply records what the target shows.
    t.SetCurrentFrame(K::None, 75.0f, player);
    EXPECT_FLOAT_EQ(target->GetTransform().localPosition.x, 50.0f);
    EXPECT_FLOAT_EQ(t.m_listKey_Position[0].m_Position.x, 50.0f);
}

TEST_F(CutsceneKeysTest, EasingShapesTheBlendAndNoneHoldsTheEarlierKey) {
    HWLEvent_Track t = track(T::Transform);
    // The earlier key of a pair decides the shape of the blend: EaseIn sits on the key at 0, and
    // the Linear of the key at 10 plays no part before frame 10.
    t.m_listKey_Position = {
        pos(-1, 0), HWLEvent_Key_Position::CreateKey(0, {0, 0, 0}, InterpolationType::EaseIn), pos(10, 100)};
    t.SetCurrentFrame(K::Position, 5.0f, player);
    // Halfway through, the ease-in is cubic: 0.5 * 0.5 * 0.5 = 0.125, and 0.125 of 100 is 12.5. A
    // linear blend would give 50.
    EXPECT_FLOAT_EQ(target->GetTransform().localPosition.x, 12.5f);
    t.m_listKey_Position[1].m_Interpolation = InterpolationType::None;
    // With None there is no blend, so frame 9 still shows 0 where a linear blend would show 90.
    // The value jumps to 100 only when frame 10 makes the later key the current one.
    t.SetCurrentFrame(K::Position, 9.0f, player);
    EXPECT_FLOAT_EQ(target->GetTransform().localPosition.x, 0.0f);
    t.SetCurrentFrame(K::Position, 10.0f, player);
    EXPECT_FLOAT_EQ(target->GetTransform().localPosition.x, 100.0f);
}

TEST_F(CutsceneKeysTest, RotationScaleAndRectangle) {
    HWLEvent_Track t = track(T::RectTransform);
    t.m_listKey_Rotation = {
        HWLEvent_Key_Rotation::CreateKey(-1, {}, InterpolationType::Linear),
        HWLEvent_Key_Rotation::CreateKey(0, ZBQuaternion::FromAngleZ(0.0f), InterpolationType::Linear),
        HWLEvent_Key_Rotation::CreateKey(10, ZBQuaternion::FromAngleZ(90.0f), InterpolationType::Linear)};
    t.m_listKey_Scale = {HWLEvent_Key_Scale::CreateKey(-1, {1, 1, 1}, InterpolationType::Linear),
                         HWLEvent_Key_Scale::CreateKey(0, {1, 1, 1}, InterpolationType::Linear),
                         HWLEvent_Key_Scale::CreateKey(10, {3, 3, 1}, InterpolationType::Linear)};
    // Only position and size are set here. The anchors and the pivot keep the defaults of
    // RectData, and the quarter values expected below follow from those defaults being 0.5.
    engine::RectData a;
    a.anchoredPosition = {0, 0, 0};
    a.sizeDelta = {100, 100};
    engine::RectData b = a;
    b.anchoredPosition = {40, -20, 0};
    b.sizeDelta = {200, 50};
    b.anchorMin = {0, 0};
    b.anchorMax = {1, 1};
    b.pivot = {0, 1};
    t.m_listKey_RectTransform = {HWLEvent_Key_RectTransform::CreateKey(-1, a, InterpolationType::Linear),
                                 HWLEvent_Key_RectTransform::CreateKey(0, a, InterpolationType::Linear),
                                 HWLEvent_Key_RectTransform::CreateKey(10, b, InterpolationType::Linear)};
    // One call at the halfway frame applies three key lists: rotation goes from 0 to 45 of 90
    // degrees, scale from 1 to 2 of 3, and the rectangle to the middle of a and b.
    t.SetCurrentFrame(K::None, 5.0f, player);
    EXPECT_NEAR(target->GetTransform().localRotationZ, 45.0f, 1e-3f);
    EXPECT_NEAR(t.m_listKey_Rotation[0].m_Rotation.AngleZ(), 45.0f, 1e-3f);
    EXPECT_EQ(target->GetTransform().localScale, (engine::Vec3{2, 2, 1}));
    const engine::RectData& r = target->Rect();
    EXPECT_EQ(r.anchoredPosition, (engine::Vec3{20, -10, 0}));
    EXPECT_EQ(r.sizeDelta, (engine::Vec2{150, 75}));
    // Anchors and pivot blend like the size does: anchorMin goes from 0.5 toward 0 and reaches
    // 0.25, and anchorMax goes from 0.5 toward 1 and reaches 0.75.
    EXPECT_EQ(r.anchorMin, (engine::Vec2{0.25f, 0.25f}));
    EXPECT_EQ(r.anchorMax, (engine::Vec2{0.75f, 0.75f}));
    EXPECT_EQ(r.pivot, (engine::Vec2{0.25f, 0.75f}));
    // The scratch key of the rectangle list records the blended size, as the other blended kinds
    // do.
    EXPECT_EQ(t.m_listKey_RectTransform[0].m_sizeDelta, (engine::Vec2{150, 75}));
}

TEST_F(CutsceneKeysTest, EmptyListsApplyNothingAndAScratchOnlyListReappliesItself) {
    HWLEvent_Track t = track(T::Transform);
    // A position other than the origin shows that an empty list leaves the target alone and does
    // not reset it.
    target->GetTransform().localPosition = {3, 3, 3};
    t.SetCurrentFrame(K::None, 4.0f, player);
    EXPECT_EQ(target->GetTransform().localPosition, (engine::Vec3{3, 3, 3}));
    // The list has a single entry, so the lookup returns that entry with nothing to blend toward,
    // and its value is applied as it stands.
    t.m_listKey_Position = {HWLEvent_Key_Position::CreateKey(0, {7, 7, 7}, InterpolationType::Linear)};
    t.SetCurrentFrame(K::None, 4.0f, player);
    EXPECT_EQ(target->GetTransform().localPosition, (engine::Vec3{7, 7, 7}));
}

TEST_F(CutsceneKeysTest, SpritesSwitchAtTheirFrameAndNeverBlend) {
    auto* image = target->AddComponent<engine::Image>();
    engine::PictureAsset a = driver.GetWorld().GetResources().LoadPicture("pic/a");
    engine::PictureAsset b = driver.GetWorld().GetResources().LoadPicture("pic/b");
    ASSERT_TRUE(a.Found());
    HWLEvent_Track t = track(T::Image);
    t.m_listKey_Sprite = {HWLEvent_Key_Sprite::CreateKey(-1, {}), HWLEvent_Key_Sprite::CreateKey(0, a),
                          HWLEvent_Key_Sprite::CreateKey(20, b)};
    // Even at 19.9, just short of the second key, the first picture is shown whole. The switch
    // comes at exactly 20.
    for (float f : {0.0f, 10.0f, 19.9f}) {
        t.SetCurrentFrame(K::None, f, player);
        EXPECT_EQ(image->Sprite().path, "pic/a") << f;
    }
    t.SetCurrentFrame(K::None, 20.0f, player);
    EXPECT_EQ(image->Sprite().path, "pic/b");
    // Sprite keys do not blend, but the scratch key still takes over the picture that was applied.
    EXPECT_EQ(t.m_listKey_Sprite[0].m_Sprite.path, "pic/b");
}

// Resource keys differ from colour and position keys here. Those show their first real key even
// before its frame, whereas a resource key leaves the image without a picture until its frame
// comes.
TEST_F(CutsceneKeysTest, ResourceKeyShowsNothingBeforeItsFrameAndReadsKoreanPathsFromJapanese) {
    auto* image = target->AddComponent<HWLResource_Image>();
    HWLEvent_Track t = track(T::ResourceImage);
    t.m_listKey_Resource = {HWLEvent_Key_Resource::CreateKey(-1, ""),
                            HWLEvent_Key_Resource::CreateKey(10, "Localize/kor/pic")};
    // Frame 9.99 is included because rounding it to 10 would show the picture too early.
    for (float f : {0.0f, 9.0f, 9.99f}) {
        t.SetCurrentFrame(K::None, f, player);
        EXPECT_FALSE(image->Sprite().Found()) << f;
        EXPECT_EQ(t.m_listKey_Resource[0].m_Resource, "") << f;
    }
    t.SetCurrentFrame(K::None, 10.0f, player);
    // The folder is swapped from kor to jpn on the way to the image, and only there. The scratch
    // key, checked below, keeps the path as the key has it, so key data must not be compared with
    // m_AssetPath.
    EXPECT_EQ(image->m_AssetPath, "Localize/jpn/pic");
    EXPECT_TRUE(image->Sprite().Found());
    EXPECT_EQ(t.m_listKey_Resource[0].m_Resource, "Localize/kor/pic");
    // Back before the key: the picture is let go.
    t.SetCurrentFrame(K::None, 3.0f, player);
    EXPECT_FALSE(image->Sprite().Found());
    EXPECT_EQ(image->m_AssetPath, "");
}

TEST_F(CutsceneKeysTest, ResourceImageLoadsOnlyWhenThePathChanges) {
    auto* image = target->AddComponent<HWLResource_Image>();
    image->HWLLoadResource("pic/a");
    ASSERT_TRUE(image->Sprite().Found());
    image->HWLLoadResource("pic/a");
    EXPECT_EQ(image->Sprite().path, "pic/a");
    image->HWLLoadResource("pic/missing");
    EXPECT_FALSE(image->Sprite().Found());
    // The path is stored even when no picture is found for it, so m_AssetPath tells what was asked
    // for and Sprite().Found() whether it was loaded.
    EXPECT_EQ(image->m_AssetPath, "pic/missing");
    image->HWLLoadResource("");
    EXPECT_FALSE(image->Sprite().Found());
}

TEST_F(CutsceneKeysTest, TextKeysShowCutsceneTextsByKeyOrTheirOwnText) {
    auto* text = target->AddComponent<engine::Text>();
    // The hooks hold the text under the bare key. The "Text:" in front, used by the keys below,
    // marks a string to be looked up and is cut off before the lookup.
    hooks.texts["EVENT_001"] = "Hello";
    HWLEvent_Track t = track(T::Text);
    t.m_listKey_Text = {
        HWLEvent_Key_Text::CreateKey(-1, ""), HWLEvent_Key_Text::CreateKey(0, "Text:EVENT_001"),
        HWLEvent_Key_Text::CreateKey(10, "Plain words"), HWLEvent_Key_Text::CreateKey(20, "Text:NONE")};
    for (int i = 0; i < 5; ++i)
        t.SetCurrentFrame(K::None, static_cast<float>(i), player);
    EXPECT_EQ(text->GetText(), "Hello");
    // Looked up once, not on every frame the key holds.
    EXPECT_EQ(hooks.textLookups, 1);
    // The scratch key keeps the string of the key with its prefix, not the looked-up "Hello".
    EXPECT_EQ(t.m_listKey_Text[0].m_Text, "Text:EVENT_001");
    t.SetCurrentFrame(K::None, 10.0f, player);
    // Without the prefix the string is shown word for word.
    EXPECT_EQ(text->GetText(), "Plain words");
    t.SetCurrentFrame(K::None, 20.0f, player);
    // A key with no entry in the hooks ends as an empty text, so neither the raw "Text:NONE" nor
    // the words of the previous key stay on screen.
    EXPECT_EQ(text->GetText(), "");
}

TEST_F(CutsceneKeysTest, ActiveAndScriptKeys) {
    HWLEvent_Track t = track(T::Transform);
    t.m_listKey_Active = {HWLEvent_Key_Active::CreateKey(-1, true), HWLEvent_Key_Active::CreateKey(0, true),
                          HWLEvent_Key_Active::CreateKey(5, false)};
    t.m_listKey_Script = {HWLEvent_Key_Script::CreateKey(-1, ""),
                          HWLEvent_Key_Script::CreateKey(3, "wait 1")};
    // Frame 2 lies before the script key at 3, so the script's scratch key stays empty. Like a
    // resource key, a script does not count before its frame.
    t.SetCurrentFrame(K::None, 2.0f, player);
    EXPECT_TRUE(target->ActiveSelf());
    EXPECT_EQ(t.m_listKey_Script[0].m_Script, "");
    t.SetCurrentFrame(K::None, 6.0f, player);
    EXPECT_FALSE(target->ActiveSelf());
    // Showing frame 6 records the last script at or before it, the one from frame 3.
    EXPECT_EQ(t.m_listKey_Script[0].m_Script, "wait 1");
    // RunScript wants an exact frame, unlike the lookup for shown values: 3 finds the script,
    // while 4 finds nothing although the key at 3 lies before it. This is what keeps a script from
    // running again on each later frame.
    EXPECT_EQ(t.RunScript(3), "wait 1");
    EXPECT_EQ(t.RunScript(4), "");
    // The scratch key takes part in the script lookup at its own frame.
    EXPECT_EQ(t.RunScript(-1), "wait 1");
}

TEST_F(CutsceneKeysTest, KeysWithoutTheirComponentChangeNothing) {
    HWLEvent_Track t = track(T::Image);
    // The target has no Image here. The scratch colour differs from the real key, so it would show
    // if the key were recorded without having been applied.
    t.m_listKey_Color = {
        HWLEvent_Key_Color::CreateKey(-1, {0.1f, 0.2f, 0.3f, 0.4f}, InterpolationType::Linear),
        HWLEvent_Key_Color::CreateKey(0, {1, 0, 0, 1}, InterpolationType::Linear)};
    // Taking the rectangle away makes the RectTransform keys unusable too. The key's size of {5,
    // 5} must then not reach the target, whose size stays at {100, 100}.
    target->SetHasRect(false);
    t.m_listKey_RectTransform = {HWLEvent_Key_RectTransform::CreateKey(-1, {}, InterpolationType::Linear),
                                 HWLEvent_Key_RectTransform::CreateKey(0, {}, InterpolationType::Linear)};
    t.m_listKey_RectTransform[1].m_sizeDelta = {5, 5};
    t.SetCurrentFrame(K::None, 0.0f, player);
    EXPECT_EQ(t.m_listKey_Color[0].m_Color, (engine::Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(target->Rect().sizeDelta, (engine::Vec2{100, 100}));
    // A key of another kind pastes nothing.
    HWLEvent_Key_Color c = HWLEvent_Key_Color::CreateKey(0, {0, 1, 0, 1}, InterpolationType::Linear);
    HWLEvent_Key_Position p = pos(0, 9);
    // PasteKey accepts a pointer to any kind of key and checks the kind itself, so a position key
    // handed to a colour key is ignored.
    c.PasteKey(&p);
    EXPECT_EQ(c.m_Color, (engine::Color{0, 1, 0, 1}));
    HWLEvent_Key_Color d = HWLEvent_Key_Color::CreateKey(7, {1, 1, 0, 1}, InterpolationType::EaseIn);
    c.PasteKey(&d);
    EXPECT_EQ(c.m_Color, (engine::Color{1, 1, 0, 1}));
    EXPECT_EQ(c.m_Interpolation, InterpolationType::EaseIn);
    // Pasting copies the value and the interpolation but not the frame: d sits at 7 and c stays at
    // 0. A paste therefore cannot move a key or upset the order of its list.
    EXPECT_EQ(c.m_nFrameIdx, 0);
}

TEST_F(CutsceneKeysTest, ChangeAnimationKeepsTheRunningAnimation) {
    auto* skeleton = target->AddComponent<engine::SkeletonAnimation>();
    ASSERT_TRUE(skeleton->Load("skeleton/hero"));
    HWLEvent_Track t = track(T::SkeletonAnimation);
    t.m_listKey_ChangeAnimation = {HWLEvent_Key_ChangeAnimation::CreateKey(-1, "", true),
                                   HWLEvent_Key_ChangeAnimation::CreateKey(0, "walk", true),
                                   HWLEvent_Key_ChangeAnimation::CreateKey(10, "attack", false)};
    t.SetCurrentFrame(K::None, 0.0f, player);
    EXPECT_EQ(skeleton->State().AnimationName(), "walk");
    // The animation is moved on by 0.3 s by hand. Frame 1 still belongs to the "walk" key, so
    // applying it must leave trackTime at 0.3. Starting the animation again on each frame would
    // freeze it near its first pose.
    skeleton->State().Update(0.3f);
    t.SetCurrentFrame(K::None, 1.0f, player);
    ASSERT_NE(skeleton->State().Current(0), nullptr);
    EXPECT_NEAR(skeleton->State().Current(0)->trackTime, 0.3f, 1e-5f);
    t.SetCurrentFrame(K::None, 10.0f, player);
    EXPECT_EQ(skeleton->State().AnimationName(), "attack");
    // The loop flag comes from the key as well: "walk" was set to loop, "attack" plays once.
    EXPECT_FALSE(skeleton->State().Current(0)->loop);
    EXPECT_EQ(t.m_listKey_ChangeAnimation[0].m_Animation, "attack");

    // A key without a name is reported once, not on every frame.
    t.m_listKey_ChangeAnimation[2].m_Animation = "";
    for (int i = 0; i < 5; ++i)
        t.SetCurrentFrame(K::None, 10.0f, player);
    // Five calls on the same nameless key leave one error in the log.
    EXPECT_EQ(driver.Log().CountErrors(), 1);
    EXPECT_TRUE(driver.Log().Contains("m_Animation = null"));
}

TEST_F(CutsceneKeysTest, TrackKindsPlayTheirKeyKindsInOrder) {
    const auto& image = HWLEvent_Define::GetAvailableKeyTypes(T::Image);
    // The list holds K::None in two places among the real kinds. The comparison covers those
    // entries and the order, so code that walks the list has to cope with both.
    const std::vector<K> expected = {K::RectTransform, K::Rotation, K::Scale,  K::None,  K::Sprite,
                                     K::Color,         K::None,     K::Active, K::Script};
    EXPECT_EQ(image, expected);
    EXPECT_EQ(HWLEvent_Define::GetAvailableKeyTypes(T::MainScript), std::vector<K>{K::Script});
    // A track type without a list of its own gives an empty list, so a bad value read from data
    // plays nothing.
    EXPECT_TRUE(HWLEvent_Define::GetAvailableKeyTypes(static_cast<T>(77)).empty());
    // The first frame may be removed for resource keys, which show nothing before their first key,
    // but not for colour keys.
    EXPECT_TRUE(HWLEvent_Define::CanRemoveFirstFrame(K::Resource));
    EXPECT_FALSE(HWLEvent_Define::CanRemoveFirstFrame(K::Color));
    target->AddComponent<HWLResource_Image>();
    // The target has a rectangle too, yet the more specific image component decides the type. The
    // player's own object has neither and falls back to Transform.
    EXPECT_EQ(HWLEvent_Define::FindTrackType(target), T::ResourceImage);
    EXPECT_EQ(HWLEvent_Define::FindTrackType(player->GetObject()), T::Transform);
}

TEST_F(CutsceneKeysTest, KeysSharingAFrameHoldTheEarlierKeyInsteadOfDividingByZero) {
    // Before the first key, the blend runs from it toward the second; at one frame there is no gap.
    auto* image = target->AddComponent<engine::Image>();
    HWLEvent_Track t = track(T::Image);
    t.m_listKey_Color = {HWLEvent_Key_Color::CreateKey(-1, {}, InterpolationType::Linear),
                         HWLEvent_Key_Color::CreateKey(10, {1, 0, 0, 1}, InterpolationType::Linear),
                         HWLEvent_Key_Color::CreateKey(10, {0, 0, 1, 1}, InterpolationType::Linear)};
    // Frame 5 lies before both keys, so the first is the current one and the second the next.
    // Their gap is 10 - 10 = 0, and red is held.
    t.SetCurrentFrame(K::None, 5.0f, player);
    EXPECT_EQ(image->GetColor(), (engine::Color{1, 0, 0, 1}));
}

TEST_F(CutsceneKeysTest, KeysFarApartBlendWithoutOverflowingTheFrameGap) {
    // Broken data may place keys near the ends of the frame range; the gap between them does not
    // fit a 32-bit frame number.
    auto* image = target->AddComponent<engine::Image>();
    HWLEvent_Track t = track(T::Image);
    // The gap is 2000000000 - (-2000000000) = 4000000000, beyond the 2147483647 a signed 32-bit
    // number can hold. Frame 0 lies 2000000000 past the first key, which is exactly half, hence
    // the even mix of red and blue.
    t.m_listKey_Color = {HWLEvent_Key_Color::CreateKey(-1, {}, InterpolationType::Linear),
                         HWLEvent_Key_Color::CreateKey(-2000000000, {1, 0, 0, 1}, InterpolationType::Linear),
                         HWLEvent_Key_Color::CreateKey(2000000000, {0, 0, 1, 1}, InterpolationType::Linear)};
    t.SetCurrentFrame(K::None, 0.0f, player);
    EXPECT_EQ(image->GetColor(), (engine::Color{0.5f, 0.0f, 0.5f, 1.0f}));
    // Across the loop end as well.
    player->m_bLoopInterpolation = true;
    player->m_nTotalFrame = 2000000000;
    // The frame sits on the last key itself, so no frames have passed since that key and its blue
    // shows unmixed, however odd the gap across the loop end is. 2000000000 has an exact float
    // value, so the conversion does not shift the frame.
    t.SetCurrentFrame(K::None, 2000000000.0f, player);
    EXPECT_EQ(image->GetColor(), (engine::Color{0, 0, 1, 1}));
}
