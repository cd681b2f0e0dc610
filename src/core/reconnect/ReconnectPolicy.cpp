/*
 * Decides, on each check that finds the connection down, between going back to login, asking the
 * player and retrying silently. The first choice rests on how long the loss has lasted, the others
 * on whether the world is loaded and on reconnectCount, which lives across calls. An attempt that
 * succeeds is followed up by OnReconnected.
 */
#include "core/reconnect/ReconnectPolicy.h"

#include <stdexcept>

#include "core/constants/NotificationConstant.h"

namespace {

template <class F>
void Require(const F& function, const char* name) {
    if (!function) throw std::invalid_argument(std::string("ReconnectPolicy: no ") + name);
}

}  // namespace

// An empty callback is refused here by name, not met in the middle of a reconnect.
ReconnectPolicy::ReconnectPolicy(Environment environment) : env_(std::move(environment)) {
    Require(env_.frameNow, "frameNow");
    Require(env_.wallNow, "wallNow");
    Require(env_.disconnectedTime, "disconnectedTime");
    Require(env_.setDisconnectedTime, "setDisconnectedTime");
    Require(env_.isPlayingCG, "isPlayingCG");
    Require(env_.skipStory, "skipStory");
    Require(env_.worldSceneLoaded, "worldSceneLoaded");
    Require(env_.notify, "notify");
    Require(env_.showDialog, "showDialog");
    Require(env_.hideDialog, "hideDialog");
    Require(env_.showBusy, "showBusy");
    Require(env_.hideBusy, "hideBusy");
    Require(env_.connect, "connect");
    Require(env_.setPing, "setPing");
    Require(env_.resetEncoderCounters, "resetEncoderCounters");
    Require(env_.sendRelogin, "sendRelogin");
    Require(env_.debugInfo, "debugInfo");
    Require(env_.debugError, "debugError");
    Require(env_.hostInfo, "hostInfo");
}

void ReconnectPolicy::checkServerConnectStat(bool connected) {
    if (connected) return;
    if (env_.isPlayingCG()) env_.skipStory();
    env_.debugError("--------检查服务器连接状态 断开了！");
    // Recorded only when none is stored, so later checks measure from the same moment. Lost at
    // 1000, a check at 2800 still retries and one at 2801 goes to login.
    if (env_.disconnectedTime() == 0) env_.setDisconnectedTime(env_.wallNow());
    if (env_.wallNow() - env_.disconnectedTime() > kBackToLoginSeconds) {
        env_.notify(NotificationConstant::MAIN_SCENE_BACK_TO_LOGIN);
    } else {
        showReconnectTips("您的网络断开连接");
    }
    env_.setPing(9999);
}

void ReconnectPolicy::showReconnectTips(const std::string& tips) {
    env_.notify(NotificationConstant::CLEAR_ALL_TASKS);
    if (!env_.worldSceneLoaded()) {
        env_.showDialog(tips + "，点击确定回到登录界面！",
                        [this] { env_.notify(NotificationConstant::MAIN_SCENE_BACK_TO_LOGIN); });
        env_.hideBusy();
    } else if (reconnectCount >= kAttemptsBeforeDialog) {
        // The confirmed attempt makes the count 1, so four more silent attempts (2 to 5) pass
        // before this dialog returns. The callback holds this, so the policy must outlive the
        // dialog.
        env_.showDialog(tips + "，点击确定重新连接！", [this] {
            reconnectCount = 0;
            OnClickConfirmReconnect();
        });
        env_.hideBusy();
    } else {
        const double now = env_.frameNow();
        // After an attempt at 10.0, a check at 14.0 is skipped and one at 14.5 connects.
        if (now - reconnectDelayTime > kAttemptSpacing) {
            reconnectDelayTime = now;
            OnClickConfirmReconnect();
            env_.hideDialog();
        }
    }
    env_.notify(NotificationConstant::DISCONNECT);
}

void ReconnectPolicy::OnClickConfirmReconnect() {
    ++reconnectCount;
    isReconnect = true;
    const std::string count = std::to_string(reconnectCount);
    env_.debugInfo("--------执行重连 当前重连次数：" + count);
    env_.connect();
    env_.showBusy("网络正在重连 重连次数：" + count);
}

void ReconnectPolicy::OnReconnected() {
    isReconnect = false;
    isReLogin = true;
    // Reset before sendRelogin, so the re-login already starts from zeroed counters.
    env_.resetEncoderCounters();
    env_.notify(NotificationConstant::RESET_PROXYDATA_BY_RECONNECT);
    env_.hostInfo("发送断线重连登录消息 type:0");
    env_.sendRelogin();
}
