#pragma once
// What the doll screens share: the mirrors they read, the grade colours, the doll picture names and
// the one way every doll request's reply is read and its failure shown.

#include <cstdint>

#include "engine/AssetRef.h"
#include "engine/render/Color.h"
#include "network/QJNetwork_Reply.h"

namespace engine {
class Object;
}
class QJNetwork_GameData;
class QJNetwork_GameDataEquip;

namespace QJDollsUI {

void SetActive(engine::Object* o, bool bActive);

// Null before the network object exists.
QJNetwork_GameData* Net();
QJNetwork_GameDataEquip* Equip();
uint64_t Gem();

// The frame of a doll cell by grade (grey for an empty cell or an unknown grade).
engine::Color CellFrameColor(uint32_t uiGrade);
// The frame of the balloon and of the evolve panel's slots: grade 1 and unknown grades are green.
engine::Color BalloonFrameColor(uint32_t uiGrade);
engine::Color EvolveFrameColor(uint32_t uiGrade);
inline constexpr engine::Color kEmptySlotGrey{165 / 255.0f, 165 / 255.0f, 165 / 255.0f, 1.0f};
inline constexpr engine::Color kDarkStar{50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1.0f};

// A fighter's portrait: the bottom menu's, else the battle screen's way to it.
const engine::PictureAsset& FaceSprite(uint32_t uiFaceID, uint32_t uiCostumeSlot);

// "toys_FFFF_SS" without allocating (the buffer is the caller's).
void ToyPictureName(char (&buf)[32], uint32_t uiFaceID, uint32_t uiCostumeSlot);

// The common reading of a doll reply: a dictionary on success, its "failcode" (0 when absent)
// and its "result". True only for a true "result".
struct cReply {
    const QJNetwork_Reply::Dict* pDict = nullptr;
    int64_t nFailCode = 0;
    bool bResult = false;
};
cReply ReadReply(bool bSuccess, const QJNetwork_Reply::Dict* pDict);
// Applies "totalGem" when the reply holds it.
void ApplyTotalGem(const QJNetwork_Reply::Dict* pDict);
// The doll failure notice with the code.
void ShowPacketFail(int64_t nFailCode);

}  // namespace QJDollsUI
