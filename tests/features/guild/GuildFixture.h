/*
 * Gives guild tests a model that is fed as if by the network. A test builds a message with the
 * static writers, Feed passes the bytes to the decoders in the fixture's own table, and the
 * decoders change the guild model, whose notifications the capture records for Heard. The writers
 * append fields by position with no tags, so their order is the message format and has to match
 * what the decoders read. The proxies must be registered before role() or gang() is used.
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
#include "features/guild/model/GangMessage.h"
#include "features/guild/model/GangProxy.h"
#include "role/RoleDecoderFeed.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleTestSupport.h"
#include "ui/tips/PopTips.h"

// A facade with the local role (id 2), the chat and the guild model, the guild decoders in a table
// of their own, and helpers that write guild messages byte by byte.
class GuildTest : public RoleTestBase {
protected:
    using N = NotificationConstant;
    using Bytes = std::vector<std::uint8_t>;
    // Also appears as plain text "2" in the steal and water lists of the plant tests.
    static constexpr std::int64_t kSelf = 2;

    void SetUp() override {
        RoleTestBase::SetUp();
        WriteTables({{"SystemParam", Records(R"(<R id="29" param="16|300|2|86400"/>)"
                                             R"(<R id="205" param="0|0|0|0|0|0|0|7001|7002"/>)")}});
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{
            N::GANG_VIEW_REFRESH_INFO, N::GANG_VIEW_REFRESH_LIST_INFO, N::GANG_VIEW_CREATE_SUCCESSED,
            N::GANG_VIEW_REAL_CREATE_SUVVESSED, N::GANG_VIEW_REFRESH_APPLY_LIST_DATA,
            N::GANG_VIEW_REFRESH_APPLY_OR_RESPONSE_INFO, N::GANG_VIEW_REFRESH_RESPONSE_INFO,
            N::GANG_VIEW_CHANGE_POSITION_SUCCESSED, N::GANG_VIEW_CLOSE_GANG_UI,
            N::GANG_VIEW_REFRESH_RED_POINT_DATA, N::GANG_WARS_PRELIMINARY_OPEN_OR_CLOSE,
            N::PERSONAL_GUILD_STATE_CHANGE, N::GANG_VIEW_GET_FIRST_REWARD_SUCCESSED,
            N::GANG_VIEW_REFRESH_QINGJIA_STATE, N::GANG_VIEW_HANDLE_QINGJIA_SUCCESSED,
            N::GANG_VIEW_EDIT_DECLARATION_SUCCESSED, N::GANG_VIEW_KICK_OFF_SUCCESSED});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<ChatProxy>());
        capture->RegisterProxy(std::make_unique<GangProxy>());
        role().roleid = kSelf;
        role().level = 40;
        // The decoders go into the fixture's table and not into CommandManager::Instance(), so
        // messages that arrive over a socket need a registration of their own.
        Message::GangMessage::RegisterDecoders(table);
        PopTips::ResetForTests();
    }
    void TearDown() override {
        // The proxies go with the capture, before the base class takes down what lies beneath
        // them.
        capture.reset();
        RoleTestBase::TearDown();
    }

    RoleBaseInfoVO& role() { return capture->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo(); }
    // Dereferences the current proxy unchecked, so it needs a registered GangProxy.
    GangProxy& gang() { return *GangProxy::Current(); }

    // An exception from a decoder passes through here. Tests that expect one call FeedMessage
    // themselves.
    void Feed(const Bytes& bytes) { ASSERT_TRUE(FeedMessage(table, bytes)); }
    // Reading also clears, so each call returns the names heard since the one before, in the order
    // they were heard.
    std::vector<std::string> Heard() {
        std::vector<std::string> names;
        for (const auto& n : capture->Heard()) names.push_back(n.Name());
        capture->ClearHeard();
        return names;
    }

    // Little-endian writers for hand-made messages.
    static void Int16(Bytes& out, std::int32_t v) {
        for (int i = 0; i < 2; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    // Takes 64 bits but writes the lowest four bytes; anything above them is lost.
    static void Int32(Bytes& out, std::int64_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    static void Int64(Bytes& out, std::int64_t v) {
        for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    // Seven bits per byte, lowest first, with the high bit set while more follow. 300 gives AC and
    // then 02, and 0 still gives one byte. A negative value cast to unsigned takes five bytes.
    static void Varint(Bytes& out, std::uint32_t v) {
        while (v >= 0x80) {
            out.push_back(static_cast<std::uint8_t>(v | 0x80));
            v >>= 7;
        }
        out.push_back(static_cast<std::uint8_t>(v));
    }
    // The prefix counts bytes and not characters, so a Chinese name counts more than its length on
    // screen. It has 16 bits, so the text must stay below 65536 bytes.
    static void Text(Bytes& out, const std::string& text) {
        Int16(out, static_cast<std::int32_t>(text.size()));
        out.insert(out.end(), text.begin(), text.end());
    }
    static Bytes Id(std::int32_t id) {
        Bytes out;
        Int16(out, id);
        return out;
    }

    // One member slot, present, with the fields that tests look at; the others are small values.
    static void MemberSlot(Bytes& out, std::int64_t roleId, const std::string& name, std::int32_t position,
                           std::int32_t login = 10, std::int32_t logoff = 5, std::int32_t off = 0) {
        // Presence flag: 1 means that the fields follow, while an absent slot is a lone 0.
        Int32(out, 1);
        Int64(out, roleId);
        Text(out, name);
        Varint(out, 1);   // gender
        Varint(out, 30);  // level
        Varint(out, 2);   // clan
        Int64(out, 5000);
        Int32(out, login);
        Int32(out, logoff);
        Int32(out, 100);  // joinSec
        Varint(out, static_cast<std::uint32_t>(off));
        Int64(out, 7);   // gold
        Int64(out, 9);   // cumulateGold
        Varint(out, 3);  // popularity
        Varint(out, static_cast<std::uint32_t>(position));
        Varint(out, 4);    // buildCount
        Varint(out, 5);    // campCount
        out.push_back(0);  // getReward
    }
    // Stays an aggregate, so Member{id, name, position} sets the first three fields and the rest
    // keep their defaults. New fields belong after these three, or such calls would change their
    // meaning.
    struct Member {
        std::int64_t roleId;
        std::string name;
        std::int32_t position;
        // The rest of the record; a member is online by default.
        std::int32_t level = 30;
        std::int32_t clan = 2;
        std::int64_t power = 5000;
        std::int32_t login = 10;
        std::int32_t logoff = 5;
        std::int32_t joinSec = 100;
        std::int32_t off = 0;
        std::int64_t gold = 7;
        std::int32_t buildCount = 4;
        std::int32_t campCount = 5;
        std::int32_t getReward = 0;
    };
    // Writes the same layout as the overload above, with more of the fields open to the test. The
    // two must change together; with default values they give the same bytes.
    static void MemberSlot(Bytes& out, const Member& m) {
        Int32(out, 1);
        Int64(out, m.roleId);
        Text(out, m.name);
        Varint(out, 1);  // gender
        Varint(out, static_cast<std::uint32_t>(m.level));
        Varint(out, static_cast<std::uint32_t>(m.clan));
        Int64(out, m.power);
        Int32(out, m.login);
        Int32(out, m.logoff);
        Int32(out, m.joinSec);
        Varint(out, static_cast<std::uint32_t>(m.off));
        Int64(out, m.gold);
        Int64(out, 9);   // cumulateGold
        Varint(out, 3);  // popularity
        Varint(out, static_cast<std::uint32_t>(m.position));
        Varint(out, static_cast<std::uint32_t>(m.buildCount));
        Varint(out, static_cast<std::uint32_t>(m.campCount));
        out.push_back(static_cast<std::uint8_t>(m.getReward));
    }
    // The content of a 22000 message. Its defaults describe a valid guild, so a test sets just the
    // fields it is about.
    struct Record {
        std::int32_t result = 1;
        std::int32_t id = 5;
        std::string name = "青云阁";
        // position id and its rights, as listed
        std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> positions{{999, {1, 2, 6, 7, 8}}};
        // Written as it stands and not derived from members, so a test can let the two differ.
        std::int32_t memberAmount = 2;
        // absent slots are written as presence 0
        std::vector<std::optional<Member>> members;
        std::vector<std::int32_t> days{1, 2, 3};
        std::int32_t prosperity = 88;
        std::int32_t valid = 1;
        std::int32_t joined = 0;
    };
    static Bytes GuildInfo(const Record& r) {
        Bytes out = Id(22000);
        Int32(out, r.result);
        // A result below 1 ends the message after six bytes, two for the id and four for the
        // result.
        if (r.result < 1) return out;
        Varint(out, static_cast<std::uint32_t>(r.id));
        Text(out, r.name);
        Text(out, "宣言");
        Int64(out, 7001);
        Text(out, "帮主");
        Int32(out, 1000);
        Int16(out, static_cast<std::int32_t>(r.positions.size()));
        for (const auto& [position, rights] : r.positions) {
            Varint(out, static_cast<std::uint32_t>(position));
            Int16(out, static_cast<std::int32_t>(rights.size()));
            for (std::int32_t right : rights) Varint(out, static_cast<std::uint32_t>(right));
        }
        Varint(out, static_cast<std::uint32_t>(r.memberAmount));
        // The four building levels, all different so that a mix-up of their order shows.
        for (std::uint32_t level : {1u, 2u, 3u, 4u}) Varint(out, level);
        // Counts the absent slots too, since each of them still writes its presence flag.
        Int16(out, static_cast<std::int32_t>(r.members.size()));
        for (const auto& member : r.members) {
            if (member)
                MemberSlot(out, *member);
            else
                Int32(out, 0);
        }
        Varint(out, 40);  // popularity
        Varint(out, 6);   // today's gain
        Int16(out, static_cast<std::int32_t>(r.days.size()));
        for (std::int32_t day : r.days) Varint(out, static_cast<std::uint32_t>(day));
        Varint(out, static_cast<std::uint32_t>(r.prosperity));
        // Three different amounts, so that swapped currencies would be noticed.
        Int64(out, 500);  // gold
        Int64(out, 60);   // wood
        Int64(out, 70);   // silver
        out.push_back(static_cast<std::uint8_t>(r.valid));
        Text(out, "公告");
        out.push_back(static_cast<std::uint8_t>(r.joined));
        return out;
    }
    // Serves the messages that consist of nothing but a member list; the id decides which one,
    // such as 22005 for the applicants.
    static Bytes Members(std::int32_t id, const std::vector<Member>& members) {
        Bytes out = Id(id);
        Int16(out, static_cast<std::int32_t>(members.size()));
        for (const Member& m : members) MemberSlot(out, m);
        return out;
    }
    // A message whose whole body is one result byte.
    static Bytes Result(std::int32_t id, std::uint8_t result) {
        Bytes out = Id(id);
        out.push_back(result);
        return out;
    }
    // Reduces a member list to its role ids in list order, so that a test can compare content and
    // sorting at once.
    std::vector<std::int64_t> Ids(const std::vector<GangProxy::Member>& list) {
        std::vector<std::int64_t> ids;
        for (const auto& m : list) ids.push_back(m->roleId);
        return ids;
    }

    CommandManager table;
    std::unique_ptr<NotificationCapture> capture;
};
