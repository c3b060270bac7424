#pragma once
// The shell's answers to what the framework asks of it: the back-key stack, the tutorial's hold
// on cutscenes, the common message boxes, sound and the end of a standalone cutscene; over the
// tables' answers (texts and event rows).

#include "tables/QJTablesFrameworkHooks.h"

class QJShellFrameworkHooks : public QJTablesFrameworkHooks {
public:
    void AddBackButton(ZBButton* button) override;
    void RemoveBackButton(ZBButton* button) override;
    bool TutorialExists() override;
    bool DoesHWLEventNeedToWait() override;
    void OnEventTuto(int step) override;
    bool CommonUIExists() override;
    void CancelAllMessageBox() override;
    void PlayFX(const engine::SoundAsset& clip) override;
    void StopBGM() override;
    bool GameMainExists() override;
    void GameMainEndStandaloneEvent() override;
    bool TitleExists() override;
    void TitleEndStandaloneEvent() override;
};
