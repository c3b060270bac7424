#include "network/QJNetwork_GameDataEquip.h"

QJNetwork_GameDataEquip* QJNetwork_GameDataEquip::Instance = nullptr;

QJNetwork_GameDataEquip::QJNetwork_GameDataEquip() { Instance = this; }

QJNetwork_GameDataEquip::~QJNetwork_GameDataEquip() {
    if (Instance == this) Instance = nullptr;
}

QJNetwork_GameDataEquip::stParallelStatData QJNetwork_GameDataEquip::GetParallelStats(
    uint32_t uiCharacterID) const {
    // No character owns a slot list until the equipment reply fills the slots.
    (void)uiCharacterID;
    return {};
}
