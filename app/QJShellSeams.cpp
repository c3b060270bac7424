#include "app/QJPictureDownload.h"
#include "app/QJShellMenuHooks.h"
#include "app/QJShellNetwork.h"
#include "framework/ZBUpwardSlot.h"

ZB_DEFINE_UPWARD_SLOT(QJShellNetwork)
ZB_DEFINE_UPWARD_SLOT(QJShellMenuHooks)

void QJShellNetwork::GetPicture(const std::string& url, size_t maxBytes, PictureDelegate done) {
    QJPictureDownload::GetOrCreate().Get(url, maxBytes, std::move(done));
}
