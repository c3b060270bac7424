/*
 * Turns a claim reply into one answer, whether the record is now paid, and shows the player the
 * matching notices on the way. The flag and error code decide the result, and the totals are
 * applied last, whatever the claim's outcome.
 */
#include "ui/windows/QJWindowsClaim.h"

#include <string>

#include "app/QJCommonUI.h"
#include "engine/Log.h"
#include "framework/ZBStringFormat.h"
#include "ui/menu/QJMenuText.h"
#include "ui/menu/QJMenuTotals.h"

bool QJWindowsClaim::ReadReply(const QJNetwork_Reply::Dict* pDict, int64_t nPaidCode, const char* szLog) {
    if (pDict == nullptr || !pDict->is_object()) {
        engine::Log::Error(std::string(szLog) + " : the reply is not a dictionary");
        return false;
    }
    const QJNetwork_Reply::Dict& d = *pDict;
    bool bRewarded = false;
    bool bSuccess = false;
    // DictBool's result says the flag was found and bSuccess holds its value, so "success": false
    // still enters this branch.
    if (QJMenuTotals::DictBool(d, "success", bSuccess)) {
        int64_t code = 0;
        if (bSuccess) {
            bRewarded = true;
        } else if (QJMenuTotals::DictInt(d, "errcode", code)) {
            engine::Log::Info(std::string(szLog) + " failed. errcode = " + std::to_string(code));
            // With "success": false and errcode equal to nPaidCode the result is true; with
            // another errcode it stays false and the player gets no failure notice.
            if (code == nPaidCode) {
                if (QJCommonUI* common = QJCommonUI::Instance)
                    common->ShowMessageBox_Notify(QJMenuText::Get("GETGEM_TITLE"),
                                                  QJMenuText::Get("ALREADY_REWARDED"));
                bRewarded = true;
            }
        }
        int64_t added = 0;
        QJCommonUI* common = QJCommonUI::Instance;
        // Does not depend on bSuccess: a refused claim that carries addedGem shows the amount too.
        if (common != nullptr && QJMenuTotals::DictInt(d, "addedGem", added))
            common->ShowMessageBox_Notify(QJMenuText::Get("GETGEM_TITLE"),
                                          ZBStringFormat::Format(QJMenuText::Get("GETGEM_MSG"), added));
    } else {
        engine::Log::Error(std::string(szLog) + " : the reply has no \"success\" flag");
    }
    // Skipped only by the early return above, where there is no dictionary to read.
    QJMenuTotals::ApplyTotals(d);
    return bRewarded;
}
