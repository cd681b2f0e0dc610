#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"

namespace {

std::map<int, std::set<std::string>> ById(std::span<const CommandName> names) {
    std::map<int, std::set<std::string>> byId;
    for (const CommandName& name : names) byId[name.id].insert(name.name);
    return byId;
}

TEST(ProtocolNames, HoldEveryRequestAndMessageName) {
    EXPECT_EQ(ProtocolIn::All().size(), 549u);
    EXPECT_EQ(ProtocolOut::All().size(), 702u);
    const auto in = ById(ProtocolIn::All());
    const auto out = ById(ProtocolOut::All());
    EXPECT_EQ(in.size(), 549u) << "request ids are distinct";
    EXPECT_EQ(out.size(), 701u) << "one message id carries two names";
    int shared = 0;
    int sameName = 0;
    for (const auto& [id, names] : in) {
        auto it = out.find(id);
        if (it == out.end()) continue;
        ++shared;
        if (it->second == names) ++sameName;
    }
    EXPECT_EQ(shared, 441);
    EXPECT_EQ(sameName, 409);
    EXPECT_EQ(in.begin()->first, 1001);
    EXPECT_EQ(out.rbegin()->first, 30006);
}

TEST(ProtocolNames, NamesAndIdsAgree) {
    static_assert(ProtocolIn::CMD_LOGIN == 1002 && ProtocolOut::CMD_LOGIN == 1002);
    static_assert(ProtocolIn::CMD_MAP_HEARTBEAT == 18202 && ProtocolIn::CMD_MAP_HEARTBEAT_EX == 18205);
    static_assert(ProtocolOut::CMD_MAP_GUANZHAN == 18425 && ProtocolOut::CMD_MAP_CAMP == 18425);
    static_assert(ProtocolIn::CMD_MAP_GUANZHAN == 18425);
    static_assert(ProtocolIn::CMD_ORGANIZE_SET == 5010 && ProtocolOut::CMD_ORGANIZE_ALERT == 5010);
    static_assert(ProtocolOut::CMD_ERROR_MESSAGE == 30006 && ProtocolOut::CMD_ALERT_MSG == 30001);
    // The table agrees with the constants it was made from.
    for (const CommandName& name : ProtocolIn::All()) {
        if (std::string(name.name) == "CMD_LOGIN_SUPPER") {
            EXPECT_EQ(name.id, 1028);
        }
    }
    const auto out = ById(ProtocolOut::All());
    EXPECT_EQ(out.at(18425), (std::set<std::string>{"CMD_MAP_CAMP", "CMD_MAP_GUANZHAN"}));
    EXPECT_EQ(ById(ProtocolIn::All()).at(18425), std::set<std::string>{"CMD_MAP_GUANZHAN"});
}

}  // namespace
