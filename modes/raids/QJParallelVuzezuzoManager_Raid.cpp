// The side-mode manager's raid steps: starting and ending the raid show behind the lobby's fades.

#include "app/QJSoundManager.h"
#include "engine/Object.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "modes/raids/QJWorldRaid_GameMain.h"
#include "modes/stages/QJParallelVuzezuzoManager.h"
#include "modes/stages/QJParallelVuzezuzoUI_Common.h"

namespace {

using Manager = QJParallelVuzezuzoManager;
using Mode = Manager::eParallelVuzezuzoMode;
using Lobby = QJParallelVuzezuzoUI_Common;

constexpr float kFadeSeconds = 0.5f;
const engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

// Plays nothing when no sound manager exists.
void playMusic(int nTrack) {
    if (QJSoundManager* s = QJSoundManager::Existing()) s->PlayBGM(nTrack);
}

}  // namespace

// Starts from the stage list and nowhere else. The mode becomes Fade at once, so a second tap
// during the half second fails the test above the fade.
void Manager::OnRaidGameStart() {
    Lobby* lobby = m_UI_Common.Get();
    if (lobby == nullptr || m_eCurrentMode != Mode::StageList) return;
    MakeRaidPlayerGD();
    m_eCurrentMode = Mode::Fade;
    lobby->FadeOut(kBlack, kFadeSeconds, [this] {
        // The lobby is fetched again because the callback runs after the fade, when the earlier
        // pointer may be stale.
        Lobby* l = m_UI_Common.Get();
        if (l == nullptr) return;
        // The mode is settled before CheckGameMode and the show, which run after it under black;
        // the fade-in comes last.
        m_eCurrentMode =
            l->GetCurrentPddMode() == Lobby::ePDD_Mode::RaidBig ? Mode::PlayRaidBig : Mode::PlayRaidSmall;
        l->CheckGameMode();
        l->OnGameStart();
        startRaidShow();
        l->FadeIn(kBlack, kFadeSeconds, nullptr);
        playMusic(3);
    });
    // Called now as well, so the lobby reacts to Fade without waiting for the callback.
    lobby->CheckGameMode();
}

void Manager::OnRaidGameEnd() {
    Lobby* lobby = m_UI_Common.Get();
    if (lobby == nullptr) return;
    if (m_eCurrentMode != Mode::PlayRaidBig && m_eCurrentMode != Mode::PlayRaidSmall) return;
    // The lobby's fade keeps one completion: a tap and the countdown during it end the show once.
    lobby->FadeOut(kBlack, kFadeSeconds, [this] {
        Lobby* l = m_UI_Common.Get();
        // The mode stays a raid mode until this callback, so it is tested again; once it is
        // StageList, a repeated completion returns here.
        if (l == nullptr || (m_eCurrentMode != Mode::PlayRaidBig && m_eCurrentMode != Mode::PlayRaidSmall))
            return;
        m_listPlayer.clear();
        // Set before the lobby's refresh calls, so they run with the list as current mode.
        m_eCurrentMode = Mode::StageList;
        l->OnGameEnd();
        endRaidShow();
        l->SetCrystalValues();
        l->setRecord();
        l->SetRaidTokenValue();
        l->CheckGameMode();
        l->FadeIn(kBlack, kFadeSeconds, nullptr);
        playMusic(2);
    });
}

void Manager::initializeRaidShow() {
    if (QJWorldRaid_GameMain* show = QJWorldRaid_GameMain::Instance) show->Initialize();
}

namespace {

// The lobby's backdrop would hide the show's world: it steps aside while the show runs.
void showBackdrop(Lobby* lobby, bool bShow) {
    if (lobby == nullptr) return;
    // Disabling the image component alone leaves the lobby object and its other parts active.
    if (engine::Image* backdrop = lobby->GetObject()->GetComponent<engine::Image>())
        backdrop->SetEnabled(bShow);
}

}  // namespace

void Manager::startRaidShow() {
    showBackdrop(m_UI_Common.Get(), false);
    if (QJWorldRaid_GameMain* show = QJWorldRaid_GameMain::Instance) show->StartBattle();
}

void Manager::endRaidShow() {
    // Reverse order of the start: the show ends before the backdrop covers its world again.
    if (QJWorldRaid_GameMain* show = QJWorldRaid_GameMain::Instance) show->EndBattle();
    showBackdrop(m_UI_Common.Get(), true);
}
