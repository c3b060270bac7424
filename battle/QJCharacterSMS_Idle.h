#pragma once
// Body state: stands (or runs on the spot while the dungeon scrolls in one-punch mode).

#include "battle/QJCharacterSMS.h"

class QJCharacterSMS_Idle : public QJCharacterSMS {
public:
    void OnBegin(const std::string& prev) override;
    bool GetBoolValue(std::string_view name) override;
};
