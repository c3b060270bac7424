/*
 * Shows one building plot: its picture, name, level and collection gauge, the gold pop-up and the
 * building's squash-and-stretch animations. InitializeStage ties the plot to a season and stage
 * and lets Update run; SetRealtyImage then picks the look from the game data record. Gold given to
 * ShowGetGold waits in m_bdCurrentGetGold while the pop-up plays, and collectGold is the one way
 * out for it, so code that closes or replaces a pop-up has to go through that call. The pop-up and
 * the building animation run on separate timers, both counting down from 1.
 */
#include "ui/menu/QJBattleUI_Battle_Realty_Stage.h"

#include <cmath>
#include <cstdio>

#include "battle/QJBattleCommonUI.h"
#include "battle/QJBattleMain.h"
#include "battle/QJEffect_Smoke.h"
#include "battle/QJObjectPool.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "framework/ZBMath.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Realty_Stage.h"
#include "gamedata/QJPlotCollect.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJMenuOverlayEnv.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_Battle_Realty_Stage);

namespace {
constexpr float kPi = 3.14159265f;
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
const engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
// One generator shared by the plots. The fixed seed makes the sequence of random numbers repeat
// from run to run.
engine::Random& smokeRandom() {
    static engine::Random r(11);
    return r;
}
void show(engine::Object* o, bool b) {
    if (o) o->SetActive(b);
}
}  // namespace

void QJBattleUI_Battle_Realty_Stage::Bind(engine::Binder<QJBattleUI_Battle_Realty_Stage>& b) {
    using C = QJBattleUI_Battle_Realty_Stage;
    b.Field("m_GO_BuildingUI", &C::m_GO_BuildingUI);
    b.Field("m_GO_BuildingName", &C::m_GO_BuildingName);
    b.Field("m_Text_BuildingName", &C::m_Text_BuildingName);
    b.Field("m_GO_BuildingLevel", &C::m_GO_BuildingLevel);
    b.Field("m_Text_BuildingLevel", &C::m_Text_BuildingLevel);
    b.Field("m_Image_Building", &C::m_Image_Building);
    b.Field("m_GO_Gauge", &C::m_GO_Gauge);
    b.Field("m_Image_Gauge", &C::m_Image_Gauge);
    b.Field("m_Image_BuildComplete", &C::m_Image_BuildComplete);
    b.Field("m_GO_GetGold", &C::m_GO_GetGold);
    b.Field("m_Image_Coin", &C::m_Image_Coin);
    b.Field("m_Text_GetGold", &C::m_Text_GetGold);
}

// Changes the alphas alone; the red, green and blue are those InitializeStage read from the scene.
void QJBattleUI_Battle_Realty_Stage::setCoinAlpha(float fCoin, float fText) {
    m_Col_ImageCoin.a = fCoin;
    m_Col_TextGetGold.a = fText;
    if (engine::Image* c = m_Image_Coin.Get()) c->SetColor(m_Col_ImageCoin);
    if (engine::Text* t = m_Text_GetGold.Get()) t->SetColor(m_Col_TextGetGold);
}

// Pending gold is passed on first, because once the flag is down Update no longer runs the pop-up
// that would do it.
void QJBattleUI_Battle_Realty_Stage::Uninitialize() {
    collectGold();
    m_fGetGoldTime = -1.0f;
    setCoinAlpha(0.0f, 0.0f);
    m_bInitialized = false;
}

void QJBattleUI_Battle_Realty_Stage::InitializeStage(uint32_t uiSeason, uint32_t uiStage,
                                                     engine::Image* image_Map) {
    // A set-up again (a restart of the strip) credits what a pop-up still shows before clearing it.
    collectGold();
    m_bInitialized = true;
    m_uiSeason = uiSeason;
    m_uiStage = uiStage;
    m_image_Map = image_Map;
    if (m_image_Map) m_image_Map->SetColor(engine::Color::White());
    m_fGetGoldTime = -1.0f;
    m_bdCurrentGetGold = ZBBigDouble::Zero;
    if (engine::Image* c = m_Image_Coin.Get()) m_Col_ImageCoin = c->GetColor();
    if (engine::Text* t = m_Text_GetGold.Get()) m_Col_TextGetGold = t->GetColor();
    setCoinAlpha(0.0f, 0.0f);
    if (engine::Image* mark = m_Image_BuildComplete.Get())
        if (const QJBattleMenuUI* menu = QJBattleMenuUI::Instance) mark->SetColor(menu->ColorHide());
    // Reset before SetRealtyImage, which plays the empty plot's animation once per set-up and
    // would skip it if the flag were still up.
    m_bEmptyAnimationPlayed = false;
    SetRealtyImage();
    if (engine::Object* pop = m_GO_GetGold.Get()) m_fGetGoldStartY = pop->Rect().anchoredPosition.y;
    m_bVisible = true;
}

// Works through four cases in order: a plot that cannot hold a building, an empty one, a statue
// and an ordinary building. A missing record is logged and leaves the present look alone.
void QJBattleUI_Battle_Realty_Stage::SetRealtyImage() {
    const QJGameData* gd = QJGameData::Instance;
    const QJGameData_Realty_Stage* rec = gd ? gd->GetGameData_RealtyStage(m_uiSeason, m_uiStage) : nullptr;
    if (rec == nullptr) {
        engine::Log::Error(ZBStringFormat::Format("GetGameData_RealtyStage error : Season[{0}] Stage[{1}]",
                                                  m_uiSeason, m_uiStage));
        return;
    }
    const QJBattleMenuUI* menu = QJBattleMenuUI::Instance;
    engine::Image* picture = m_Image_Building.Get();
    engine::Text* name = m_Text_BuildingName.Get();
    engine::Text* level = m_Text_BuildingLevel.Get();
    if (rec->GetBuildingMaxLevel() == 0) {
        show(m_GO_BuildingUI.Get(), false);
        if (m_image_Map) {
            // True for plots of the current season that the player has not reached: at stage 4,
            // plots 5 to 10 turn grey, while plot 4 and the plots of other seasons stay white.
            const bool behind =
                gd->GetCurrentSeasonID() == m_uiSeason && gd->GetCurrentStageInSeason() < m_uiStage;
            m_image_Map->SetColor(behind ? kGrey : engine::Color::White());
        }
        return;
    }
    show(m_GO_BuildingUI.Get(), true);
    if (m_image_Map) m_image_Map->SetColor(engine::Color::White());
    if (rec->GetBuildingLevel() == 0) {
        if (picture && menu) picture->SetSprite(menu->FindBuildingSprite(0, 0));
        show(m_GO_BuildingName.Get(), false);
        show(m_GO_BuildingLevel.Get(), false);
        show(m_GO_Gauge.Get(), false);
        // This method also runs on stage changes, so the flag keeps an empty plot from restarting
        // its animation each time.
        if (!m_bEmptyAnimationPlayed) playAnimation_Empty();
        return;
    }
    const auto* row = rec->GetDataTable();
    if (rec->IsStatue()) {
        show(m_GO_BuildingName.Get(), true);
        show(m_GO_BuildingLevel.Get(), false);
        if (picture && menu && row) picture->SetSprite(menu->FindStatueSprite(row->m_OWNER));
        if (name)
            name->SetText(ZBStringFormat::Format("{0} <color=#DCE402ff><size=14>Lv.{1}</size></color>",
                                                 rec->GetStatueName(), rec->GetBuildingLevel()));
        if (level) level->SetText("");
        show(m_GO_Gauge.Get(), false);
        return;
    }
    show(m_GO_BuildingName.Get(), true);
    show(m_GO_BuildingLevel.Get(), true);
    if (picture && menu)
        picture->SetSprite(menu->FindBuildingSprite(rec->GetBuildingID(), rec->GetBuildingSubID()));
    if (name) name->SetText(rec->GetBuildingName());
    if (level) level->SetText(ZBStringFormat::Format("Lv.{0}", rec->GetBuildingLevel()));
    // The gauge needs both a positive amount and a positive interval in the table. Calling
    // tickGauge at once fills it without waiting for the next Update.
    const bool gauge = row != nullptr && row->m_COLLECTGOLD_ARG > 0 && row->m_COLLECTGOLD_SECONDS > 0;
    show(m_GO_Gauge.Get(), gauge);
    if (gauge) tickGauge();
}

// Runs on each Update, so the fill and the completion mark follow the record without any event.
// Plots with no building, or with no collection interval, drop out early.
void QJBattleUI_Battle_Realty_Stage::tickGauge() {
    const QJGameData* gd = QJGameData::Instance;
    const QJGameData_Realty_Stage* rec = gd ? gd->GetGameData_RealtyStage(m_uiSeason, m_uiStage) : nullptr;
    if (rec == nullptr || rec->GetBuildingID() == 0 || rec->GetDataTable() == nullptr ||
        rec->GetDataTable()->m_COLLECTGOLD_SECONDS <= 0)
        return;
    if (engine::Image* g = m_Image_Gauge.Get()) g->SetFillAmount(rec->GetBuildingAmount());
    if (engine::Image* mark = m_Image_BuildComplete.Get())
        if (const QJBattleMenuUI* menu = QJBattleMenuUI::Instance)
            mark->SetColor(rec->GetNeedCollect() ? menu->ColorShow() : menu->ColorHide());
}

void QJBattleUI_Battle_Realty_Stage::startAnimation(eBuildingAnimation anim) {
    m_currentAnimation = anim;
    m_fAnimationTime = 1.0f;
    // A tick of zero time applies the first pose at once. For BuildNew and Empty that pose is
    // scale 0, so the picture does not flash at full size before it grows.
    tickAnimation(0.0f);
}

// The order matters: startAnimation leaves the timer at exactly 1, which is the one moment
// MakeSmoke lets a burst through during BuildNew.
void QJBattleUI_Battle_Realty_Stage::PlayAnimation_BuildNew() {
    startAnimation(eBuildingAnimation::BuildNew);
    MakeSmoke();
}

// A level-up does not interrupt a building that is still appearing; the gold animation has no such
// check and replaces whatever is playing.
void QJBattleUI_Battle_Realty_Stage::PlayAnimation_LevelUp() {
    if (m_currentAnimation == eBuildingAnimation::BuildNew) return;
    startAnimation(eBuildingAnimation::BuilLevelUp);
}

void QJBattleUI_Battle_Realty_Stage::PlayAnimation_GetGold() {
    startAnimation(eBuildingAnimation::BuilGetGold);
}

void QJBattleUI_Battle_Realty_Stage::playAnimation_Empty() {
    m_bEmptyAnimationPlayed = true;
    startAnimation(eBuildingAnimation::Empty);
}

void QJBattleUI_Battle_Realty_Stage::MakeSmoke() {
    // The build's own burst is made once, by the build.
    if (m_currentAnimation == eBuildingAnimation::BuildNew && m_fAnimationTime < 1.0f) return;
    do_makeSmoke();
}

void QJBattleUI_Battle_Realty_Stage::do_makeSmoke() {
    if (!QJMenuOverlayEnv::IsEffectHigh() || QJMenuOverlayEnv::IsInScreenSaveMode() || !m_bVisible) return;
    QJObjectPool* pool = QJObjectPool::Instance();
    engine::Object* plot = GetObject();
    // The smoke is requested for the plot's grandparent, and the position is converted to that
    // object's local space. ReturnSmokeEffects looks up the same object, so the two have to change
    // together.
    engine::Object* holder = plot->Parent() ? plot->Parent()->Parent() : nullptr;
    if (pool == nullptr || holder == nullptr) return;
    const engine::Vec3 base = holder->WorldToLocalPoint(plot->WorldPosition());
    engine::Random& rnd = smokeRandom();
    for (int i = 0; i < kSmokePuffs; ++i) {
        QJEffect_Smoke* puff = pool->GetSmokeEffect(holder);
        if (puff == nullptr) break;
        const engine::Vec3 at{base.x + rnd.Range(-30.0f, 30.0f), base.y + rnd.Range(-50.0f, 10.0f), 0.0f};
        // The first ten puffs get 0 as their second value and the others a random one up to 0.6.
        puff->InitializeForRealty(at, i < 10 ? 0.0f : rnd.Range(0.0f, 0.6f));
    }
}

void QJBattleUI_Battle_Realty_Stage::ReturnSmokeEffects() {
    engine::Object* plot = GetObject();
    engine::Object* holder = plot->Parent() ? plot->Parent()->Parent() : nullptr;
    if (QJObjectPool* pool = QJObjectPool::Instance(); pool != nullptr && holder != nullptr)
        pool->ReturnRealtySmokeEffects(holder);
}

// Turning the plot off closes the pop-up and passes its gold on. From then on ShowGetGold skips
// the pop-up, and new smoke is refused.
void QJBattleUI_Battle_Realty_Stage::SetVisibleOff() {
    m_bVisible = false;
    HideGetGold();
}

void QJBattleUI_Battle_Realty_Stage::ShowSelect() {
    if (m_image_Map) m_image_Map->SetColor(kRed);
}

void QJBattleUI_Battle_Realty_Stage::HideSelect() {
    if (m_image_Map) m_image_Map->SetColor(engine::Color::White());
}

// The gold is accounted for on each path. An unseen plot gives it to the HUD, or straight to the
// game data if there is no HUD; screen-save mode credits the game data; otherwise it stays pending
// until the pop-up hands it over.
void QJBattleUI_Battle_Realty_Stage::ShowGetGold(const ZBBigDouble& bdGetGold) {
    if (!m_bVisible) {
        if (QJBattleCommonUI* hud = QJBattleCommonUI::Instance)
            hud->AddGold(bdGetGold);
        else if (QJGameData* gd = QJGameData::Instance)
            QJPlotCollect::Credit(*gd, bdGetGold);
        return;
    }
    if (QJMenuOverlayEnv::IsInScreenSaveMode()) {
        if (QJGameData* gd = QJGameData::Instance) QJPlotCollect::Credit(*gd, bdGetGold);
        return;
    }
    // A pop-up still up credits its own gold before showing the new one.
    if (m_bdCurrentGetGold > ZBBigDouble::Zero) collectGold();
    m_fGetGoldTime = 1.0f;
    m_bdCurrentGetGold = bdGetGold;
    if (engine::Object* pop = m_GO_GetGold.Get()) pop->Rect().anchoredPosition = {0.0f, 0.0f, 0.0f};
    if (engine::Text* t = m_Text_GetGold.Get()) t->SetText(ZBMath::ToAlphabetNumber(bdGetGold));
    setCoinAlpha(1.0f, 1.0f);
    PlayAnimation_GetGold();
}

void QJBattleUI_Battle_Realty_Stage::collectGold() {
    if (!(m_bdCurrentGetGold > ZBBigDouble::Zero)) return;
    const ZBBigDouble amount = m_bdCurrentGetGold;
    // Cleared before the amount is passed on, so a second call finds nothing pending and the same
    // gold is not paid twice.
    m_bdCurrentGetGold = ZBBigDouble::Zero;
    QJBattleCommonUI* hud = QJBattleCommonUI::Instance;
    if (hud == nullptr) {
        if (QJGameData* gd = QJGameData::Instance) QJPlotCollect::Credit(*gd, amount);
        return;
    }
    engine::Vec2 at{0.0f, 0.0f};
    engine::Image* coin = m_Image_Coin.Get();
    if (coin != nullptr) {
        const engine::Rect& r = coin->LayoutRect();
        // The middle of the coin's rect: a 40 by 40 coin at (100, 50) gives (120, 70). Without a
        // coin image the item starts from (0, 0) with an empty picture.
        at = {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }
    const QJBattleMain* main = QJBattleMain::Instance;
    using Cam = QJBattleMain::eCameraMode;
    const bool small = main != nullptr && (main->CurrentCameraMode() == Cam::Castle ||
                                           main->CurrentCameraMode() == Cam::Dungeon);
    static const engine::PictureAsset kNone;
    hud->AddAbsorbItem(QJInGameUI_AbsorbItem::eAbsorbItemType::Gold_Realty, coin ? coin->Sprite() : kNone,
                       amount, at, small ? 0.5f : 1.0f);
}

// Safe to call with no pop-up up: collectGold returns at once when nothing is pending, and the
// rest just restores the idle state.
void QJBattleUI_Battle_Realty_Stage::HideGetGold() {
    collectGold();
    m_fGetGoldTime = -1.0f;
    m_bdCurrentGetGold = ZBBigDouble::Zero;
    setCoinAlpha(0.0f, 0.0f);
}

void QJBattleUI_Battle_Realty_Stage::tickGetGold(float dt) {
    if (m_fGetGoldTime <= 0.0f) return;
    const float before = m_fGetGoldTime;
    // At half speed the pop-up lasts 2 seconds. A frame long enough to skip past the hand-over
    // below still ends in HideGetGold, which collects the gold.
    m_fGetGoldTime -= 0.5f * dt;
    if (m_fGetGoldTime <= 0.0f) {
        HideGetGold();
        return;
    }
    const float t = m_fGetGoldTime, b = 1.0f - t;
    float h = 0.0f;
    if (b < 0.8f) {
        const float c = std::cos(b * kPi / 2.0f);
        // The tangent speeds the sine up while the squared cosine shrinks it, and fabs turns the
        // dips into hops. The peaks are about 47, 32 and 20 units, with the pop-up back at its
        // base at b = 0.5, where tan is 1 and the sine of a full turn is 0.
        h = std::fabs(std::sin(std::tan(b * kPi / 2.0f) * 2.0f * kPi) * c * c) * 50.0f;
    }
    if (engine::Object* pop = m_GO_GetGold.Get())
        pop->Rect().anchoredPosition = {0.0f, m_fGetGoldStartY + h, 0.0f};
    if (t >= 0.2f)
        setCoinAlpha(1.0f, 1.0f);
    else
        setCoinAlpha(0.0f, std::sin(t * 5.0f * kPi / 2.0f));
    // Fires on the one frame that crosses 0.2, about 1.6 seconds in. The coin turns transparent at
    // that point while the text fades from 1 to 0 over the rest.
    if (before > 0.2f && t <= 0.2f) collectGold();
}

void QJBattleUI_Battle_Realty_Stage::tickAnimation(float dt) {
    using A = eBuildingAnimation;
    if (m_currentAnimation == A::none) return;
    engine::Image* picture = m_Image_Building.Get();
    // A reference, so the changes to T below are written to the member.
    float& T = m_fAnimationTime;
    switch (m_currentAnimation) {
        case A::BuilLevelUp:
            T -= 1.5f * dt;
            break;
        case A::BuildNew:
            // The slower rate stretches the first tenth, where the building grows, to 0.25
            // seconds; the remaining 0.9 takes 0.9 seconds, 1.15 in total.
            T -= (T > 0.9f ? 0.4f : 1.0f) * dt;
            break;
        case A::BuilGetGold:
            T -= 0.75f * dt;
            break;
        case A::EmptyAgainWait:
            // Screen-save mode holds the wait where it is, so an empty plot does not begin another
            // bounce until the mode ends.
            if (QJMenuOverlayEnv::IsInScreenSaveMode()) return;
            T -= dt;
            if (T <= 0.0f) {
                m_currentAnimation = A::EmptyAgain;
                T = 1.0f;
            }
            return;
        default:
            T -= dt;
            break;
    }
    if (T <= 0.0f) {
        // An empty plot loops: its animation, a wait of 5 seconds, then EmptyAgain for one second
        // and back to the wait, until another animation takes over. The other animations end in
        // none.
        if (m_currentAnimation == A::Empty || m_currentAnimation == A::EmptyAgain) {
            m_currentAnimation = A::EmptyAgainWait;
            T = 5.0f;
        } else {
            m_currentAnimation = A::none;
            T = 0.0f;
        }
        // The last pose is seldom exactly full size, so the scale is put back by hand.
        if (picture) picture->GetObject()->GetTransform().localScale = {1, 1, 1};
        return;
    }
    const float b = 1.0f - T;
    const float c = std::cos(b * kPi / 2.0f);
    // T is above 0 here, so b stays below 1 and the tangent is finite; the cubed cosine damps the
    // swing to nothing as b nears 1.
    const float w = std::sin(std::tan(b * kPi / 2.0f) * 2.0f * kPi) * c * c * c;
    const float A0 =
        m_currentAnimation == A::BuilLevelUp ? 0.2f : (m_currentAnimation == A::BuilGetGold ? 0.3f : 0.5f);
    const float a = A0 * w;
    // Width and height move in opposite directions. For a level-up at b = 0.156 the tangent is
    // about 0.25, the sine 1 and w about 0.91, so a is 0.18 and the picture is 0.82 wide and 1.18
    // high.
    float sx = 1.0f - a, sy = 1.0f + a;
    if ((m_currentAnimation == A::BuildNew || m_currentAnimation == A::Empty) && b < 0.1f) {
        // Grows from 0 at b = 0 through 0.71 at b = 0.05 to 1 at b = 0.1, where the plain wobble
        // takes over without a jump. EmptyAgain skips this, since the plot is already on show.
        const float grow = std::sin(b * 5.0f * kPi);
        sx *= grow, sy *= grow;
    }
    if (picture) picture->GetObject()->GetTransform().localScale = {sx, sy, 1.0f};
}

void QJBattleUI_Battle_Realty_Stage::Update(float dt) {
    if (!m_bInitialized) return;
    tickGauge();
    tickGetGold(dt);
    tickAnimation(dt);
}
