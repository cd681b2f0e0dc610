/*
 * Writes the state of the chat features to a stream as plain text lines: messages grouped by
 * channel, typed history, private partners, the horn bar and the red envelopes. Write is the entry
 * point and ends by calling the horn and envelope parts, which fetch their own objects from the
 * facade. It reads through const pointers, and absent proxies or message and envelope lists are
 * reported as none or 0.
 */
#include "features/chat/ChatDump.h"

#include <map>
#include <ostream>

#include "features/chat/ChatProxy.h"
#include "features/chat/envelope/RedEnvelopeProxy.h"
#include "features/chat/horn/HornMediator.h"
#include "features/chat/horn/HornView.h"
#include "host/mvc/Facade.h"

void ChatDump::Write(std::ostream& out, const host::Facade& facade) {
    const ChatProxy* chat = facade.RetrieveProxy<ChatProxy>();
    // Returning here also leaves out the horn and envelope parts, since they are called at the
    // end.
    if (!chat) {
        out << "chat: none\n";
        return;
    }
    // An ordered map, so channels come out in ascending order whatever order the messages arrived
    // in.
    std::map<std::int32_t, std::size_t> counts;
    if (chat->chatPoList)
        for (const ChatVO& vo : *chat->chatPoList) ++counts[vo.channelId];
    out << "chat: " << (chat->chatPoList ? chat->chatPoList->size() : 0) << " lines, tab " << chat->currentTab
        << ", send channel " << chat->sendChannel << "\n";
    for (const auto& [channel, count] : counts) {
        out << "chat channel " << channel << ": " << count << " lines\n";
        // The whole list is walked once per channel, which groups the lines and keeps their list
        // order within each channel. The list cannot be null here: counts has entries only if it
        // was read above.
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
        // An empty entry is still part of the partner count above, so it gets a line of its own to
        // keep the two in step.
        if (!partner) {
            out << "chat partner: unknown\n";
            continue;
        }
        const auto history = chat->readPrivateChatInforList(partner->roleId);
        out << "chat partner " << partner->roleId << " [" << partner->roleName << "] "
            << (history ? history->size() : 0) << " messages\n";
    }
    WriteHorn(out, facade);
    WriteEnvelopes(out, facade);
}

void ChatDump::WriteHorn(std::ostream& out, const host::Facade& facade) {
    // The cast gives null both for an absent mediator and for one of another type, and either is
    // reported as a hidden bar.
    const auto* horn = dynamic_cast<const HornMediator*>(facade.RetrieveMediator(HornMediator::NAME));
    const HornView* bar = horn ? horn->view() : nullptr;
    // Two separate queues are counted: the one in the view and the one the mediator holds. The
    // second is reported even when there is no view.
    out << "horn bar: " << (bar ? "shown" : "hidden") << ", " << (bar ? bar->listHorn.size() : 0)
        << " waiting, " << (horn ? horn->waiting() : 0) << " before the bar\n";
    if (!bar) return;
    for (const auto& [name, text] : bar->listHorn) out << "horn waiting [" << name << "]: " << text << "\n";
}

void ChatDump::WriteEnvelopes(std::ostream& out, const host::Facade& facade) {
    const RedEnvelopeProxy* envelopes = facade.RetrieveProxy<RedEnvelopeProxy>();
    if (!envelopes) {
        out << "envelopes: none\n";
        return;
    }
    // A null list and an empty list both read as 0.
    const std::size_t count = envelopes->listRedEnvelope ? envelopes->listRedEnvelope->size() : 0;
    out << "envelopes: " << count << ", grabbed today " << envelopes->_takedWorld << " world "
        << envelopes->_takedGuild << " guild, grabbable " << envelopes->getUnTakedRed() << ", send type "
        << envelopes->sendType << "\n";
    if (envelopes->listRedEnvelope) {
        for (const RedEnvelopeVO& vo : *envelopes->listRedEnvelope) {
            out << "envelope " << vo.id << " kind " << vo.redType << " audience " << vo.sendType << " status "
                << vo.status << " [" << vo.ownName << "] " << vo.gold << ": " << vo.content << " takers";
            // Takers are appended to the envelope's own line as name=money, so one envelope stays
            // one record.
            for (const PersonMoney& taker : *vo.listPlayer) out << ' ' << taker.name << '=' << taker.money;
            out << "\n";
        }
    }
    const std::size_t packets =
        envelopes->listRedEnvelopeWelfare ? envelopes->listRedEnvelopeWelfare->size() : 0;
    // The count is written even without a list, so this line appears whenever the envelope proxy
    // exists.
    out << "welfare packets: " << packets << "\n";
    if (envelopes->listRedEnvelopeWelfare)
        for (const RedEnvelopeWelfareVO& packet : *envelopes->listRedEnvelopeWelfare)
            out << "welfare packet " << packet.idx << " item " << packet.awardItem << " [" << packet.awardName
                << "] shares " << packet.awardNum << " expires " << packet.expireTime << "\n";
}
