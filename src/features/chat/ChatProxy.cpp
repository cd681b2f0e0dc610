#include "features/chat/ChatProxy.h"

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/ChatType.h"
#include "core/records/NewItemPo.h"
#include "features/chat/ChatItemVO.h"
#include "features/chat/ChatSeams.h"
#include "host/mvc/Facade.h"
#include "host/prefs/Prefs.h"
#include "host/widgets/TextMetrics.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleNeighbours.h"
#include "ui/tips/PopTips.h"
#include "util/color/ColorUtil.h"

namespace {

// The first `count` code points of a UTF-8 text.
std::string CutToCodePoints(const std::string& text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t seen = 0; at < text.size() && seen < count; ++seen)
        host::TextMetrics::NextCodePoint(text, at);
    return text.substr(0, at);
}

std::string green(const std::string& text) { return ColorUtil::buildColor(text, ColorUtil::COLOR_UI_GREEN); }

}  // namespace

ChatProxy::ChatProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

ChatProxy* ChatProxy::Current() {
    host::Facade* facade = host::Facade::Current();
    return facade ? facade->RetrieveProxy<ChatProxy>() : nullptr;
}

void ChatProxy::receiveResourceChat(std::int32_t resourceId, std::int32_t amount) {
    std::string gained = std::to_string(amount);
    if (const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(resourceId))
        gained += "[" + row->name + "]";
    Add(ChatType::CHAT_TYPE_CHANNEL_GET_ITEM, "你获得了" + green(gained));
}

void ChatProxy::receiveGetItemChat(const ItemVO& vo, std::int32_t num) {
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(vo.itemId);
    const std::string label = "<color=#quality_" + std::to_string(row ? row->quality : 0) + ">[" +
                              (row ? row->name : std::string()) + "]</color>";
    RoleInfoProxy* role = RoleInfoProxy::Current();
    const std::string userId = std::to_string(role ? role->roleBaseInfo().userId : 0);
    const std::string key = std::to_string(vo.itemId);
    const std::string link = "<href=2." + userId + "." + key + ".0.0>" + label + "</href>";
    Add(ChatType::CHAT_TYPE_CHANNEL_GET_ITEM, "你获得了" + green(std::to_string(num)) + "个" + link);
    addReceiveJasonStr(key, ChatItemVO::buildChatItemVoByItemVo(vo).ToJson());
}

void ChatProxy::addReceiveJasonStr(const std::string& key, const std::string& jason) {
    if (dicReceiveItemVoJasonStr.size() >= kMaxReceivedItems && !dicReceiveItemVoJasonStr.count(key))
        dicReceiveItemVoJasonStr.erase(dicReceiveItemVoJasonStr.begin());
    dicReceiveItemVoJasonStr[key] = jason;
}

void ChatProxy::receiveExtraExp(const std::string& total, const std::string& serverLevelPart,
                                const std::string& doubleExpPart) {
    Add(ChatType::CHAT_TYPE_CHANNEL_GET_ITEM, "你获得经验" + green(total) + "经验（其中双倍经验转化" +
                                                  green(doubleExpPart) + "，奋起直追加成" +
                                                  green(serverLevelPart) + ")");
}

void ChatProxy::Add(std::int32_t channel, std::string text, std::int32_t showType) {
    ChatVO vo;
    vo.channelId = channel;
    vo.messageColor1 = std::move(text);
    vo.chatShowType = showType;
    receiveLine(std::move(vo));
}

void ChatProxy::receiveLine(ChatVO vo) {
    lines_.push_back({vo.channelId, vo.messageColor1});
    while (lines_.size() > static_cast<std::size_t>(ChatType::maxChat)) lines_.pop_front();
    SendNotification(NotificationConstant::CHAT_NEW_CHAT_RECEIVE, std::move(vo));
}

bool ChatProxy::isChatSettingActive(std::int32_t channel) {
    const char* key = nullptr;
    switch (channel) {
        case ChatType::CHAT_TYPE_CHANNEL_WORLD:
            key = "CHAT_SETTING_WORLD";
            break;
        case ChatType::CHAT_TYPE_CHANNEL_TEAM:
            key = "CHAT_SETTING_TEAM";
            break;
        case ChatType::CHAT_TYPE_CHANNEL_CURRENT:
            key = "CHAT_SETTING_CURRENT";
            break;
        case ChatType::CHAT_TYPE_CHANNEL_RECRUIT:
            key = "CHAT_SETTING_RECRUIT";
            break;
        case ChatType::CHAT_TYPE_CHANNEL_GUILD:
            key = "CHAT_SETTING_GUILD";
            break;
        case ChatType::CHAT_TYPE_CHANNEL_CAMP:
            key = "CHAT_SETTING_CAMP";
            break;
        default:
            return true;
    }
    return host::Prefs::GetInt(key, 0) == 0;
}

void ChatProxy::notInTeamChatTip() {
    const std::string text = "您尚未加入队伍，请先加入一个队伍";
    Add(ChatType::CHAT_TYPE_CHANNEL_TEAM, text, ChatType::CHAT_SHOW_TYPE_PRUE_TEXT);
    PopTips::ShowPopTips(text);
}

void ChatProxy::notInGuildChatTip() {
    const std::string text = "您尚未加入帮会，请先加入一个帮会";
    Add(ChatType::CHAT_TYPE_CHANNEL_GUILD, text, ChatType::CHAT_SHOW_TYPE_PRUE_TEXT);
    PopTips::ShowPopTips(text);
}

void ChatProxy::sendChat(const std::string& text, std::int32_t channel, bool needAddHistory,
                         std::int64_t receiver, bool maskWords) {
    const auto& send = ChatSeams::Instance().send;
    if (text.empty() || !send) return;
    send(CutToCodePoints(text, 100), channel, needAddHistory, receiver, maskWords);
}

void ChatProxy::InstallForRole() {
    RoleNeighbours::Instance().receiveResourceChat = [](std::int32_t id, std::int32_t amount) {
        if (ChatProxy* chat = Current()) chat->receiveResourceChat(id, amount);
    };
    RoleNeighbours::Instance().receiveExtraExp =
        [](const std::string& total, const std::string& serverLevelPart, const std::string& doubleExpPart) {
            if (ChatProxy* chat = Current()) chat->receiveExtraExp(total, serverLevelPart, doubleExpPart);
        };
}
