#pragma once
// Mirror of the server-held doll equipment. So far it holds what the fighter records read: the
// story-mode multipliers of the worn dolls and the collection, and the side-mode doll stats.
// The multipliers are neutral (1) until the first equipment reply sets them, so a failed or
// refused equipment request leaves every fighter's damage as it would be without dolls.

#include <cstdint>

class QJNetwork_GameDataEquip {
public:
    // Side-mode stats summed over a character's worn dolls (32-bit unsigned sums).
    struct stParallelStatData {
        uint32_t uiHp = 0;
        uint32_t uiAtk = 0;
        uint32_t uiDef = 0;
        uint32_t uiHPSteal = 0;
        uint32_t uiHPRegen = 0;
        uint32_t uiLevel = 0;
    };

    // The newest instance; cleared by ClearInstance (and by the destructor of that instance).
    static QJNetwork_GameDataEquip* Instance;

    QJNetwork_GameDataEquip();
    ~QJNetwork_GameDataEquip();
    QJNetwork_GameDataEquip(const QJNetwork_GameDataEquip&) = delete;
    QJNetwork_GameDataEquip& operator=(const QJNetwork_GameDataEquip&) = delete;
    static void ClearInstance() { Instance = nullptr; }

    // Sums of the side-mode stats of the dolls worn by that character; all 0 without slots.
    stParallelStatData GetParallelStats(uint32_t uiCharacterID) const;

    double StoryATK() const { return m_dStoryATK; }
    double StoryCD() const { return m_dStoryCD; }
    double StoryOrb() const { return m_dStoryOrb; }
    double StoryGold() const { return m_dStoryGold; }
    double StoryPigtail() const { return m_dStoryPigtail; }
    double StoryCollectionATK() const { return m_dStoryCollectionATK; }
    void SetStoryATK(double d) { m_dStoryATK = d; }
    void SetStoryCD(double d) { m_dStoryCD = d; }
    void SetStoryOrb(double d) { m_dStoryOrb = d; }
    void SetStoryGold(double d) { m_dStoryGold = d; }
    void SetStoryPigtail(double d) { m_dStoryPigtail = d; }
    void SetStoryCollectionATK(double d) { m_dStoryCollectionATK = d; }

    uint32_t GetMaxCollectionStage() const { return m_uiMaxCollectionStage; }

private:
    uint32_t m_uiMaxCollectionStage = 11;
    double m_dStoryATK = 1.0;
    double m_dStoryCD = 1.0;
    double m_dStoryOrb = 1.0;
    double m_dStoryGold = 1.0;
    double m_dStoryPigtail = 1.0;
    double m_dStoryCollectionATK = 1.0;
};
