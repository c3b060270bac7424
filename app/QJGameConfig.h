#pragma once
// The player's device-local choices (account type, sound, effects, energy saving, screen saver,
// speech balloons, the side-mode party panel, the pop-up notices hidden for today), kept in the
// enciphered settings file "config.cfg"; an old plain "config.dat" is taken over once.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ZBDateTime.h"
#include "network/QJLoginType.h"

class QJGameConfig {
public:
    static constexpr const char* kFileName = "config.cfg";
    static constexpr const char* kOldFileName = "config.dat";
    static constexpr const char kHeader[8] = {'H', 'W', 'L', 'C', 'F', 'G', 'F', '\0'};

    static QJGameConfig* Instance;
    // Made by whoever first needs the settings; reads the file.
    static QJGameConfig& GetOrCreate();
    // Tests start from nothing.
    static void DestroyInstance();

    void InitializeGameConfig();
    void SaveConfig();
    void SetTargetFrameRate();
    void ChangeLoginType(eLoginType type);
    bool IsLoginTypeGameCenter() const;
    void ToggleSoundBGM();
    void ToggleSoundFX();
    void ToggleSoundBattleFX();
    void ToggleEffectHigh();
    void ToggleEnergySave();
    void ToggleScreenSave();
    void ToggleShowLines();
    void ToggleShowParallelPartyUI();
    void SetIntroPlayed();
    bool CanShowPopupnotice(int64_t lID);
    void AddPopupnoticeNoMoreToday(int64_t lID);
    void ClearPopupnoticeNoMoreToday();

    eLoginType LoginType() const { return m_LoginType; }
    bool IsOnSoundBGM() const { return m_bSoundBGM; }
    bool IsOnSoundFX() const { return m_bSoundFX; }
    bool IsOnSoundBattleFX() const { return m_bSoundBattleFX; }
    bool IsEffectHigh() const { return m_bEffectHigh; }
    bool IsEnergySave() const { return m_bEnergySave; }
    bool IsScreenSave() const { return m_bScreenSave; }
    bool IsOnShowLines() const { return m_bShowLines; }
    bool IsShowParallelPartyUI() const { return m_bShowParallelPartyUI; }
    bool IntroPlayed() const { return m_bIntroPlayed; }
    const std::vector<int64_t>& PopupnoticeNoMoreToday() const { return m_listPopupnoticeNoMoreToday; }
    bool IsChanged() const { return m_bChanged; }

    static const char* LoginTypeName(eLoginType type);
    // The XML the file carries (no declaration), in the fixed attribute order.
    std::string BuildXml() const;
    // The frame rate the settings ask for; the engine's target is set from it.
    int TargetFrameRate() const;

private:
    void loadConfig();
    void loadConfig_old();
    void loadConfigData(std::string_view xml);
    bool isToday(const ZBDateTime& date) const;

    eLoginType m_LoginType = eLoginType::None;
    bool m_bSoundBGM = true;
    bool m_bSoundFX = true;
    bool m_bSoundBattleFX = true;
    bool m_bEffectHigh = true;
    bool m_bEnergySave = false;
    bool m_bScreenSave = true;
    bool m_bShowLines = true;
    bool m_bShowParallelPartyUI = true;
    bool m_bIntroPlayed = false;
    std::vector<int64_t> m_listPopupnoticeNoMoreToday;
    ZBDateTime m_dtPopupnoticeNoMoreToday;
    bool m_bChanged = false;
};
