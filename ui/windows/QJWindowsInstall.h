#pragma once
// The windows' answer to the menus' one upward call (QJMenuWindows): a window the scene holds
// opens; one not built yet is logged as before. The composition root installs it.

#include "ui/menu/QJMenuWindows.h"

class QJWindowsAnswers : public QJMenuWindows {
public:
    void Open(eWindow window) override;
    void EndPanelWindows() override;
    void TrophyStart() override;
    bool TrophyShowing() override;
    void TrophyRefresh() override;
    void TrophyCheckNew() override;
    bool MuseumCheckNew() override;
    void StoryListRedraw() override;
    void SealListRedraw() override;
};
