#pragma once
// The record of one pet: name, model, portrait and radius, with fixed harmless stats. What a pet
// does for the player comes from the server-held pet levels, not from here.

#include <cstdint>
#include <string>

#include "gamedata/QJGameData_Character.h"
#include "tables/QJDataTable_Pet.h"

class QJGameData_CharacterPet : public QJGameData_Character {
public:
    void InitializeCharacter(uint32_t uiID, uint64_t ulLevel) override;
    std::string GetCharacterName() const override;
    std::string GetCharacterPrefabName() const override;
    std::string GetProjectilePrefabName() const override { return {}; }
    uint32_t GetID() const override;
    uint32_t GetFaceID() const override;
    std::string GetCharacterID() const override;
    bool IsNoDamage() const override { return true; }
    const QJDataTable_Pet::QJPetTableData* GetDataTable() const { return m_PetTableData; }

protected:
    void setAttackStat_Level() override;

private:
    const QJDataTable_Pet::QJPetTableData* m_PetTableData = nullptr;
};
