/*
 * Writes the state of the friend, mail and gift proxies to a stream as plain text. Write looks
 * each proxy up in the facade by its NAME and prints its section straight from the public fields.
 * A missing friend model gets a line saying so, while a missing mail or gift model leaves its
 * section out. The proxies are held through pointers to const, so a dump only reads them.
 */
#include "features/friends/FriendsDump.h"

#include <ostream>

#include "features/friends/friend/FriendFunctionProxy.h"
#include "features/friends/gift/SendGiftsProxy.h"
#include "features/friends/mail/MailFunctionProxy.h"
#include "host/mvc/Facade.h"

namespace {

// The number in brackets is the size of the list, null entries included, though the loop skips
// those. A list of a null, 7 (online) and 9 (offline) under the name "online" gives "friends
// online (3): 7+ 9-".
void List(std::ostream& out, const char* name, const FriendList& list) {
    out << "friends " << name << " (" << list.size() << "):";
    for (const FriendRef& f : list) {
        if (!f) continue;
        out << " " << f->id << (f->M_IsOnLine() ? "+" : "-");
    }
    out << "\n";
}

// Gives null both when nothing is found under P::NAME and when what is found has another type, so
// the caller has one pointer to test.
template <class P>
P* Find(const host::Facade& facade) {
    return dynamic_cast<P*>(facade.RetrieveProxy(P::NAME));
}

}  // namespace

void FriendsDump::Write(std::ostream& out, const host::Facade& facade) {
    if (const FriendFunctionProxy* friends = Find<FriendFunctionProxy>(facade)) {
        List(out, "friend list", friends->m_friendDataList);
        List(out, "online", friends->m_onLineFriend);
        List(out, "blacklist", friends->m_darkList);
        List(out, "ungrouped", friends->m_allFriendDataList);
        List(out, "recent", friends->m_latelyList);
        List(out, "other", friends->m_otherGroupList);
        for (const FriendGroupRef& g : friends->m_friendGroupList) {
            out << "friends group " << g->id << " " << g->name << " ids=";
            for (std::size_t i = 0; i < g->frindsId.size(); ++i) out << (i ? "," : "") << g->frindsId[i];
            out << " records=";
            // A null record prints as 0 and so keeps its place: "records=7,0" means two entries,
            // the second without a record.
            for (std::size_t i = 0; i < g->friendVO.size(); ++i)
                out << (i ? "," : "") << (g->friendVO[i] ? g->friendVO[i]->id : 0);
            out << "\n";
        }
        List(out, "applications", friends->m_friRequestList);
        out << "friends wishes (" << friends->m_friendWishVoList.size() << "):";
        for (const FriendWishVo& w : friends->m_friendWishVoList)
            out << " " << w.roldId << "/" << w.type << "/" << w.value;
        out << " answer=" << friends->m_friendWishType << "\n";
    } else {
        out << "friends: no model\n";
    }
    if (const MailFunctionProxy* mail = Find<MailFunctionProxy>(facade)) {
        out << "mail box (" << mail->m_mailGroup.size() << ") first=" << mail->isFirstInitMailData << "\n";
        for (const MailRef& m : mail->m_mailGroup) {
            out << "mail " << m->id << " " << m->title << " read=" << m->isRead << " fetch=" << m->isFetch
                << " red=" << m->redTips << " time=" << m->createTime << " items=";
            // A dash marks a mail without attachments. Otherwise each one is item id, count and
            // bind flag, as in "101x2/1,205x1/0".
            if (m->itemList.empty()) out << "-";
            for (std::size_t i = 0; i < m->itemList.size(); ++i)
                out << (i ? "," : "") << m->itemList[i].itemId << "x" << m->itemList[i].num << "/"
                    << m->itemList[i].bind;
            out << "\n";
        }
        out << "mail red point: " << (mail->IfCanShowRedPoint() ? "on" : "off") << "\n";
    }
    if (const SendGiftsProxy* gifts = Find<SendGiftsProxy>(facade)) {
        out << "gift queue (" << gifts->giftList.size() << ")";
        for (const FriendGiftData& g : gifts->giftList) out << " " << g.itemId << "x" << g.itemCount;
        out << " limits=";
        // The limits exist only once friendGiftNum is set, so the pointer is tested and "none"
        // written without it.
        if (gifts->friendGiftNum)
            out << gifts->friendGiftNum->roldId << "/" << gifts->friendGiftNum->itemId << " used "
                << gifts->friendGiftNum->uselimit << " received " << gifts->friendGiftNum->receiveLimit;
        else
            out << "none";
        out << "\n";
    }
}
