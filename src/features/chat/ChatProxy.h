#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "features/chat/ChatVO.h"

struct ItemVO;

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

// The chat model, so far the lines the client writes itself (the get-item channel, the voice
// buttons' notices), the channel filters and the last tab of the chat window.
class ChatProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "ChatProxy";

    struct Line {
        std::int32_t channel = 0;
        std::string text;
    };

    ChatProxy();

    static ChatProxy* Current();

    // The newest lines, at most ChatType::maxChat (the oldest go first).
    const std::deque<Line>& Lines() const { return lines_; }

    // "你获得了" and, in green, the amount with the resource's item link.
    void receiveResourceChat(std::int32_t resourceId, std::int32_t amount);
    // The experience line with its double-experience and server-level parts, each in green.
    void receiveExtraExp(const std::string& total, const std::string& serverLevelPart,
                         const std::string& doubleExpPart);

    // "你获得了", the count in green, "个" and the link of the gained item, keyed by its item id; the
    // item's record is stored as a received item under that key.
    void receiveGetItemChat(const ItemVO& vo, std::int32_t num);
    // The item records the lines carry, by item key; at most kMaxReceivedItems (a new key beyond
    // that evicts one).
    static constexpr std::size_t kMaxReceivedItems = 51;
    std::map<std::string, std::string> dicReceiveItemVoJasonStr;
    void addReceiveJasonStr(const std::string& key, const std::string& jason);

    // A line from the server: stored and told to the chat readers.
    void receiveLine(ChatVO vo);

    // The chat window's tab shown last; kept across Reset.
    std::int32_t currentTab = 0;

    // False when the player switched the channel off in the chat settings (its stored int is not
    // 0); true for channels without a switch.
    static bool isChatSettingActive(std::int32_t channel);
    // The not-in-team and not-in-guild notices: a pure-text line on the team or guild channel and
    // the same text as a floating tip.
    void notInTeamChatTip();
    void notInGuildChatTip();
    // Sends a line on a channel; empty texts are not sent, longer ones are cut to 100 characters.
    // The sending itself belongs to the chat protocol: it goes to ChatSeams::send when filled.
    void sendChat(const std::string& text, std::int32_t channel, bool needAddHistory, std::int64_t receiver,
                  bool maskWords);

    void Reset() override { lines_.clear(); }

    // Lets the role model write its lines.
    static void InstallForRole();

private:
    // Stores the line and tells the chat readers ("CHAT_NEW_CHAT_RECEIVE").
    void Add(std::int32_t channel, std::string text, std::int32_t showType = 0);

    std::deque<Line> lines_;
};
