/*
 * Saves a photo as a PNG in the gallery folder and passes photos on to the friend circle as a
 * notification. A save turns the system clock into a tick count for the file name, writes the
 * file, and tells the player only after the write succeeded. Sharing needs no save first: it hands
 * over the texture, not a file.
 */
#include "features/circle/TakePhotoProxy.h"

#include <chrono>
#include <string>

#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "host/capture/Capture.h"
#include "host/capture/Pictures.h"
#include "host/log/UserLines.h"
#include "host/mvc/FacadeLookup.h"
#include "ui/tips/PopTips.h"

namespace {
// Ticks at 1970-01-01: 719,162 days of 864,000,000,000 ticks.
constexpr std::int64_t kUnixEpochTicks = 621355968000000000;
}  // namespace

TakePhotoProxy::TakePhotoProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

TakePhotoProxy* TakePhotoProxy::Current() { return host::Registered<TakePhotoProxy>(); }

std::int64_t TakePhotoProxy::TicksOf(std::int64_t unixNanoseconds) {
    // Whole division drops anything below 100 ns: 1,000,000,250 ns gives 10,000,002 ticks, so the
    // result is 621355968010000002.
    return kUnixEpochTicks + unixNanoseconds / 100;
}

std::filesystem::path TakePhotoProxy::SavePhotoInLocalDisk(const PhotoTexture& txt2d) {
    // A null texture ends here without a log line or a tip.
    if (!txt2d) return {};
    // The clock's own unit differs between standard libraries, and TicksOf expects nanoseconds.
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    const std::filesystem::path path =
        host::Pictures::Folder() / (std::to_string(TicksOf(static_cast<std::int64_t>(now))) + ".png");
    std::string error;
    if (!host::Capture::WritePng(*txt2d, path, error)) {
        // A picture that is not in the gallery is not reported as saved.
        DebugUtil::log("photo: the picture was not saved: " + error, DebugUtil::ERROR);
        return {};
    }
    host::UserLines::Say("photo: the picture is saved as " + path.filename().string());
    PopTips::ShowPopTips("保存成功");
    return path;
}

void TakePhotoProxy::SharePhoto2Cirle(const PhotoTexture& txt2d) {
    NotifyFacade(NotificationConstant::SHARE_TO_CIRCLE, txt2d);
}
