/*
 * Holds the protocol's request table and message table to literal counts, names and ids, so that a
 * lost or added entry changes a checked number. ById turns a table into sets of names per id for
 * the counting checks, while IdOf looks a single name up for the pinned pairs. The two tables are
 * separate name spaces: they share many ids, and an id may mean different things in each.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"

namespace {

// Ids come out ascending because the map is sorted, so begin() holds the lowest id and rbegin()
// the highest. Names under one id gather in a set, which makes the map's size the number of
// distinct ids, not of entries.
std::map<int, std::set<std::string>> ById(std::span<const CommandName> names) {
    std::map<int, std::set<std::string>> byId;
    for (const CommandName& name : names) byId[name.id].insert(name.name);
    return byId;
}

TEST(ProtocolNames, HoldEveryRequestAndMessageName) {
    EXPECT_EQ(ProtocolIn::All().size(), 549u);
    EXPECT_EQ(ProtocolOut::All().size(), 703u);
    const auto in = ById(ProtocolIn::All());
    const auto out = ById(ProtocolOut::All());
    EXPECT_EQ(in.size(), 549u) << "request ids are distinct";
    // 703 entries fall on 702 ids because 18425 carries both CMD_MAP_CAMP and CMD_MAP_GUANZHAN.
    EXPECT_EQ(out.size(), 702u) << "one message id carries two names";
    int shared = 0;
    int sameName = 0;
    for (const auto& [id, names] : in) {
        auto it = out.find(id);
        if (it == out.end()) continue;
        ++shared;
        // Whole sets are compared, so 18425 counts as shared but not as the same name: one side
        // has one name, the other two. 5010 differs as well.
        if (it->second == names) ++sameName;
    }
    EXPECT_EQ(shared, 442);
    EXPECT_EQ(sameName, 410);
    EXPECT_EQ(in.begin()->first, 1001);
    EXPECT_EQ(out.rbegin()->first, 30006);
}

// The id a table gives a name, or none when the name is not in it.
std::optional<std::int32_t> IdOf(std::span<const CommandName> names, std::string_view name) {
    for (const CommandName& entry : names)
        if (entry.name == name) return entry.id;
    return std::nullopt;
}

struct Pinned {
    const char* name;
    std::int32_t id;
};

TEST(ProtocolNames, NamesAndIdsAgree) {
    // These check the constants while compiling, so a wrong one stops the build. The tables are
    // data of their own and are checked at run time below.
    static_assert(ProtocolIn::CMD_LOGIN == 1002 && ProtocolOut::CMD_LOGIN == 1002);
    static_assert(ProtocolIn::CMD_MAP_HEARTBEAT == 18202 && ProtocolIn::CMD_MAP_HEARTBEAT_EX == 18205);
    static_assert(ProtocolOut::CMD_MAP_GUANZHAN == 18425 && ProtocolOut::CMD_MAP_CAMP == 18425);
    static_assert(ProtocolIn::CMD_MAP_GUANZHAN == 18425);
    static_assert(ProtocolIn::CMD_ORGANIZE_SET == 5010 && ProtocolOut::CMD_ORGANIZE_ALERT == 5010);
    static_assert(ProtocolOut::CMD_ERROR_MESSAGE == 30006 && ProtocolOut::CMD_ALERT_MSG == 30001);
    // The tables' names and ids against literal expectations: a name missing from its table fails.
    const Pinned requests[] = {
        {"CMD_SERVER_GETTIME", 1001},
        {"CMD_LOGIN", 1002},
        {"CMD_LOGIN_SUPPER", 1028},
        {"CMD_ORGANIZE_SET", 5010},
        {"CMD_GUILDRING_ACC", 15010},
        {"CMD_MAP_HEARTBEAT", 18202},
        {"CMD_MAP_HEARTBEAT_EX", 18205},
        {"CMD_MAP_GUANZHAN", 18425},
        {"CMD_GUILDDART_DART_CHANGE_NAME", 29026},
    };
    for (const Pinned& pinned : requests)
        EXPECT_EQ(IdOf(ProtocolIn::All(), pinned.name), pinned.id) << pinned.name;
    const Pinned messages[] = {
        {"CMD_SERVER_GETTIME", 1001}, {"CMD_LOGIN", 1002},          {"CMD_FETCH_SERVERINFO", 1003},
        {"CMD_WHAT_TIME", 1005},      {"CMD_CREATE_USER", 1006},    {"CMD_CREATE_ROLE", 1007},
        {"CMD_LOGIN_QUEUE", 1008},    {"CMD_ROLE_LOGOFF", 1011},    {"CMD_ORGANIZE_ALERT", 5010},
        {"CMD_MAP_HEARTBEAT", 18202}, {"CMD_MAP_CAMP", 18425},      {"CMD_MAP_GUANZHAN", 18425},
        {"CMD_ALERT_MSG", 30001},     {"CMD_ERROR_MESSAGE", 30006},
    };
    for (const Pinned& pinned : messages)
        EXPECT_EQ(IdOf(ProtocolOut::All(), pinned.name), pinned.id) << pinned.name;
    EXPECT_EQ(IdOf(ProtocolIn::All(), "CMD_ORGANIZE_ALERT"), std::nullopt) << "a message name is no request";
    EXPECT_EQ(IdOf(ProtocolOut::All(), "CMD_LOGIN_SUPPER"), std::nullopt) << "a request name is no message";

    const auto out = ById(ProtocolOut::All());
    EXPECT_EQ(out.at(18425), (std::set<std::string>{"CMD_MAP_CAMP", "CMD_MAP_GUANZHAN"}));
    EXPECT_EQ(ById(ProtocolIn::All()).at(18425), std::set<std::string>{"CMD_MAP_GUANZHAN"});
}

TEST(ProtocolNames, TablesAreInIdOrderWithEachNameOnce) {
    for (std::span<const CommandName> table : {ProtocolIn::All(), ProtocolOut::All()}) {
        std::set<std::string> names;
        for (std::size_t i = 0; i < table.size(); ++i) {
            EXPECT_TRUE(names.insert(table[i].name).second) << table[i].name;
            if (i > 0) {
                // Equal neighbours are allowed because 18425 stands twice in the message table.
                // That request ids do not repeat is checked by the distinct count above.
                EXPECT_LE(table[i - 1].id, table[i].id) << table[i].name;
            }
        }
    }
    EXPECT_STREQ(ProtocolIn::All().front().name, "CMD_SERVER_GETTIME");
    EXPECT_STREQ(ProtocolIn::All().back().name, "CMD_GUILDDART_DART_CHANGE_NAME");
    EXPECT_STREQ(ProtocolOut::All().back().name, "CMD_ERROR_MESSAGE");
}

}  // namespace
