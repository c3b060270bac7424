#pragma once
// The shell's and the menus' answers the units need beyond the battles' seams (the effects
// setting, the tutorial's no-damage flag, the doll pictures), which sit above the battle library.
// Neutral until the shell installs its own: rich effects on, hits change HP, no doll picture.

#include <string_view>

#include "engine/AssetRef.h"

class QJBattleUnitHooks {
public:
    virtual ~QJBattleUnitHooks() = default;

    // QJGameConfig::IsEffectHigh: damage texts and smoke puffs.
    virtual bool IsEffectHigh() { return true; }
    // A tutorial director exists and says hits change no HP.
    virtual bool IsTutorialNoDamage() { return false; }
    // QJBattleMenuUI::FindToySpriteByName (the doll projectile's picture).
    virtual engine::PictureAsset FindToySpriteByName(std::string_view name) {
        (void)name;
        return {};
    }

    static QJBattleUnitHooks& Get();
    // Null restores the neutral answers.
    static void Install(QJBattleUnitHooks* pHooks);
};
