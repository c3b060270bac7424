/*
 * Draws one doll cell from either an owned doll or a design row, and decides its tints and its
 * mark. SetDoll works in layers: grade frame and stars, power, picture, then the worn mark, and
 * last the changes that depend on the doll window's tab and the state of that tab's panel. That
 * state is read through the window's shared Instance during the call and is not watched
 * afterwards, so a cell has to be set again when the tab, the mode or a selection changes.
 * SetDollByTable takes a shorter path with no power and no mark.
 */
#include "ui/dolls/QJBattleUI_ToySlot.h"

#include <cstdio>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "gamedata/QJGameData_Character.h"
#include "ui/dolls/QJBattleUI_ToyEvolution.h"
#include "ui/dolls/QJBattleUI_ToyInventory.h"
#include "ui/dolls/QJBattleUI_ToyView.h"
#include "ui/dolls/QJDollsCommon.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_ToySlot);

namespace {
using View = QJBattleUI_ToyView;
using Tab = QJBattleUI_ToyView::eToyViewTab;

// Matched against DollID(), so it fits every doll of that number, while the materials already
// chosen are matched by ID().
constexpr uint32_t kPowerUpMaterial = 10001;
constexpr uint32_t kKkuriMaterial = 10006;
const engine::Color kPowerColor = engine::Color::FromBytes(128, 163, 245);
const engine::Color kPowerDark = engine::Color::FromBytes(71, 84, 112);
const engine::Color kMarkLight = engine::Color::FromBytes(255, 255, 255);
const engine::Color kMarkDark = engine::Color::FromBytes(31, 31, 31);
const engine::Color kMarkRed = engine::Color::FromBytes(255, 0, 0);
constexpr engine::Color kFaceDark{0.15f, 0.15f, 0.15f, 1.0f};

// The result normally refers into the window's own picture list, so it is valid only as long as
// that list. Without a window the static default asset is given, which keeps the reference valid
// after the return.
const engine::PictureAsset& toyPicture(uint32_t uiFace, uint32_t uiSlot) {
    static const engine::PictureAsset none;
    char name[32];
    QJDollsUI::ToyPictureName(name, uiFace, uiSlot);
    return View::Instance != nullptr ? View::Instance->FindToySpriteByName(name) : none;
}
}  // namespace

void QJBattleUI_ToySlot::Bind(engine::Binder<QJBattleUI_ToySlot>& b) {
    using C = QJBattleUI_ToySlot;
    b.Field("m_GO_AddSlot", &C::m_GO_AddSlot);
    b.Field("m_GO_Equiped", &C::m_GO_Equiped);
    b.Field("m_Image_Frame", &C::m_Image_Frame);
    b.Field("m_Image_Face", &C::m_Image_Face);
    b.Field("m_Image_Stars", &C::m_Image_Stars);
    b.Field("m_Text_PowerUp", &C::m_Text_PowerUp);
    b.Field("m_Image_Equipped", &C::m_Image_Equipped);
}

// The cell holds the doll weakly, so GetDoll() can turn null later while the old picture stays on
// screen until the next call. Grade, power and picture come first because they reset visibility
// and colours, which the mark steps then override.
void QJBattleUI_ToySlot::SetDoll(const DollPtr& doll, bool bShowEquipped) {
    m_doll = doll;
    m_tableData = nullptr;
    // Grade 0 also hides the picture, the stars and the mark, so an empty cell needs nothing more.
    if (doll == nullptr) {
        setVisible_Grade(0);
        setVisible_Power(0);
        return;
    }
    const QJDataTable_Doll::QJDollTableData* row = doll->TableData();
    setVisible_Grade(row != nullptr ? static_cast<int>(row->m_GRADE) : 0);
    setVisible_Power(doll->Power());
    if (row != nullptr) setFace(toyPicture(row->m_FACE_ID, row->m_COSTUME_SLOT_ID));
    // Leaving here skips setMarksByTab too, so a cell drawn without the mark is not dimmed by the
    // sell or material modes either.
    if (!bShowEquipped) {
        setVisible_Equiped_off();
        return;
    }
    const View* view = View::Instance;
    // 0 means nobody wears the doll. Outside the evolve tab the mark tells the wearer: with
    // character 7 on the panel, a doll worn by 7 gets the light mark and one worn by 9 the dark
    // mark. On the evolve tab a worn doll starts out dark whoever wears it.
    if (doll->EquippedCharacter() == 0) {
        setVisible_Equiped_off();
    } else if (view != nullptr && view->CurrentTab() == Tab::Tab_Evolve) {
        setVisible_Equiped_dark();
    } else {
        const QJBattleUI_ToyInventory* inv = view != nullptr ? view->m_ToyInventory.Get() : nullptr;
        const QJBattleUI_CharacterToyContent* panel =
            inv != nullptr ? inv->m_CharacterToyContent.Get() : nullptr;
        const QJGameData_Character* shown = panel != nullptr ? panel->GetCharacterData() : nullptr;
        if (shown != nullptr && shown->GetID() == doll->EquippedCharacter())
            setVisible_Equiped_light();
        else
            setVisible_Equiped_dark();
    }
    setMarksByTab(*doll);
}

// Refines what SetDoll has just drawn. A doll that no rule here applies to keeps its plain colours
// and worn mark.
void QJBattleUI_ToySlot::setMarksByTab(const QJNetwork_GameDataDoll& doll) {
    const View* view = View::Instance;
    if (view == nullptr) return;
    if (view->CurrentTab() == Tab::Tab_Equip) {
        const QJBattleUI_ToyInventory* inv = view->m_ToyInventory.Get();
        if (inv == nullptr || !inv->IsSellSelectMode()) return;
        // Sell mode dims worn dolls and borrows the light mark for the chosen ones. An unworn doll
        // that is not chosen keeps its mark off, as SetDoll left it.
        if (doll.EquippedCharacter() != 0) {
            setFaceColor_dark();
            setVisible_Equiped_dark();
        } else if (inv->IsSelectedForSell(doll.ID())) {
            setVisible_Equiped_light();
        }
        return;
    }
    if (view->CurrentTab() != Tab::Tab_Evolve) return;
    const QJBattleUI_ToyEvolution* evo = view->m_ToyEvolution.Get();
    if (evo == nullptr) return;
    // The branch order is a priority: the host stays light and the material red in whatever mode,
    // and neither is dimmed. The comparison is by address, so panel and cell must refer to the
    // same doll object and not to copies.
    if (evo->DollHost() == &doll) {
        setVisible_Equiped_light();
    } else if (evo->DollMaterial() == &doll) {
        setVisible_Equiped_red();
    } else if (evo->IsPowerUpMode()) {
        // Mark and tint are decided apart. A chosen doll with DollID() 10001 is red at full
        // brightness, an unchosen one stays bright with its worn mark, and a doll of another
        // number is dimmed.
        if (evo->IsPowerUpMaterial(doll.ID())) setVisible_Equiped_red();
        if (doll.DollID() != kPowerUpMaterial) setFaceColor_dark();
    } else if (evo->IsKkuriAutoMode()) {
        if (evo->IsKkuriAutoMaterial(doll.ID())) setVisible_Equiped_red();
        if (doll.DollID() != kKkuriMaterial) setFaceColor_dark();
    } else if (const QJNetwork_GameDataDoll* host = evo->DollHost()) {
        // A negative type is taken as no match with the host. Without a host this branch is not
        // reached, so nothing is dimmed.
        if (host->GetEvolutionTypeBy(&doll) < 0) setFaceColor_dark();
    }
}

// A cell shows either a doll or a row: this drops the doll so that GetDoll() gives null, just as
// SetDoll clears the row. The row is kept as a raw pointer and must outlive its use by the cell.
void QJBattleUI_ToySlot::SetDollByTable(const QJDataTable_Doll::QJDollTableData* td, bool bShowBlack) {
    m_doll.reset();
    m_tableData = td;
    setVisible_Grade(td != nullptr ? static_cast<int>(td->m_GRADE) : 0);
    setVisible_Power(0);
    if (td != nullptr) {
        const engine::PictureAsset& p = toyPicture(td->m_FACE_ID, td->m_COSTUME_SLOT_ID);
        if (bShowBlack)
            setFace_black(p);
        else
            setFace(p);
    }
    setVisible_Equiped_off();
}

void QJBattleUI_ToySlot::SetVisible_AddSlot(bool bEnable) {
    QJDollsUI::SetActive(m_GO_AddSlot.Get(), bEnable);
}

void QJBattleUI_ToySlot::setVisible_Grade(int nStarCount) {
    if (nStarCount < 1) {
        if (engine::Image* f = m_Image_Frame.Get()) f->SetColor(QJDollsUI::CellFrameColor(0));
        if (engine::Image* face = m_Image_Face.Get()) QJDollsUI::SetActive(face->GetObject(), false);
        for (auto& h : m_Image_Stars)
            if (engine::Image* s = h.Get()) QJDollsUI::SetActive(s->GetObject(), false);
        setVisible_Equiped_off();
        return;
    }
    // A grade above the number of star images leaves frame, picture and stars as they were.
    if (static_cast<size_t>(nStarCount) > m_Image_Stars.size()) return;
    setFrameColor(nStarCount);
    if (engine::Image* face = m_Image_Face.Get()) QJDollsUI::SetActive(face->GetObject(), true);
    const View* view = View::Instance;
    for (size_t i = 0; i < m_Image_Stars.size(); ++i) {
        engine::Image* s = m_Image_Stars[i].Get();
        if (s == nullptr) continue;
        QJDollsUI::SetActive(s->GetObject(), true);
        // Grade 3 on a cell with five star images makes indexes 0 to 2 bright and 3 and 4 dark.
        const bool bBright = static_cast<int>(i) < nStarCount;
        if (view != nullptr) s->SetSprite(bBright ? view->m_Spr_BrightStar : view->m_Spr_DarkStar);
        s->SetColor(bBright ? engine::Color::White() : QJDollsUI::kDarkStar);
    }
}

void QJBattleUI_ToySlot::setVisible_Power(uint32_t uiPower) {
    engine::Text* t = m_Text_PowerUp.Get();
    if (t == nullptr) return;
    if (uiPower == 0) {
        QJDollsUI::SetActive(t->GetObject(), false);
        return;
    }
    QJDollsUI::SetActive(t->GetObject(), true);
    char text[16];
    // The longest result, "+4294967295", takes 12 bytes with its terminator, so it fits.
    std::snprintf(text, sizeof text, "+%u", uiPower);
    t->SetText(text);
    // A reused cell may still carry the dark colour from setFaceColor_dark; setFace puts the
    // picture's tint back in the same way.
    t->SetColor(kPowerColor);
}

void QJBattleUI_ToySlot::setFrameColor(int nGrade) {
    if (engine::Image* f = m_Image_Frame.Get())
        f->SetColor(QJDollsUI::CellFrameColor(static_cast<uint32_t>(nGrade)));
}

void QJBattleUI_ToySlot::setFace(const engine::PictureAsset& sprite) {
    if (engine::Image* face = m_Image_Face.Get()) {
        face->SetSprite(sprite);
        face->SetColor(engine::Color::White());
    }
}

void QJBattleUI_ToySlot::setFace_black(const engine::PictureAsset& sprite) {
    if (engine::Image* face = m_Image_Face.Get()) {
        face->SetSprite(sprite);
        face->SetColor(engine::Color::Black());
    }
}

void QJBattleUI_ToySlot::setFaceColor_dark() {
    if (engine::Image* face = m_Image_Face.Get()) face->SetColor(kFaceDark);
    if (engine::Text* t = m_Text_PowerUp.Get()) t->SetColor(kPowerDark);
}

// Without a mark object the request is ignored, so callers need no test. Repeated calls only
// recolour the one mark, so the last caller wins.
void QJBattleUI_ToySlot::setMark(const engine::Color& c) {
    engine::Object* mark = m_GO_Equiped.Get();
    if (mark == nullptr) return;
    QJDollsUI::SetActive(mark, true);
    if (engine::Image* i = m_Image_Equipped.Get()) i->SetColor(c);
}

void QJBattleUI_ToySlot::setVisible_Equiped_off() { QJDollsUI::SetActive(m_GO_Equiped.Get(), false); }
void QJBattleUI_ToySlot::setVisible_Equiped_light() { setMark(kMarkLight); }
void QJBattleUI_ToySlot::setVisible_Equiped_dark() { setMark(kMarkDark); }
void QJBattleUI_ToySlot::setVisible_Equiped_red() { setMark(kMarkRed); }
