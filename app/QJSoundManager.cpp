/*
 * Runs the music as a small state machine: PlayBGM and StopBGM only record what is wanted, Update
 * fades the old track and makes the switch, and doPlayBgm alone starts or stops the channel.
 * Effects skip this and play at once, or wait in a list that LateUpdate empties one at a time. The
 * settings' switches are read at each call, and missing settings count as on.
 */
#include "app/QJSoundManager.h"

#include <algorithm>
#include <cstdio>

#include "app/QJGameConfig.h"
#include "engine/World.h"
#include "engine/audio/Audio.h"

QJSoundManager* QJSoundManager::s_Instance = nullptr;

QJSoundManager& QJSoundManager::Instance() {
    if (s_Instance) return *s_Instance;
    engine::World* world = engine::World::Current();
    // Always some world in the game; the fallback keeps a misordered test from crashing.
    static QJSoundManager orphan;
    if (!world) return orphan;
    return *world->GetOrCreatePersistent<QJSoundManager>("QJSoundManager");
}

std::string QJSoundManager::BgmPath(int nIndex) {
    char buf[32];
    // Pads to two digits: 2 gives "BGM/BGM_02", 12 gives "BGM/BGM_12".
    std::snprintf(buf, sizeof buf, "BGM/BGM_%02d", nIndex);
    return buf;
}

void QJSoundManager::Awake() {
    // The slot is filled before the settings are made below, so an Instance() call during that
    // step finds this object. A second manager leaves the first in place.
    if (!s_Instance) s_Instance = this;
    m_nCurrentBgmIdx = -1;
    m_nNextBgmIdx = -1;
    m_fFadeOutTime = 0.0f;
    m_bStopBgm = false;
    m_listSoundFX.clear();
    // The settings apply the music switch through ChangeBgmConfig when they are made.
    if (!QJGameConfig::Instance) QJGameConfig::GetOrCreate();
}

void QJSoundManager::OnDestroy() {
    if (s_Instance == this) s_Instance = nullptr;
}

void QJSoundManager::setChannelVolume(float volume) {
    engine::Audio::SetMusicVolume(std::clamp(volume, 0.0f, 1.0f));
}

void QJSoundManager::ChangeBgmConfig() {
    const bool on = !QJGameConfig::Instance || QJGameConfig::Instance->IsOnSoundBGM();
    // Also the level that fades start from, so music switched off stays silent through a fade.
    BGM_VOL = on ? 0.5f : 0.0f;
    setChannelVolume(BGM_VOL);
    doPlayBgm();
}

void QJSoundManager::PlayBGM(int nIndex) {
    m_bStopBgm = false;
    if (nIndex == m_nCurrentBgmIdx) {
        setChannelVolume(BGM_VOL);
        m_fFadeOutTime = 0.0f;
        return;
    }
    if (m_nCurrentBgmIdx < 0) {
        m_nNextBgmIdx = nIndex;
        // Nothing is playing, so the fade counts as already done and the next Update starts the
        // track.
        m_fFadeOutTime = 1.0f;
        return;
    }
    const int previousNext = m_nNextBgmIdx;
    m_nNextBgmIdx = nIndex;
    // A switch under way keeps its fade; the newest request wins when it ends.
    if (previousNext < 0) m_fFadeOutTime = 0.0f;
}

void QJSoundManager::StopBGM() {
    if (m_nCurrentBgmIdx < 0) return;
    m_nNextBgmIdx = -1;
    m_bStopBgm = true;
}

void QJSoundManager::Update(float dt) {
    if (!m_bStopBgm && m_nNextBgmIdx < 0) return;
    m_fFadeOutTime += dt;
    if (m_fFadeOutTime < 1.0f) {
        // Falls in a straight line: at volume 0.5 and 0.25 seconds in, it is 0.75 * 0.5 = 0.375.
        setChannelVolume((1.0f - m_fFadeOutTime) * BGM_VOL);
        return;
    }
    m_bStopBgm = false;
    // After a stop the next index is -1, so the current one becomes -1 and doPlayBgm ends in
    // silence.
    m_nCurrentBgmIdx = m_nNextBgmIdx;
    m_nNextBgmIdx = -1;
    m_fFadeOutTime = 0.0f;
    doPlayBgm();
}

void QJSoundManager::doPlayBgm() {
    if (m_bChannelHasClip) {
        engine::Audio::StopMusic(0.0f);
        m_bChannelHasClip = false;
    }
    const bool on = !QJGameConfig::Instance || QJGameConfig::Instance->IsOnSoundBGM();
    // The index is kept while music is off, so ChangeBgmConfig can start the same track again.
    if (!on || m_nCurrentBgmIdx < 0) return;
    setChannelVolume(BGM_VOL);
    engine::Audio::PlayMusic(BgmPath(m_nCurrentBgmIdx), true, 0.0f);
    m_bChannelHasClip = true;
}

void QJSoundManager::PlayFX(const engine::SoundAsset& clip) {
    if (QJGameConfig::Instance && !QJGameConfig::Instance->IsOnSoundFX()) return;
    if (clip.path.empty()) return;
    engine::Audio::PlayEffect(clip.path, 1.0f);
}

void QJSoundManager::ReservePlayFX(const engine::SoundAsset& clip) {
    if (QJGameConfig::Instance && !QJGameConfig::Instance->IsOnSoundFX()) return;
    if (clip.path.empty()) return;
    // An effect already waiting is not added twice, so ten equal requests in one frame play once.
    if (std::find(m_listSoundFX.begin(), m_listSoundFX.end(), clip.path) != m_listSoundFX.end()) return;
    m_listSoundFX.push_back(clip.path);
}

void QJSoundManager::PlayBattleSound(const engine::SoundAsset& clip, float fVolumeScale) {
    if (QJGameConfig::Instance && !QJGameConfig::Instance->IsOnSoundBattleFX()) return;
    if (clip.path.empty()) return;
    engine::Audio::PlayEffect(clip.path, fVolumeScale);
}

void QJSoundManager::LateUpdate(float) {
    if (m_listSoundFX.empty()) return;
    engine::SoundAsset clip;
    clip.path = m_listSoundFX.front();
    // Removed before playing, so an entry leaves the list even if PlayFX finds effects switched
    // off.
    m_listSoundFX.erase(m_listSoundFX.begin());
    PlayFX(clip);
}
