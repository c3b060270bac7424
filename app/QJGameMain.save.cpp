// The top controller's saving, pause and resume, restart, exit and client-log forwarding.
#include <openssl/evp.h>

#include <cstdio>

#include "app/QJCommonUI.h"
#include "app/QJGameConfig.h"
#include "app/QJGameMain.h"
#include "app/QJShellBattle.h"
#include "app/QJShellMenuHooks.h"
#include "app/QJSoundManager.h"
#include "app/QJTutorialManager.h"
#include "app/QJUI_MessageBox.h"
#include "engine/World.h"
#include "network/QJNetwork.h"
#include "tables/QJDataTableManager.h"

namespace {
std::string nowText(const ZBDateTime& t) { return t.ToString(); }

std::string text(const char* key) {
    QJDataTableManager* t = QJDataTableManager::Instance();
    return t ? t->GetText(key) : std::string(key);
}
}  // namespace

void QJGameMain::SaveData(bool bCheckSavePacketInterval, bool bShowWaitServer, bool bShowRetryMessage,
                          bool bForceSave, CompleteDelegate delegateOnComplete) {
    QJShellBattle& battle = QJShellBattle::Get();
    m_lastSaveTime = ZBDateTime::UtcNow();
    engine::Log::Info("SaveData() : sc = " + std::to_string(ServerSaveCount() + 1) + ", time " +
                      nowText(m_lastSaveTime));
    if (!battle.HaveGameData()) {
        if (delegateOnComplete) delegateOnComplete(false);
        return;
    }
    battle.AddPlayTime();
    // Offline there is no key to encipher the file with, and no one to upload it to; the next
    // automatic save is a whole interval away (else it would run again every frame).
    if (PlaysOffline()) {
        m_fNextAutSaveTime = AUTOSAVE_INTERVAL;
        if (delegateOnComplete) delegateOnComplete(false);
        return;
    }
    battle.SaveGameDataNew();
    if (!IsLoggedIn()) return;
    // While a time slip is being confirmed the state on hand is the one before the slip: the
    // server must not get it.
    if (m_bWaitSavePacket) {
        if (delegateOnComplete) delegateOnComplete(false);
        return;
    }
    const ZBDateTime now = ZBDateTime::UtcNow();
    if (bCheckSavePacketInterval && (now - m_lastSavePacketSendTime).TotalSeconds() < 10.0) {
        if (delegateOnComplete) delegateOnComplete(false);
        return;
    }
    m_delegateOnSaveComplete = std::move(delegateOnComplete);
    // Set before queueing: a request that fails at once sets the 10-second retry itself.
    m_fNextAutSaveTime = AUTOSAVE_INTERVAL;
    m_lastSavePacketSendTime = now;
    auto cb = [this](bool ok) { onSaveCompleted(ok); };
    QJNetwork& net = QJNetwork::Instance();
    if (bShowWaitServer) {
        net.AddSendPacket_savegame_ShowWait(cb, bShowRetryMessage, bForceSave);
    } else {
        net.ImmediatelyAddSendPacket_savegame(cb, bShowRetryMessage, bForceSave);
    }
}

void QJGameMain::onSaveCompleted(bool bSuccess) {
    if (bSuccess) {
        // The acknowledged request has advanced the server's count itself.
        engine::Log::Info("onSaveCompleted success : sc = " + std::to_string(ServerSaveCount()));
    } else {
        engine::Log::Warning("onSaveCompleted failed : sc = " + std::to_string(ServerSaveCount() + 1));
        m_fNextAutSaveTime = AUTOSAVE_INTERVAL_failed;
    }
    CompleteDelegate cb = std::move(m_delegateOnSaveComplete);
    m_delegateOnSaveComplete = nullptr;
    if (cb) cb(bSuccess);
}

void QJGameMain::SaveData_EpisodeMoveStart(BasicDelegate start) {
    // Not logged in, nothing is uploaded and no answer would come: the start goes on at once.
    if (!IsLoggedIn() || !QJShellBattle::Get().HaveGameData()) {
        SaveData_onlyfile();
        if (start) start();
        return;
    }
    SaveData(false, true, true, true, [this, start](bool ok) {
        if (ok) {
            if (start) start();
            return;
        }
        // A failed save asks again instead of leaving the game.
        if (QJCommonUI* c = QJCommonUI::Instance) {
            c->ShowMessageBox_NetworkRetryCancel([this, start] { SaveData_EpisodeMoveStart(start); },
                                                 [start] {
                                                     if (start) start();
                                                 });
        } else if (start) {
            start();
        }
    });
}

void QJGameMain::SaveData_onlyfile() {
    m_lastSaveTime = ZBDateTime::UtcNow();
    engine::Log::Info("SaveData_onlyfile() : sc = " + std::to_string(ServerSaveCount() + 1) + ", time " +
                      nowText(m_lastSaveTime));
    QJShellBattle& battle = QJShellBattle::Get();
    if (!battle.HaveGameData()) return;
    battle.AddPlayTime();
    if (!PlaysOffline()) battle.SaveGameDataNew();
}

void QJGameMain::WaitSavePacket() {
    m_bWaitSavePacket = true;
    m_fNextAutSaveTime = AUTOSAVE_INTERVAL;
}

void QJGameMain::FinishWaitSavePacket() {
    m_bWaitSavePacket = false;
    m_fNextAutSaveTime = AUTOSAVE_INTERVAL;
}

void QJGameMain::OnApplicationPause(bool paused) {
    if (Instance != this || m_GameMode != eGameMode::Battle) return;
    QJShellBattle& battle = QJShellBattle::Get();
    if (paused) {
        battle.AddPlayTime();
        m_bCheckSaveTime = false;
        if (!battle.HaveGameData() || m_bWaitSavePacket) return;
        m_bCheckSaveTime = true;
        if (battle.IsBattleMainActive()) {
            SaveData(true, false, false, false, nullptr);
        } else {
            SaveData_onlyfile();
        }
        if (QJGameConfig::Instance) QJGameConfig::Instance->SaveConfig();
        return;
    }
    battle.StartPlayTime();
    if (!m_bCheckSaveTime) return;
    m_bCheckSaveTime = false;
    if ((ZBDateTime::UtcNow() - m_lastSaveTime).TotalSeconds() >= 300.0) {
        RestartGame(0);
    } else {
        battle.CheckTimeSpan(m_lastSaveTime.Ticks());
    }
}

void QJGameMain::OnApplicationQuit() {
    if (Instance != this || m_GameMode != eGameMode::Battle) return;
    SaveData(false, false, false, false, nullptr);
    if (QJGameConfig::Instance) QJGameConfig::Instance->SaveConfig();
}

bool QJGameMain::OnWindowClose() {
    if (m_GameMode == eGameMode::Exit) return true;  // already on its way out
    if (m_GameMode != eGameMode::Battle) {
        ForceQuit();
        return true;
    }
    // Nobody is left to answer a retry box: a failed upload ends after the silent resends.
    m_bExitWithoutRetryBox = true;
    ExitGameByUser();
    return true;
}

void QJGameMain::RestartGame(int nError) {
    QJShellBattle& battle = QJShellBattle::Get();
    // The side modes end first: their lobby and battles would otherwise stay over the title.
    if (m_GameMode == eGameMode::ParallelVuzezuzo) {
        QJShellMenuHooks::Get().EndParallelVuzezuzoMode();
        battle.ClearObjectPool();
        if (QJTutorialManager* t = QJTutorialManager::Instance) t->ResumeTutorial();
    }
    m_nRestartError = nError;
    ++m_nRestartGeneration;
    m_bWasBattleModeBeforeRestart = m_GameMode == eGameMode::Battle;
    m_bWaitSavePacket = false;
    m_GameMode = eGameMode::Restart;
    if (QJCommonUI* c = QJCommonUI::Instance) c->FadeOut_All_now(engine::Color(0, 0, 0, 1));
    if (QJShellMenuHooks::Get().HaveParallelCommonUI()) QJShellMenuHooks::Get().ResetNotice();
    onRestartFadeOutComplete();
}

void QJGameMain::onRestartFadeOutComplete() {
    QJShellBattle& battle = QJShellBattle::Get();
    const int code = m_nRestartError;
    const bool haveState = battle.HaveGameData();
    QJSoundManager::Instance().StopBGM();
    if (code == 0) {
        QJNetwork::Instance().BackupPacketQueue();
        if (haveState) battle.DoResetGame_step1(false, true);
        onRestartMsgComplete();
        return;
    }
    if (haveState) battle.DoResetGame_step1(m_bWasBattleModeBeforeRestart, false);
    QJCommonUI* c = QJCommonUI::Instance;
    if (code == 10) {
        QJNetwork::Instance().ShowMessage_DifferentClientVersion();
    } else if (code == 1000 || code == 5) {
        if (c) {
            c->ShowMessageBox_Network_GameServerError_Restart(code, [this] { onRestartMsgComplete(); });
        } else {
            onRestartMsgComplete();
        }
    } else {
        if (c) {
            c->ShowMessageBox_Network_GameServerError(code, [this] { ForceQuit(); });
        } else {
            ForceQuit();
        }
    }
}

void QJGameMain::onRestartMsgComplete() {
    // Before the main screen first started there is nothing to restart into: back to the title,
    // which logs in afresh.
    if (!m_bBattleStartedOnce) {
        GoBackToTitle();
        return;
    }
    m_nChainGeneration = m_nRestartGeneration;
    QJNetwork::Instance().AddSendPacket_login([this](int e) { onLoginComplete(e); });
}

void QJGameMain::GoBackToTitle() {
    // Deferred: the click that asks for it may come from an object of this scene.
    if (engine::World* w = GetWorld()) w->LoadSceneAsync(kTitleScene);
}

void QJGameMain::ShowExitGameMessageBox() {
    QJCommonUI* c = QJCommonUI::Instance;
    if (!c || !c->m_MessageBoxUI) return;
    c->m_MessageBoxUI->ShowMessageBox2(
        text("EXITGAME"), text("EXITGAME_TEXT"), text("Quit"), text("Cancel"), [this] { ExitGameByUser(); },
        nullptr);
}

void QJGameMain::ExitGameByUser() {
    if (m_GameMode != eGameMode::Battle) return ForceQuit();
    m_GameMode = eGameMode::Exit;
    if (QJCommonUI* c = QJCommonUI::Instance) {
        c->FadeOut_All(engine::Color(0, 0, 0, 1), 0.5f, [this] { onExitFadeOutComplete(); });
    } else {
        onExitFadeOutComplete();
    }
    QJSoundManager::Instance().StopBGM();
    if (QJShellMenuHooks::Get().HaveParallelCommonUI()) QJShellMenuHooks::Get().ResetNotice();
}

void QJGameMain::onExitFadeOutComplete() {
    QJShellBattle& battle = QJShellBattle::Get();
    m_lastSaveTime = ZBDateTime::UtcNow();
    engine::Log::Info("SaveData() : sc = " + std::to_string(ServerSaveCount() + 1) + ", time " +
                      nowText(m_lastSaveTime));
    if (battle.HaveGameData()) {
        battle.AddPlayTime();
        battle.SaveGameDataNew();
        if (IsLoggedIn()) return exitGameSendSavePacket();
    }
    ForceQuit();
}

void QJGameMain::exitGameSendSavePacket() {
    QJNetwork::Instance().AddSendPacket_savegame_ShowWait([this](bool ok) { onSaveExitGameCompleted(ok); },
                                                          !m_bExitWithoutRetryBox, false);
    m_lastSavePacketSendTime = ZBDateTime::UtcNow();
}

void QJGameMain::onSaveExitGameCompleted(bool bSuccess) {
    if (!bSuccess)
        engine::Log::Warning("onSaveCompleted failed : sc = " + std::to_string(ServerSaveCount() + 1));
    ForceQuit();
}

void QJGameMain::qjHandleLog(const std::string& strMsg, const std::string& strStackTrace,
                             engine::LogType logType) {
    const int count = ++m_dictHandeLog[strMsg];
    if (count > 10 && count % 100 != 0) return;
    const std::string line = std::to_string(count) + ", " + engine::Log::TypeName(logType) + " : " + strMsg +
                             ", stackTrace : " + strStackTrace;
    // Only a logged-in client has a session to send it with.
    if (IsLoggedIn()) QJNetwork::Instance().AddSendPacket_clientlog(line);
}

std::string QJGameMain::Md5Sum(const std::string& strToEncrypt) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(strToEncrypt.data(), strToEncrypt.size(), digest, &len, EVP_md5(), nullptr);
    std::string out;
    char buf[3];
    for (unsigned int i = 0; i < len; ++i) {
        std::snprintf(buf, sizeof buf, "%02x", digest[i]);
        out += buf;
    }
    return out;
}
