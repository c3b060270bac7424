#pragma once
// The defenders' balloon on the castle strip (the pig king speaks during a pig show).

#include <cstdint>
#include <vector>

#include "battle/QJLines_Base.h"

class QJLines_Defender : public QJLines_Base {
public:
    enum class eLinesType : int { Castle = 0, LevelUp = 1, Building = 2, TimeSlip = 3, Costume = 4, Max = 5 };

protected:
    bool makeNewLine() override;

private:
    QJCharacter* choiceDefender();

    std::vector<float> m_aLinesTypeRatio = std::vector<float>(5, -1.0f);
    std::vector<QJCharacter*> m_listEligible;  // scratch of the speaker draw
    uint32_t m_uiPrevDefender = 0;
};
