#pragma once
// All sound: one looping music track chosen by number with a 1-second fade-out whenever it changes
// or stops, and short effects, at once or reserved so that at most one reserved effect starts per
// frame. Every sound obeys the three switches of the settings. Lives on its own kept object.

#include <string>
#include <vector>

#include "engine/AssetRef.h"
#include "engine/Component.h"
#include "engine/Fields.h"

class QJSoundManager : public engine::Component {
public:
    // Made on first use, on an object that survives scene loads.
    static QJSoundManager& Instance();
    static QJSoundManager* Existing() { return s_Instance; }

    void PlayBGM(int nIndex);
    void StopBGM();
    void ChangeBgmConfig();
    void PlayFX(const engine::SoundAsset& clip);
    void ReservePlayFX(const engine::SoundAsset& clip);
    void PlayBattleSound(const engine::SoundAsset& clip, float fVolumeScale);

    int CurrentBgmIndex() const { return m_nCurrentBgmIdx; }
    int NextBgmIndex() const { return m_nNextBgmIdx; }
    float BgmVolume() const { return BGM_VOL; }
    // The music path of a track number ("BGM/BGM_02").
    static std::string BgmPath(int nIndex);

    void Awake() override;
    void OnDestroy() override;
    void Update(float dt) override;
    void LateUpdate(float dt) override;

    static void Bind(engine::Binder<QJSoundManager>&) {}

private:
    void doPlayBgm();
    void setChannelVolume(float volume);

    static QJSoundManager* s_Instance;
    float BGM_VOL = 1.0f;
    int m_nCurrentBgmIdx = -1;
    int m_nNextBgmIdx = -1;
    float m_fFadeOutTime = 0.0f;
    bool m_bStopBgm = false;
    bool m_bChannelHasClip = false;
    std::vector<std::string> m_listSoundFX;
};
