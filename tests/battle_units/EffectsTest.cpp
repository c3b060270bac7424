// The hit flash, the smoke puff, the skill glow and the hop: lives, sizes and what they leave.
#include <cmath>

#include "UnitsFixture.h"
#include "battle/QJEffect_Hit.h"
#include "battle/QJEffect_Skill.h"
#include "battle/QJEffect_Smoke.h"
#include "battle/QJInGameUI_DamageText2.h"
#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace {
// Reads the size from the effect's first child, which carries the picture; the effect must
// therefore have at least one child. Only the x scale is read.
float PictureScale(engine::Component* effect) {
    return effect->GetObject()->GetChild(0)->GetTransform().localScale.x;
}
}  // namespace

// At 60 frames a second, 15 frames are the quarter second of a normal flash and 30 the half second
// of a critical one.
TEST(Effects, FlashesLiveAQuarterOrHalfASecondAndGoBackToThePool) {
    struct Case {
        bool critical;
        int frames;
        float grown;
    };
    for (const Case& c : {Case{false, 15, 70.0f}, Case{true, 30, 120.0f}}) {
        SCOPED_TRACE(c.critical);
        UnitStrip s;
        s.m_bSearch = false;
        QJCharacter* u = s.Spawn(UnitStrip::Monster(), {0, 0, 0});
        QJEffect_Hit* flash = s.Pool().GetHitEffect(s.Battle().effects);
        flash->Initialize(u, c.critical);
        float biggest = 0.0f;
        int lived = 0;
        // The limit of 100 frames makes a flash that never ends fail the life check instead of
        // hanging the test.
        while (flash->IsEnabled() && lived < 100) {
            s.Driver().Step(1);
            ++lived;
            // Asked again after the step, because the step that ends the flash also hands it back
            // to the pool, and its scale then no longer belongs to this life.
            if (flash->IsEnabled()) biggest = std::max(biggest, PictureScale(flash));
        }
        EXPECT_NEAR(lived, c.frames, 1);
        // The size is sampled once a frame and the peak may fall between two samples, hence the 8
        // % margin.
        EXPECT_NEAR(biggest, c.grown, c.grown * 0.08f);
        EXPECT_FALSE(flash->GetObject()->ActiveSelf());
        EXPECT_EQ(s.Pool().FreeCount(s.Battle().effects, "hit"), 1u);
    }
}

TEST(Effects, ABuildingPuffWaitsItsDelayThenLivesASecond) {
    UnitStrip s;
    QJEffect_Smoke* puff = s.Pool().GetSmokeEffect(s.Battle().effects);
    puff->InitializeForRealty({0, 0, 0}, 0.6f);
    auto* pic = puff->GetObject()->GetChild(0)->GetComponent<engine::SpriteRenderer>();
    s.Driver().Step(30);
    EXPECT_EQ(pic->m_Color.a, 0.0f);  // still waiting
    int lived = 0;
    while (puff->IsEnabled() && lived < 200) {
        s.Driver().Step(1);
        ++lived;
    }
    // The delay of 0.6 s is 36 frames, of which 30 have passed, so 6 frames of waiting remain
    // before the 60 of the puff's own second.
    EXPECT_NEAR(lived, 6 + 60, 2);
    EXPECT_EQ(s.Pool().FreeCount(s.Battle().effects, "smoke"), 1u);
}

TEST(Effects, TheSkillGlowShowsTenLinesOnlyWhileTheSkillRuns) {
    UnitStrip s;
    s.m_bSearch = false;
    QJCharacter* r = s.Spawn(UnitStrip::Raider(3), {0, 0, 0});
    QJEffect_Skill* glow = r->EffectSkill();
    ASSERT_NE(glow, nullptr);
    // Counts the lines whose objects are active, so a glow that is only partly switched on or off
    // shows up as a number between 0 and 10.
    auto shown = [&] {
        int n = 0;
        for (int i = 0; i < QJEffect_Skill::kLines; ++i)
            n += glow->Line(i).m_GameObject->ActiveSelf();
        return n;
    };
    s.Frames(2);
    EXPECT_EQ(shown(), 0);
    // The cast holds because the strip's units run on TestRecord, which lets a test set the skill
    // time directly.
    static_cast<TestRecord*>(r->GetGameData())->SetSkill(5.0f);
    s.Frames(2);
    EXPECT_EQ(shown(), 10);
    // The colour is the fighter's skill colour at 80 %.
    const engine::Color c = QJCharacter::GetSkillColor(3);
    EXPECT_NEAR(glow->LineColor().r, 0.8f * c.r, 1e-5f);
    for (int i = 0; i < QJEffect_Skill::kLines; ++i)
        EXPECT_EQ(glow->Line(i).m_ListPoints.size(), 5u);
    static_cast<TestRecord*>(r->GetGameData())->SetSkill(0.0f);
    s.Frame();
    EXPECT_EQ(shown(), 0);
    // The same glow object serves the fighter's next life.
    r->OnDestroyCharacter();
    r->InitCharacter();
    // Compares the pointer itself: a second glow created for the new life would fail even if it
    // looked the same.
    EXPECT_EQ(r->EffectSkill(), glow);
}

TEST(Effects, AHopLastsHalfASecondAndPeaksFortyHigh) {
    UnitStrip s;
    s.m_bSearch = false;
    QJCharacter* r = s.Spawn(UnitStrip::Raider(), {0, 0, 0});
    r->DoJump_Now();
    // No frame runs between the two calls, so if the second one added to the hop, the length or
    // the height measured below would be off.
    r->DoJump_Now();  // already hopping: nothing
    float peak = 0.0f;
    int frames = 0;
    // The jump time runs down to zero, which ends the loop; half a second gives 30 frames.
    while (r->JumpTime() > 0.0f && frames < 100) {
        s.Frame();
        ++frames;
        peak = std::max(peak, r->HeightOnlyCharacter());
    }
    EXPECT_NEAR(frames, 30, 1);
    EXPECT_NEAR(peak, 40.0f, 0.5f);
    // Compared exactly: the landing must reset the height to zero, not leave a small remainder
    // that would keep the figure off the ground.
    EXPECT_EQ(r->HeightOnlyCharacter(), 0.0f);
}

// The scene-placed damage numbers: a text shows for a second, fades over its last 0.3 s and is
// emptied; the critical one rises as it goes; a kind it has no text for shows nothing.
TEST(Effects, TheSceneDamageTextShowsFadesAndEmptiesEachKindOnItsOwnTimer) {
    UnitStrip s;
    engine::World& w = s.Driver().GetWorld();
    engine::Object* holder = w.CreateObject("DamageText2");
    // The critical text is created first and so starts as the earlier sibling. The order check
    // below can pass only if the component moves it above the normal one.
    auto* critical = w.CreateObject("Critical", holder)->AddComponent<engine::Text>();
    auto* normal = w.CreateObject("Normal", holder)->AddComponent<engine::Text>();
    critical->SetText("placeholder");
    auto* d = holder->AddComponent<QJInGameUI_DamageText2>();
    d->m_Text_DamageText = normal;
    d->m_Text_DamageTextCritical = critical;
    // Called by hand once both text fields are set, since it empties the texts through them.
    d->Awake();
    EXPECT_EQ(critical->GetText(), "") << "both start empty";
    d->SetRenderOrder(5);
    // A base order of 5 gives 105 for the normal text and one more for the critical, which keeps
    // it in front.
    EXPECT_EQ(d->RenderOrderNormal(), 105);
    EXPECT_EQ(d->RenderOrderCritical(), 106);
    EXPECT_GT(critical->GetObject()->SiblingIndex(), normal->GetObject()->SiblingIndex()) << "drawn above";

    d->ShowDamageText("12", QJInGameUI_DamageText2::eType::Normal);
    // Must neither replace the "12" nor restart its timer; the checks after the next updates would
    // show both.
    d->ShowDamageText("99", QJInGameUI_DamageText2::eType::None);
    d->Update(0.5f);
    d->ShowDamageText("40", QJInGameUI_DamageText2::eType::Critical);
    EXPECT_EQ(normal->GetText(), "12");
    // Half a second in, the text has 0.5 s left and the fade covers only the last 0.3 s, so it is
    // still at full colour.
    EXPECT_FLOAT_EQ(normal->GetColor().a, 1.0f);
    d->Update(0.35f);  // normal at 0.15 s left: half faded; critical 0.35 s in: 8.4 units up
    EXPECT_NEAR(normal->GetColor().a, 0.5f, 1e-4f);
    EXPECT_NEAR(critical->GetObject()->Rect().anchoredPosition.y, 8.4f, 1e-4f);
    EXPECT_FLOAT_EQ(critical->GetColor().a, 1.0f);
    EXPECT_EQ(normal->GetObject()->Rect().anchoredPosition.y, 0.0f) << "the normal text stays put";
    // The normal text has now run 0.5 + 0.35 + 0.2 = 1.05 s and is over, while the critical one,
    // started half a second later, stands at 0.55 s. Each needs its own timer for this to hold.
    d->Update(0.2f);
    EXPECT_EQ(normal->GetText(), "") << "run out: emptied";
    // The timer overshot by 0.05 s and must stop at zero rather than go negative.
    EXPECT_EQ(d->m_fTimeNormal, 0.0f);
    EXPECT_EQ(critical->GetText(), "40");
    d->Update(0.5f);
    EXPECT_EQ(critical->GetText(), "");
    // Shown again, it starts over from its place at full colour.
    d->ShowDamageText("7", QJInGameUI_DamageText2::eType::Critical);
    // The last showing left the text raised and faded, so both place and colour have to be reset
    // when it is shown again.
    EXPECT_EQ(critical->GetObject()->Rect().anchoredPosition.y, 0.0f);
    EXPECT_FLOAT_EQ(critical->GetColor().a, 1.0f);
}
