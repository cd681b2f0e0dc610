#include "features/chat/ChatDump.h"

#include <map>
#include <ostream>

#include "features/chat/ChatProxy.h"
#include "host/mvc/Facade.h"

void ChatDump::Write(std::ostream& out, const host::Facade& facade) {
    const ChatProxy* chat = facade.RetrieveProxy<ChatProxy>();
    if (!chat) {
        out << "chat: none\n";
        return;
    }
    std::map<std::int32_t, std::size_t> counts;
    if (chat->chatPoList)
        for (const ChatVO& vo : *chat->chatPoList) ++counts[vo.channelId];
    out << "chat: " << (chat->chatPoList ? chat->chatPoList->size() : 0) << " lines, tab " << chat->currentTab
        << ", send channel " << chat->sendChannel << "\n";
    for (const auto& [channel, count] : counts) {
        out << "chat channel " << channel << ": " << count << " lines\n";
        for (const ChatVO& vo : *chat->chatPoList) {
            if (vo.channelId != channel) continue;
            out << "chat line " << channel << " #" << vo.uIndex << " " << vo.senderId << " [" << vo.senderName
                << "] show " << vo.chatShowType << " voice " << vo.voiceID << ": " << vo.message << "\n";
        }
    }
    out << "chat history: " << chat->listHistory.size() << "\n";
    for (const auto& entry : chat->listHistory)
        out << "chat typed: " << entry.id << " -> " << entry.value << "\n";
    out << "chat item keys:";
    for (const auto& [key, json] : chat->dicReceiveItemVoJasonStr) out << ' ' << key;
    out << "\n";
    const auto partners = chat->readAllPrivateChatRole();
    out << "chat partners: " << partners.size() << "\n";
    for (const auto& partner : partners) {
        if (!partner) {
            out << "chat partner: unknown\n";
            continue;
        }
        const auto history = chat->readPrivateChatInforList(partner->roleId);
        out << "chat partner " << partner->roleId << " [" << partner->roleName << "] "
            << (history ? history->size() : 0) << " messages\n";
    }
}
