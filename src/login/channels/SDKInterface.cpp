#include "login/channels/SDKInterface.h"

#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "login/channels/DeviceIdentity.h"
#include "login/channels/JARUtility.h"
#include "login/channels/TalkingDataUtil.h"

bool SDKInterface::isSDKLoginSuccess() {
    DebugUtil::log(std::string("----------sdk是否登录成功判断:") + (_isSDKLoginSuccess ? "True" : "False"));
    return _isSDKLoginSuccess;
}

std::string SDKInterface::appVersionName() { return DeviceIdentity::ApplicationVersion(); }

std::string SDKInterface::deviceInfo() { return DeviceIdentity::DeviceUniqueIdentifier(); }

void SDKInterface::exit() { NotifyFacade(NotificationConstant::onKeyDown); }

void SDKInterface::onTokenVerify(const std::any& /*param*/) { TalkingDataUtil::AddBuriedEventID(9); }

void SDKInterface::scanFile(const std::string& filePath) {
    JARUtility::callAndroidFunc("scanFile", {filePath});
}

void SDKInterface::restartApplication() { JARUtility::restartApplication(); }
