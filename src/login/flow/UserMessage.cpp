/*
 * Turns the server's account and role messages into client state, screens and logouts.
 * RegisterDecoders ties opcodes to static decoders; a decoder reads its record, and in most cases
 * an On... method then acts on it, so the effects can also be run from a ready-made record. The
 * usual path is an account answer that fills UserProxy with the role list, then a role login or
 * creation that switches the role heartbeat on, then a role logout that switches it off and
 * refills the list. The flag behind PushedOut is the state kept here; the rest lives in NetMgr,
 * the registered proxies and the stored user record.
 */
#include "login/flow/UserMessage.h"

#include <ctime>
#include <string>

#include "account/UserPersistentData.h"
#include "assets/patch/UpdateGame.h"
#include "base/log/DebugUtil.h"
#include "base/singleton/TestReset.h"
#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/circle/service/CircleProxy.h"
#include "host/analytics/Analytics.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/prefs/CredentialStore.h"
#include "login/channels/TalkingDataUtil.h"
#include "login/flow/MwsdkGameHandler.h"
#include "login/flow/UserProxy.h"
#include "login/flow/WholeText.h"
#include "role/RoleInfoProxy.h"
#include "settings/stored/SettingProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/tips/ActivityIndicator.h"
#include "ui/tips/PopTips.h"
#include "world/characters/Hero.h"
#include "world/headbar/CharacterInfoBar.h"
#include "world/scene/SceneController.h"

namespace Message {

namespace {

// Hands out a reference, so the handlers write the same flag that PushedOut reads. Account answer
// 102 and role login answer 4 raise it; only an accepted account login or the test reset lowers
// it, so it survives the logout that follows either refusal.
bool& PushedOutFlag() {
    static bool pushed = false;
    return pushed;
}

void SystemDialog(const std::string& text, MessageBox::Action ok = {}) {
    MessageBox::Show("系统提示", text, std::move(ok), MessageBoxStyleType::OK, {}, {}, 0, {}, {},
                     CanvasLayerOption::Overlay);
}

// Does nothing when no UserProxy is registered, so handlers can call it without a check of their
// own.
void AccountLogout() {
    if (UserProxy* user = host::Registered<UserProxy>()) user->UserLogout();
}

// Gives "0" when no RoleInfoProxy is registered, so the analytics calls below still get a
// well-formed id string.
std::string RoleUserId() {
    RoleInfoProxy* role = host::Registered<RoleInfoProxy>();
    return role ? std::to_string(role->roleBaseInfo().userId) : std::string("0");
}

std::string RoleName() {
    RoleInfoProxy* role = host::Registered<RoleInfoProxy>();
    return role ? role->roleBaseInfo().name() : std::string();
}

// Reads the stored record anew on each call; with no record the name is empty.
std::string StoredServerName() {
    const std::optional<UserPersistentDataVO> record = UserPersistentData::Get();
    return record ? record->strServerName : std::string();
}

}  // namespace

RoleLoginRecord RoleLoginRecord::Read(ByteArray& msg) {
    RoleLoginRecord record;
    record.result = msg.ReadByte();
    // The server id is read only after a 1. On another result the optional stays empty, and
    // nothing more is taken from the message.
    if (record.result == kLoginOk) record.serverId = msg.ReadVarint32();
    return record;
}

RenameRecord RenameRecord::Read(ByteArray& msg) {
    RenameRecord record;
    record.result = msg.ReadByte();
    if (record.result == 1) record.name = ReadWholeText(msg);
    return record;
}

bool UserMessage::PushedOut() { return PushedOutFlag(); }

void UserMessage::ResetForTests() { PushedOutFlag() = false; }

// One reset for tests reaches this class's state too.
[[maybe_unused]] const bool kUserMessageResetFiled = TestReset::File(&UserMessage::ResetForTests);

// Two pairs of opcodes share their handling: both account answers end in OnAccountLogin, and both
// rename answers end in OnRename, where a bool tells them apart.
void UserMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_CREATE_USER), &UserMessage::CreateAndCheckUserAccount);
    table.Register(Opcode(ProtocolOut::CMD_LOGIN_MERROW), &UserMessage::loginMerrow);
    table.Register(Opcode(ProtocolOut::CMD_LOGIN), &UserMessage::RoleLogin);
    table.Register(Opcode(ProtocolOut::CMD_CREATE_ROLE), &UserMessage::CreateRole);
    table.Register(Opcode(ProtocolOut::CMD_ROLE_LOGOFF), &UserMessage::RoleLogout);
    table.Register(Opcode(ProtocolOut::CMD_ROLE_REMOVE), &UserMessage::DeleteRole);
    table.Register(Opcode(ProtocolOut::CMD_LEGAL_GAG), &UserMessage::RoleLegal);
    table.Register(Opcode(ProtocolOut::CMD_ROLE_RENAME), &UserMessage::reName);
    table.Register(Opcode(ProtocolOut::CMD_ROLE_ITEM_RENAME), &UserMessage::CMD_ROLE_ITEM_RENAME);
    table.Register(Opcode(ProtocolOut::CMD_GIFTBAG_NUM), &UserMessage::CMD_GIFTBAG_NUM);
}

// Success (1) and unlisted results give an empty string, which OnAccountLogin takes as "no
// dialog". A new result with a text here gets its dialog without further change, but its logout
// has to be added to the condition in OnAccountLogin.
std::string UserMessage::AccountLoginText(std::uint8_t result) {
    switch (result) {
        case 2:
            return "Account or password is not correct!";
        case 3:
            return "服务器维护，请稍候";
        case 4:
            return "你已被管理员封号";
        case 5:
            return "SDK验证失败，请重新登录！";
        case 6:
            return "账号登录超时，请重新登录！";
        case 101:
            return "抱歉，您未取得先行服测试资格";
        case kLoggedInElsewhere:
            return "账号在其他地方登陆，您被迫下线";
        default:
            return {};
    }
}

void UserMessage::UserShowLogin() {
    if (UserProxy* user = host::Registered<UserProxy>()) user->UserShowLogin(true);
}

void UserMessage::CreateAndCheckUserAccount(ByteArray& msg) { OnAccountLogin(AccountLoginRecord::Read(msg)); }

void UserMessage::loginMerrow(ByteArray& msg) { OnAccountLogin(AccountLoginRecord::Read(msg)); }

// Takes the record by value because the role list is moved out of it; record.roles must not be
// read after that. The circle URL, the hiding of the indicator and the SDK token step apply to
// every result, accepted or refused.
void UserMessage::OnAccountLogin(AccountLoginRecord record) {
    CircleProxy::SetCircleUrl(record.circleUrl);
    const std::uint8_t result = record.result;
    if (result == AccountLoginRecord::kOk) {
        TalkingDataUtil::AddBuriedEventID(14);
        // An accepted account has no role in the game yet, so the role heartbeat stays off until
        // OnRoleLogin or OnCreateRole turns it on.
        NetMgr::Instance().isHeartBeatRoleLogin = false;
        PushedOutFlag() = false;
        UserPo po;
        po.id = record.userId;
        po.listRoleBriefVo = std::move(record.roles);
        host::UserLines::Say("login: account " + std::to_string(po.id) + " logged in, " +
                             std::to_string(po.listRoleBriefVo.size()) + " roles");
        // The proxy gets the account before the notifications go out, so a listener that opens
        // role selection can already read the role list from it. It is passed without a move
        // because the first notification carries po too.
        if (UserProxy* user = host::Registered<UserProxy>()) user->setUserPo(po);
        NotifyFacade(NotificationConstant::USER_CREATE_OR_VERIFY_SUCCESS, po);
        NotifyFacade(NotificationConstant::ENTER_SELECT_OR_CREATE_ROLE_UI);
    } else {
        // The logouts come before their dialogs, whose screens the logout would clean away.
        if (result == kLoggedInElsewhere) PushedOutFlag() = true;
        // Results 2, 4 and 101 have a dialog but no logout. An unlisted result such as 50 gets
        // neither and only hides the indicator.
        if (result == 3 || result == 5 || result == 6 || result == kLoggedInElsewhere) AccountLogout();
        const std::string text = AccountLoginText(result);
        if (!text.empty()) {
            MessageBox::Action ok;
            // Only the time-out (6) gives OK an action: it starts the login again through
            // UserProxy. The other dialogs pass an empty action.
            if (result == 6) ok = &UserMessage::UserShowLogin;
            SystemDialog(text, std::move(ok));
        }
    }
    ActivityIndicator::HideActivityIndicatorView();
    // With an SDK the token comes from this answer. UserProxy::RoleLogin later sends it with the
    // role id, so it has to be set before the player picks a role.
    if (MwsdkGameHandler::Sdk) {
        UserPersistentDataVO::SetToken(record.token);
        UserPersistentData::Save(UserPersistentData::Get());
    }
}

// An empty optional means there is nothing to pop up. OnRoleLogin uses the one text three times:
// for the pop tip, for the log line and, on most refusals, for the reconnect prompt.
std::optional<std::string> UserMessage::RoleLoginTip(std::uint8_t result) {
    switch (result) {
        case 2:
            return "该角色已经在线，请稍候再试试";
        case 3:
            return "维护状态， 不是白名单不能进入游戏！";
        case 4:
            return "该账号已经在其他地方登陆了";
        case 5:
        case 7:
            return "角色被封停";
        case 8:
            return "角色数据异常,无法登陆！";
        case 9:
            return "玩家正在登陆，请稍候再试试";
        default:
            return std::nullopt;
    }
}

void UserMessage::RoleLogin(ByteArray& msg) { OnRoleLogin(RoleLoginRecord::Read(msg)); }

// Splits three ways after the shared steps: 1 enters the game, 4 logs the account out, and any
// other result offers a reconnect.
void UserMessage::OnRoleLogin(const RoleLoginRecord& record) {
    const std::uint8_t result = record.result;
    DebugUtil::log("响应 登录成功 result:" + std::to_string(result));
    const std::optional<std::string> tip = RoleLoginTip(result);
    if (tip) PopTips::ShowPopTips(*tip);
    NetMgr& net = NetMgr::Instance();
    // This runs for refusals too, so the reconnect prompt at the end starts from cleared counters.
    net.clearReLogin();
    net.resetReconnectCount();
    host::UserLines::Say(result == RoleLoginRecord::kLoginOk
                             ? std::string("login: role login accepted")
                             : "login: role login refused (" + std::to_string(result) + ")" +
                                   (tip ? ": " + *tip : std::string()));
    if (result == RoleLoginRecord::kLoginOk) {
        net.isHeartBeatRoleLogin = true;
        if (std::optional<UserPersistentDataVO> stored = UserPersistentData::Get()) {
            // Read always fills serverId on a 1; the 0 is for a record that was built without one.
            stored->newServerId = record.serverId.value_or(0);
            UserPersistentData::Save(*stored);
        }
        if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->enterGame();
        TalkingDataUtil::AddBuriedEventID(15);
        TalkingDataUtil::loginRole(RoleUserId(), RoleName(), StoredServerName());
        ActivityIndicator::HideActivityIndicatorView();
        UpdateGame* update = UpdateGame::Instance();
        const std::optional<ScenePo>& scene = SceneController::curScenePo;
        if (!scene)
            DebugUtil::log("UserMessage.RoleLogin: no current scene yet, the loading screen waits for it");
        // The download check needs both an UpdateGame and a current scene, as the scene id is its
        // key. If either is missing, or the scene needs no download, control goes to
        // SceneController::onRoleLogin.
        if (update != nullptr && scene && update->isNeedDownloadByScene(scene->id)) {
            update->checkDownloadMini(true, scene->id);
        } else {
            // The loading screen, then the old map's characters and caches go.
            SceneController::onRoleLogin();
        }
        // The request goes out only when a non-empty "yybdata" entry is stored; otherwise this
        // step is skipped and the login is complete without it.
        if (const std::optional<host::Secret> payData = host::CredentialStore::Get("yybdata");
            payData && !payData->empty()) {
            ByteArray request(ProtocolIn::CMD_YSDKORDER_EXT);
            request.WriteString(payData->Reveal());
            net.SendRequest(request);
        }
        host::Analytics::Send("installTracking.login", {{"userId", RoleUserId()}});
        return;
    }
    if (result == RoleLoginRecord::kLoginAccountGone) {
        // The flag is raised before the logout, so code that runs during the logout already sees
        // PushedOut() as true. The return keeps the reconnect prompt away, as the account is now
        // in use elsewhere.
        PushedOutFlag() = true;
        AccountLogout();
        return;
    }
    DebugUtil::log("--------登录错误 result:" + std::to_string(result), DebugUtil::ERROR);
    // Result 6 and unlisted results have no tip and fall back to the general lost-connection text;
    // result 9, for example, repeats its own tip here.
    net.showReconnectTips(tip.value_or("您的网络断开连接"));
}

void UserMessage::CreateRole(ByteArray& msg) { OnCreateRole(CreateRoleRecord::Read(msg)); }

// Only 1 is success. 2 means the name is taken, and every other value, 0 included, shows the
// illegal-character tip. A refusal returns before any state changes, so the player can try again.
void UserMessage::OnCreateRole(const CreateRoleRecord& record) {
    if (record.result != 1) {
        const std::string tip = record.result == 2 ? "角色重名" : "含有非法字符，请重新输入！";
        host::UserLines::Say("login: role creation refused: " + tip);
        PopTips::ShowPopTips(tip);
        return;
    }
    host::UserLines::Say("login: role created, the intro video follows");
    // A created role counts as logged in: the heartbeat starts here without a separate pass
    // through OnRoleLogin.
    NetMgr::Instance().isHeartBeatRoleLogin = true;
    // The scene is cleared before OPEN_MV_SHOW is sent further down, so the intro opens after the
    // clearing and not before it.
    NotifyFacade(NotificationConstant::USER_CREATE_CLEARSCENE);
    if (SettingProxy* settings = host::Registered<SettingProxy>()) settings->bFirstEnter = true;
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->createRole();
    TalkingDataUtil::registerRole(RoleUserId(), RoleName(), StoredServerName());
    TalkingDataUtil::AddBuriedEventID(16);
    NotifyFacade(NotificationConstant::OPEN_MV_SHOW);
    host::Analytics::Send("installTracking.register", {{"userId", RoleUserId()}});
}

void UserMessage::RoleLogout(ByteArray& msg) { OnRoleLogout(RoleListRecord::Read(msg)); }

// Completes UserProxy::RoleLogout, whose coroutine asks for the logoff: the fresh role list
// arrives, selection opens, and the indicator raised there is hidden here.
void UserMessage::OnRoleLogout(RoleListRecord record) {
    NetMgr::Instance().isHeartBeatRoleLogin = false;
    if (UserProxy* user = host::Registered<UserProxy>()) {
        if (UserPo* po = user->userPo()) {
            // Only the list is replaced, so the account id and the other fields stay. The branch
            // below starts a new record, whose id is 0, when the proxy holds none.
            po->listRoleBriefVo = std::move(record.roles);
        } else {
            UserPo fresh;
            fresh.listRoleBriefVo = std::move(record.roles);
            user->setUserPo(std::move(fresh));
        }
        // Sent after the list is in place, because role selection shows that list.
        user->SendNotification(NotificationConstant::ENTER_SELECT_OR_CREATE_ROLE_UI);
    }
    ActivityIndicator::HideActivityIndicatorView();
}

void UserMessage::DeleteRole(ByteArray& msg) { OnDeleteRole(DeleteRoleRecord::Read(msg)); }

void UserMessage::OnDeleteRole(const DeleteRoleRecord& record) {
    if (record.result == 1) {
        // Passes on just the role id; the list held by UserProxy is not touched here.
        NotifyFacade(NotificationConstant::SELECTROLEVIEW_DELETE, record.roleId);
    } else if (record.result == 2) {
        PopTips::ShowPopTips("角色在线,无法删除角色！");
    } else {
        PopTips::ShowPopTips("删除角色失败！");
    }
}

// The end time arrives as a signed 32-bit value and is widened through uint32, so times past
// January 2038 stay positive: -2147483648 becomes 2147483648 and not a date before 1970. Month,
// day and hour have no leading zero while minutes and seconds do, as in 2030/3/5 9:07:02.
std::string UserMessage::RoleLegalText(const RoleLegalRecord& record) {
    const std::time_t end = static_cast<std::time_t>(static_cast<std::uint32_t>(record.endTime));
    std::tm local{};
    localtime_r(&end, &local);
    char minutes[8];
    std::strftime(minutes, sizeof minutes, "%M:%S", &local);
    const std::string when = std::to_string(local.tm_year + 1900) + "/" + std::to_string(local.tm_mon + 1) +
                             "/" + std::to_string(local.tm_mday) + " " + std::to_string(local.tm_hour) + ":" +
                             minutes;
    // The ban type is part of the text key, so type 5 looks up "User_Legal5". A new type needs its
    // own entry in the localization table.
    const std::string kind = LocalizationText::GetText("User_Legal" + std::to_string(record.type));
    return "您的" + kind + "请联系客服，封禁时间：截止到" + when;
}

void UserMessage::RoleLegal(ByteArray& msg) { OnRoleLegal(RoleLegalRecord::Read(msg)); }

void UserMessage::OnRoleLegal(const RoleLegalRecord& record) {
    const std::string text = RoleLegalText(record);
    // Types 1 and 5 end the session; any other type only shows the notice, and play goes on.
    const bool closes = record.type == 1 || record.type == 5;
    MessageBox::Action ok;
    if (closes) ok = [] { NotifyFacade(NotificationConstant::MAIN_SCENE_BACK_TO_LOGIN); };
    MessageBox::Show("", text, std::move(ok), MessageBoxStyleType::OK, {}, {}, 0, {}, {},
                     CanvasLayerOption::Overlay);
    // The connection is cut at once, while the return to login waits for the player's OK, so the
    // notice stays readable after the socket has closed.
    if (closes) {
        DebugUtil::log("---------被封号 关闭socket");
        NetMgr::Instance().abort();
    }
}

void UserMessage::reName(ByteArray& msg) {
    const RenameRecord record = RenameRecord::Read(msg);
    // Takes down the indicator that UserProxy::ChangeName put up. It comes before the result is
    // looked at, so a refused name frees the screen too.
    ActivityIndicator::HideActivityIndicatorView();
    OnRename(record, false);
}

void UserMessage::CMD_ROLE_ITEM_RENAME(ByteArray& msg) { OnRename(RenameRecord::Read(msg), true); }

// Both refusals return before anything changes. On success the new name goes to the role data
// first, then to the open view, then to the hero in the scene.
void UserMessage::OnRename(const RenameRecord& record, bool itemRename) {
    if (record.result == 2) {
        PopTips::ShowPopTips("角色重名");
        return;
    }
    if (record.result != 1) {
        PopTips::ShowPopTips("含有非法字符，请重新输入！");
        return;
    }
    const std::string name = record.name.value_or(std::string());
    if (RoleInfoProxy* role = host::Registered<RoleInfoProxy>()) {
        role->roleBaseInfo().setName(name);
        // Only the plain rename announces the changed role data; the item rename sends just its
        // own closing notification below.
        if (!itemRename) NotifyFacade(NotificationConstant::ROLE_BASE_INFO_UPDATE, role->roleBaseInfo());
    }
    NotifyFacade(itemRename ? NotificationConstant::CLOSE_CHANGENAME_VIEW
                            : NotificationConstant::CHANGENAME_HIDE);
    SceneController* scene = SceneController::instance();
    Hero* hero = scene ? scene->hero() : nullptr;
    // Without a hero in the scene the rename still holds: the role data has the new name and the
    // view was told to close, so only the head bar step is left out.
    if (!hero || !hero->characterVo) {
        DebugUtil::log("角色改名:未找到角色：" + name);
        return;
    }
    // The name is held in two places, the character data and the text of the head bar, and both
    // have to change together or they would disagree.
    hero->characterVo->name(name);
    if (CharacterInfoBar* bar = hero->infoBar()) bar->setTxtName(name);
    host::UserLines::Say("login: the role is renamed " + name + ", and the hero's head bar shows it");
}

void UserMessage::CMD_GIFTBAG_NUM(ByteArray& msg) {
    const GiftBagRecord record = GiftBagRecord::Read(msg);
    if (SettingProxy* settings = host::Registered<SettingProxy>()) settings->UpdataView(record.count);
}

}  // namespace Message
