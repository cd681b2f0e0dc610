/*
 * Keeps the chat lines of all channels in one list and announces each new one. AddChatMsg is the
 * way in: it reads a line string, numbers and stamps each line, trims its channel, stores it, and
 * then notifies the chat views, the scene's head bubbles and the on-screen display. The other
 * methods work around that store: they map channels to tabs, read filter settings, run a cool-down
 * per channel and keep the input history. Reset empties the store and restarts the numbering, and
 * InstallForRole lets role events write lines through the current proxy.
 */
#include "features/chat/ChatProxy.h"

#include <algorithm>
#include <cmath>

#include "core/bus/MessagerMgr.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/ChatType.h"
#include "core/records/GameConstants.h"
#include "core/records/SystemParamPo.h"
#include "features/chat/ChatLineString.h"
#include "features/chat/ChatPo.h"
#include "features/chat/ChatSeams.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/prefs/Prefs.h"
#include "host/widgets/RichText.h"
#include "role/RoleSeams.h"
#include "ui/tips/PopTips.h"
#include "ui/tips/TipsMsgBoxSeams.h"
#include "util/cd/GameCD.h"
#include "util/cd/GameCDMgr.h"
#include "util/string/StringUtil.h"

namespace {

// A stored line as the player reads it: the channel's name, the sender and the plain text, each
// picture as "[emotion NAME]".
std::string SaidLine(const ChatVO& vo) {
    // Copies the text between emotion matches and puts a name in place of each match; copied marks
    // the end of the last match. With one emotion of name 5 between "hi" and "bye" the result is
    // "hi[emotion 5]bye". The append after the loop adds the tail, or nothing when the last match
    // ends the message.
    std::string pictures;
    std::size_t copied = 0;
    StringUtil::REGEX_EMOTION.ForEachMatch(vo.message, [&](const Regex::Match& m) {
        pictures.append(vo.message, copied, m.Group(0).begin - copied);
        pictures += "[emotion " + std::string(m.Text(1)) + "]";
        copied = m.Group(0).end;
        return true;
    });
    pictures.append(vo.message, copied, std::string::npos);
    const ChatPo* row = StaticDataManager::Instance().GetStaticData<ChatPo>(vo.channelId);
    // A channel without a table row is shown by its number.
    const std::string channel = row ? row->chatName : std::to_string(vo.channelId);
    const std::string text = host::RichText(pictures, 20, 0).PlainText();
    // A line without a sender name, or of the pure text type, is printed without the "name: "
    // prefix.
    const bool notice = vo.senderName.empty() || vo.chatShowType == ChatType::CHAT_SHOW_TYPE_PRUE_TEXT;
    return "chat: [" + channel + "] " + (notice ? text : vo.senderName + ": " + text);
}

}  // namespace

ChatProxy::ChatProxy()
    : host::Proxy(NAME),
      fastTermList{"跟着我！",
                   "让我们一起摇摆。",
                   "准备了开始了",
                   "谢谢啊",
                   "不要开自动",
                   "谁能与我一战",
                   "来个打断",
                   "来个输出",
                   "开自动就可以了",
                   "这个还是不错的",
                   "救下我，谢谢",
                   "再试一次",
                   "只想做一个安静的美男子！"} {
    // Hands the proxy over as an IDataModel, the interface whose Reset this class overrides.
    DataModelManager::RegisterDataModel(this);
}

// Can be null when no proxy is registered, so callers test the result first.
ChatProxy* ChatProxy::Current() { return host::Registered<ChatProxy>(); }

void ChatProxy::AddChatMsg(const std::string& commands) {
    for (const std::string_view line : ChatLineString::Lines(commands)) {
        std::optional<ChatVO> read = ChatVO::FromLine(line);
        // A line that cannot be read takes no number and does not stop the lines after it.
        if (!read) continue;
        ChatVO& vo = *read;
        // The increment comes first, so the first line after a Reset gets 1. getChatUindex draws
        // from the same counter.
        vo.uIndex = ++_chatUindex;
        vo.sendTime = GameApp::getServerTime();
        if (!chatPoList) chatPoList.emplace();
        // Makes room before the push, so the new line is not part of the count and cannot be the
        // one removed.
        keepChatPoListInRange(vo.channelId);
        chatPoList->push_back(vo);
        // The line is already in the store when listeners hear of it. They receive the local copy,
        // not an element of the vector, so a listener that changes the store does not invalidate
        // it.
        SendNotification(NotificationConstant::CHAT_NEW_CHAT_RECEIVE, vo);
        host::UserLines::Say(SaidLine(vo));
        const bool bubble = vo.channelId == ChatType::CHAT_TYPE_CHANNEL_CURRENT ||
                            vo.channelId == ChatType::CHAT_TYPE_CHANNEL_TEAM;
        // The scene reads a head bubble as the sender's role id and the line's text.
        if (bubble && vo.chatShowType != ChatType::CHAT_SHOW_TYPE_PRUE_TEXT)
            MessagerMgr::Instance().sendMessage(
                std::any(this), MsgType::RECEIVE_CHAT,
                std::vector<std::any>{std::pair<std::int64_t, std::string>(vo.senderId, vo.message)});
        // Lines of other channels end here; only the current channel can reach the on-screen
        // display.
        if (vo.channelId != ChatType::CHAT_TYPE_CHANNEL_CURRENT) continue;
        bool onScreen = false;
        if (const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(190)) {
            const std::vector<std::string> parts = StringUtil::Split(row->param, '|');
            // The scene id is the sixth field of the parameter, so "a|b|c|d|e|7" gives 7. Fewer
            // than six fields, or a sixth that is not a number, leaves it unset.
            const std::optional<std::int32_t> scene =
                parts.size() > 5 ? StringUtil::TryParseInt(parts[5]) : std::nullopt;
            const std::optional<std::int32_t> here = TipsMsgBoxSeams::Instance().currentSceneId();
            // Both ids must be present; comparing the optionals directly would make two missing
            // ids count as equal.
            onScreen = scene && here && *scene == *here;
        }
        // Asked only when the scene did not already decide for showing the line.
        if (!onScreen) onScreen = ChatSeams::Instance().showBotBulletScreen(vo.senderId);

        if (onScreen) SendNotification(NotificationConstant::CHAT_ON_SCREEN_SHOW, vo);
    }
}

// Counts and removes within one channel, so a busy channel never pushes out another's lines. One
// removal per call is enough because AddChatMsg calls it before every single push. Past the count
// check the search is bound to find a line, which makes the erase valid.
void ChatProxy::keepChatPoListInRange(std::int32_t channel) {
    if (!chatPoList) return;
    const auto count = std::count_if(chatPoList->begin(), chatPoList->end(),
                                     [channel](const ChatVO& vo) { return vo.channelId == channel; });
    if (count <= ChatType::maxChat) return;
    const auto oldest = std::find_if(chatPoList->begin(), chatPoList->end(),
                                     [channel](const ChatVO& vo) { return vo.channelId == channel; });
    chatPoList->erase(oldest);
}

// Returns copies, so the result stays usable while new lines arrive or old ones are trimmed. A
// list that is present is never empty.
std::optional<std::vector<ChatVO>> ChatProxy::GetChatVoListByChannel(std::int32_t channel) const {
    if (!chatPoList) return std::nullopt;
    std::vector<ChatVO> lines;
    for (const ChatVO& vo : *chatPoList)
        if (vo.channelId == channel) lines.push_back(vo);
    if (lines.empty()) return std::nullopt;
    return lines;
}

// Not a plain getter: each call uses up a number, so it never repeats one given to a stored line
// since the last Reset.
std::int32_t ChatProxy::getChatUindex() { return ++_chatUindex; }

// Several channels can share a tab, as team and recruit do. A channel that is not listed gives 0.
std::int32_t ChatProxy::channelBelongTab(std::int32_t channel) {
    switch (channel) {
        case ChatType::CHAT_TYPE_CHANNEL_WORLD:
            return ChatType::CHAT_TAB_WORLD;
        case ChatType::CHAT_TYPE_CHANNEL_TEAM:
        case ChatType::CHAT_TYPE_CHANNEL_RECRUIT:
            return ChatType::CHAT_TAB_TEAM;
        case ChatType::CHAT_TYPE_CHANNEL_CURRENT:
            return ChatType::CHAT_TAB_CURRENT;
        case ChatType::CHAT_TYPE_CHANNEL_SYSTEM:
        case ChatType::CHAT_TYPE_CHANNEL_GM:
        case ChatType::CHAT_TYPE_CHANNEL_GET_ITEM:
            return ChatType::CHAT_TAB_SYSTEM;
        case ChatType::CHAT_TYPE_CHANNEL_GUILD:
            return ChatType::CHAT_TAB_GUILD;
        case ChatType::CHAT_TYPE_CHANNEL_CAMP:
            return ChatType::CHAT_TAB_CAMP;
        case ChatType::CHAT_TYPE_CHANNEL_RAID:
        case ChatType::CHAT_TYPE_CHANNEL_RAID_RECRUIT:
            return ChatType::CHAT_TAB_RAID;
        default:
            return 0;
    }
}

// Gives one channel per tab, so it does not undo channelBelongTab: tab 2 gives the team channel,
// never recruit. An unknown tab gives 0.
std::int32_t ChatProxy::GetChannelMsgType(std::int32_t tab) {
    switch (tab) {
        case 1:
            return ChatType::CHAT_TYPE_CHANNEL_WORLD;
        case 2:
            return ChatType::CHAT_TYPE_CHANNEL_TEAM;
        case 3:
            return ChatType::CHAT_TYPE_CHANNEL_GUILD;
        case 4:
            return ChatType::CHAT_TYPE_CHANNEL_CAMP;
        case 5:
            return ChatType::CHAT_TYPE_CHANNEL_CURRENT;
        case 6:
            return ChatType::CHAT_TYPE_CHANNEL_SYSTEM;
        case 7:
            return ChatType::CHAT_TYPE_CHANNEL_HORN;
        case 8:
            return ChatType::CHAT_TYPE_CHANNEL_RAID;
        default:
            return 0;
    }
}

bool ChatProxy::isChatSettingActive(std::int32_t channel) {
    const char* key = nullptr;
    switch (channel) {
        case ChatType::CHAT_TYPE_CHANNEL_WORLD:
            key = CHAT_SETTING_WORLD;
            break;
        case ChatType::CHAT_TYPE_CHANNEL_TEAM:
            key = CHAT_SETTING_TEAM;
            break;
        case ChatType::CHAT_TYPE_CHANNEL_CURRENT:
            key = CHAT_SETTING_CURRENT;
            break;
        case ChatType::CHAT_TYPE_CHANNEL_RECRUIT:
            key = CHAT_SETTING_RECRUIT;
            break;
        case ChatType::CHAT_TYPE_CHANNEL_GUILD:
            key = CHAT_SETTING_GUILD;
            break;
        case ChatType::CHAT_TYPE_CHANNEL_CAMP:
            key = CHAT_SETTING_CAMP;
            break;
        default:
            return true;
    }
    // The stored value means "switched off", so a setting that was never written reads 0 and the
    // channel is active. The team invitation setting in gmChat works the other way round, with 0
    // blocking.
    return host::Prefs::GetInt(key, 0) == 0;
}

std::int32_t ChatProxy::getChatCD(std::int32_t channel) {
    const ChatPo* row = StaticDataManager::Instance().GetStaticData<ChatPo>(channel);
    return row ? row->interval : 0;
}

void ChatProxy::startChatCD(std::int32_t channel) {
    // The channel number itself is the timer's key, which is how isInChatCD finds the timer again.
    GameCDMgr::Instance().startCDTimer(channel, static_cast<float>(getChatCD(channel)), 1, std::nullopt,
                                       false);
}

// More than a query: when the cool-down runs it also shows the player the remaining time.
bool ChatProxy::isInChatCD(std::int32_t channel) {
    const bool running = GameCDMgr::Instance().checkGameCD(channel);
    if (running) chatCDTips(channel);
    return running;
}

void ChatProxy::chatCDTips(std::int32_t cdkey) {
    const std::shared_ptr<GameCD> cd = GameCDMgr::Instance().getGameCD(cdkey);
    if (!cd || !cd->isInCD()) return;
    // Cuts the fraction off, so 3.9 seconds left is shown as 3. With less than one second left no
    // tip appears, although isInChatCD still returns true.
    const auto seconds = static_cast<std::int64_t>(std::trunc(cd->leftTime()));
    if (seconds >= 1) PopTips::ShowPopTips(std::to_string(seconds) + "秒后可以聊天");
}

// The cost is 0 both when the row is missing and when its parameter is not a number.
std::int32_t ChatProxy::getWorldChatCost() {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(303);
    if (!row) return 0;
    return StringUtil::TryParseInt(row->param).value_or(0);
}

void ChatProxy::addEnterHistory(const std::string& key, const std::string& str) {
    if (listHistory.size() >= kMaxHistory) listHistory.erase(listHistory.begin());
    // Drops the attachments: "hi&12-{...}" is kept as "hi". Without a '&' find gives npos and
    // substr takes the whole text.
    const std::string cut = str.substr(0, str.find('&'));
    const bool known = std::any_of(listHistory.begin(), listHistory.end(),
                                   [&key](const auto& entry) { return entry.id == key; });
    if (!known) listHistory.emplace_back(key, cut);
}

void ChatProxy::openChatAndChatExtend(std::int32_t idx) {
    // Set before the notification, which carries only the tab, so that a listener can read the
    // index from the proxy.
    extendIndex = idx;
    SendNotification(NotificationConstant::MAIN_UI_CHAT_SHOW, currentTab);
}

void ChatProxy::Reset() {
    _chatUindex = 0;
    // The list is emptied but stays present; GetChatVoListByChannel still gives none, because it
    // also tests for an empty result.
    if (chatPoList) chatPoList->clear();
}

// The hooks look the proxy up at each event instead of capturing one. They can therefore be
// installed before a proxy exists, and they do nothing while there is none.
void ChatProxy::InstallForRole() {
    RoleSeams::Instance().receiveResourceChat = [](std::int32_t id, std::int32_t amount) {
        if (ChatProxy* chat = Current()) chat->receiveResourceChat(id, amount);
    };
    RoleSeams::Instance().receiveExtraExp = [](const std::string& total, const std::string& serverLevelPart,
                                               const std::string& doubleExpPart) {
        if (ChatProxy* chat = Current()) chat->receiveExtraExp(total, serverLevelPart, doubleExpPart);
    };
}
