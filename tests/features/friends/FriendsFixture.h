/*
 * Gives the friend, mail and gift tests a set of fresh models and a way to hand them server
 * messages without a socket. A test builds a message with one of the writers, Feed runs it through
 * the decoders in the fixture's own table, and the models change and raise notifications. The
 * outcome is then read from the models, from Heard() or from Tips(). The writers must match the
 * decoders field for field, because the messages carry no field names or tags.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/NotificationCapture.h"
#include "core/wire/ByteArray.h"
#include "features/chat/ChatProxy.h"
#include "features/friends/friend/FriendFunctionMessage.h"
#include "features/friends/friend/FriendFunctionProxy.h"
#include "features/friends/gift/SendGiftsMessage.h"
#include "features/friends/gift/SendGiftsProxy.h"
#include "features/friends/mail/MailFunctionMessage.h"
#include "features/friends/mail/MailFunctionProxy.h"
#include "role/RoleDecoderFeed.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleTestSupport.h"
#include "settings/stored/SettingProxy.h"
#include "ui/tips/PopTips.h"

// A facade with the local role (id 2), the settings, the chat, friend, mail and gift models, their
// decoders in a table of their own, and writers of the friend and mail messages byte by byte.
class FriendsTest : public RoleTestBase {
protected:
    using N = NotificationConstant;
    using Bytes = std::vector<std::uint8_t>;
    static constexpr std::int64_t kSelf = 2;

    void SetUp() override {
        RoleTestBase::SetUp();
        // The names listed here are the ones tests can expect from Heard(). A derived fixture may
        // replace the capture with one of its own, and must then register its proxies again.
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{
            N::FRIEND_REFRESH_ALL_DATA, N::FRIEND_SEND_TO_SHOW_VIEW, N::FRIEND_REFRESH_DATA,
            N::REFRESH_SEND_GIFTS_VIEW, N::FRIEND_HANDLE_RECEIVE_NEW_APPLY,
            N::FRIEND_INSERT_ONE_LATELY_LINKMAN, N::FRIEND_SHOW_WISH_UI, N::FRIEND_REFRESH_WISH_UI,
            N::FRIEND_CLOSE_WISH_UI, N::FRIEND_PLAY_WISH_TEXIAO, N::MAIL_REFRESH_MAIL,
            N::FRIEND_RECEIVE_ITEM_PLUS});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<SettingProxy>());
        capture->RegisterProxy(std::make_unique<ChatProxy>());
        capture->RegisterProxy(std::make_unique<FriendFunctionProxy>());
        capture->RegisterProxy(std::make_unique<MailFunctionProxy>());
        capture->RegisterProxy(std::make_unique<SendGiftsProxy>());
        // Works only after the proxies are registered above; the same holds for the settings on
        // the next line.
        capture->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().roleid = kSelf;
        SettingProxy::Current()->settingModel.bBulletScreen_Friend = true;
        // The decoders go into this fixture's table, not the shared CommandManager instance. A
        // test that receives over a real socket has to register them there itself.
        Message::FriendFunctionMessage::RegisterDecoders(table);
        Message::MailFunctionMessage::RegisterDecoders(table);
        Message::SendGiftsMessage::RegisterDecoders(table);
        // The waiting tips are static and outlast a test, so leftovers would turn up in the next
        // test's Tips().
        PopTips::ResetForTests();
    }
    void TearDown() override {
        // The models go before the base takes down what they were built on.
        capture.reset();
        RoleTestBase::TearDown();
    }

    // The accessors dereference the current proxy, so they hold only between SetUp and TearDown.
    FriendFunctionProxy& friends() { return *FriendFunctionProxy::Current(); }
    MailFunctionProxy& mail() { return *MailFunctionProxy::Current(); }
    SendGiftsProxy& gifts() { return *SendGiftsProxy::Current(); }

    // A failed ASSERT here leaves Feed alone, not the test that called it, so the checks after it
    // still run.
    void Feed(const Bytes& bytes) { ASSERT_TRUE(FeedMessage(table, bytes)); }
    // The names heard since the last call, with the type after a ":" when there is one.
    std::vector<std::string> Heard() {
        // Reading clears the record, so a second call straight after returns nothing. A
        // notification N of type 3 is listed as "N:3".
        std::vector<std::string> names;
        for (const auto& n : capture->Heard()) names.push_back(n.Name() + (n.Type() ? ":" + *n.Type() : ""));
        capture->ClearHeard();
        return names;
    }
    // Unlike Heard(), this leaves the tips waiting, and a later call returns them again.
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const PoptipData& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }

    // Low byte first, and just the low 16 bits are kept: 6016 becomes 80 17.
    static void Int16(Bytes& out, std::int32_t v) {
        for (int i = 0; i < 2; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    // Eight bytes, low byte first: 7002 becomes 5A 1B and six zeros.
    static void Int64(Bytes& out, std::int64_t v) {
        for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    // Seven bits per byte, lowest group first, with the high bit set while more follow. 300
    // becomes AC 02; values below 128, zero included, take one byte. A negative number cast to
    // unsigned takes five.
    static void Varint(Bytes& out, std::uint32_t v) {
        while (v >= 0x80) {
            out.push_back(static_cast<std::uint8_t>(v | 0x80));
            v >>= 7;
        }
        out.push_back(static_cast<std::uint8_t>(v));
    }
    // The length counts UTF-8 bytes, not characters: 同门 is 06 00 and six bytes. An empty text is
    // 00 00.
    static void Text(Bytes& out, const std::string& text) {
        Int16(out, static_cast<std::int32_t>(text.size()));
        out.insert(out.end(), text.begin(), text.end());
    }
    static Bytes Id(std::int32_t id) {
        Bytes out;
        Int16(out, id);
        return out;
    }

    // The defaults let a test name just the fields it cares about, in the order declared here.
    // When a friend is moved into a custom group, his status takes that group's id.
    struct Friend {
        std::int64_t id = 0;
        std::string name = "";
        std::int32_t status = 1;
        std::int32_t online = 1;
        std::int32_t friendly = 100;
        std::string tags = "";
    };
    // The body shared by 6000 and 6001. The order is the wire order: one field added, dropped or
    // widened shifts all that follow it. Fields not taken from f are fixed filler.
    static void FriendBody(Bytes& out, const Friend& f) {
        Int64(out, f.id);
        Text(out, f.name);
        Varint(out, 30);  // lv
        Text(out, "青云阁");
        Text(out, "0101");
        Text(out, "白羊");
        Varint(out, 1);  // sex
        Text(out, "扬州");
        Text(out, "a,b");
        Text(out, "");
        Varint(out, static_cast<std::uint32_t>(f.friendly));
        Varint(out, static_cast<std::uint32_t>(f.status));
        Varint(out, static_cast<std::uint32_t>(f.online));
        Varint(out, 2);  // clan
        Varint(out, 1);  // camp
        Varint(out, 2);  // fzGender
        Text(out, "你好");
        Text(out, f.tags);
    }
    static Bytes FriendInfo(const std::vector<Friend>& list) {
        Bytes out = Id(6000);
        // The count comes before the bodies, so an empty list is a valid message: 70 17 00 00.
        Int16(out, static_cast<std::int32_t>(list.size()));
        for (const Friend& f : list) FriendBody(out, f);
        return out;
    }
    // One body straight after the id, without a count.
    static Bytes OneFriend(const Friend& f) {
        Bytes out = Id(6001);
        FriendBody(out, f);
        return out;
    }
    struct Group {
        std::int32_t id;
        std::string name;
        std::string members;
    };
    static Bytes Groups(const std::vector<Group>& groups) {
        Bytes out = Id(6002);
        Int16(out, static_cast<std::int32_t>(groups.size()));
        for (const Group& g : groups) {
            // A varint here, so group 9 is the single byte 09, while the requests to the server
            // write a group id in four bytes.
            Varint(out, static_cast<std::uint32_t>(g.id));
            Text(out, g.name);
            Text(out, g.members);
        }
        return out;
    }
    // An applicant has a layout of his own and can't go through FriendBody: the clan comes first
    // and is one plain byte, where a friend's clan is a varint near the end.
    static Bytes Application(std::int64_t id, const std::string& name) {
        Bytes out = Id(6011);
        out.push_back(3);  // clan
        Int64(out, id);
        Text(out, name);
        Varint(out, 20);
        Text(out, "");
        Text(out, "");
        Text(out, "");
        Varint(out, 0);
        Text(out, "");
        Text(out, "");
        Text(out, "");
        Varint(out, 0);
        Varint(out, 0);
        Varint(out, 1);
        Varint(out, 1);
        Text(out, "");
        Text(out, "剑客_侠士");
        return out;
    }
    static Bytes Online(std::int64_t id, bool online) {
        Bytes out = Id(6114);
        Int64(out, id);
        out.push_back(online ? 1 : 0);
        return out;
    }
    struct Mail {
        std::int32_t id;
        std::string attachments;
        std::int32_t isFetch = 1;
        std::int32_t isRead = 1;
        std::int32_t red = 0;
    };
    static Bytes Mails(const std::vector<Mail>& mails) {
        Bytes out = Id(17000);
        Int16(out, static_cast<std::int32_t>(mails.size()));
        for (const Mail& m : mails) {
            Varint(out, static_cast<std::uint32_t>(m.id));
            // The title is made from the id, so mail 3 is 标题3 and tests can tell the mails apart.
            Text(out, "标题" + std::to_string(m.id));
            Text(out, "正文");
            Text(out, m.attachments);
            // The two flags are single bytes between varints; a value above 255 would be cut.
            out.push_back(static_cast<std::uint8_t>(m.isFetch));
            out.push_back(static_cast<std::uint8_t>(m.isRead));
            Varint(out, 1700000000u);
            Varint(out, static_cast<std::uint32_t>(m.red));
        }
        return out;
    }

    static std::vector<std::int64_t> Ids(const FriendList& list) {
        std::vector<std::int64_t> ids;
        // An empty reference is listed as -1 and not skipped, so positions and length still match
        // the list.
        for (const FriendRef& f : list) ids.push_back(f ? f->id : -1);
        return ids;
    }

    CommandManager table;
    std::unique_ptr<NotificationCapture> capture;
};
