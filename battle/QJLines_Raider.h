#pragma once
// The raiders' balloon on the dungeon strip, with the forced line after a boss time-out.

#include <cstdint>
#include <vector>

#include "battle/QJLines_Base.h"

class QJLines_Raider : public QJLines_Base {
public:
    enum class eLinesType : int {
        Stage = 0,
        Stage_1 = 1,
        Stage_2 = 2,
        StageBoss = 3,
        TimeSlip = 4,
        LevelUp = 5,
        Costume = 6,
        Max = 7
    };

    void MakeForceLine_BossTimeOver_Raider();

protected:
    bool makeNewLine() override;

private:
    QJCharacter* choiceRaider();

    std::vector<float> m_aLinesTypeRatio = std::vector<float>(7, -1.0f);
    std::vector<QJCharacter*> m_listEligible;  // scratch of the speaker draw
    uint32_t m_uiPrevRaider = 0;
};
