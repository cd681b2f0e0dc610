/*
 * Builds the reconnect policy's hooks out of the client's dialogs, busy indicator, notifications
 * and login data, then hands the policy to the network manager.
 */
#include "session/reconnect/ClientReconnect.h"

#include <memory>

#include "core/bus/MessagerMgr.h"
#include "core/bus/Notify.h"
#include "core/facade/GameFacade.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/reconnect/ReconnectPolicy.h"
#include "core/records/GameConstants.h"
#include "host/log/UserLines.h"
#include "ui/dialog/MessageBox.h"
#include "ui/tips/ActivityIndicator.h"

void InstallClientReconnect(NetMgr& net) {
    // Starts from the manager's own environment and replaces only the hooks assigned below; the
    // others stay as supplied.
    ReconnectPolicy::Environment env = net.ReconnectEnvironment();
    env.worldSceneLoaded = [] { return ReconnectSeams::Instance().worldSceneLoaded(); };
    env.isPlayingCG = [] { return SharedFactsSeams::PlayingCG(); };
    // Captures the manager by reference, as sendRelogin does, so it must outlive the policy.
    env.skipStory = [&net] { MessagerMgr::getInstance().sendMessage(std::any(&net), MsgType::STORY_SKIP); };
    env.notify = [](const std::string& name) { NotifyFacade(name); };
    env.showDialog = [](const std::string& text, std::function<void()> onOk) {
        MessageBox::Show("提示", text, std::move(onOk), MessageBoxStyleType::OK, {}, {}, 0, "", "",
                         CanvasLayerOption::Loading, true);
    };
    env.hideDialog = [] { MessageBox::Hide(); };
    env.showBusy = [](const std::string& text) {
        ActivityIndicator::ShowActivityIndicatorView(ActivityIndicatorViewType::NO_TXT_TIP, text);
        // The indicator shows only its spinner over the world; the attempt and its count are told.
        host::UserLines::Say("reconnect: " + text);
    };
    env.hideBusy = [] { ActivityIndicator::HideActivityIndicatorView(); };
    // Role id and token are read when the hook runs, not at installation, so a login made after
    // this function returned is still the one used.
    env.sendRelogin = [&net] {
        const ReconnectSeams& sources = ReconnectSeams::Instance();
        net.SendRequest(ProtocolIn::CMD_LOGIN, {sources.roleId(), sources.loginToken()});
    };
    // The environment is moved in, so env must not be used afterwards.
    net.SetReconnectPolicy(std::make_unique<ReconnectPolicy>(std::move(env)));
}
