#include <gtest/gtest.h>

#include "realm/RawClient.h"
#include "realm/net/GameServer.h"
#include "realm/role/RenameDesk.h"
#include "realm/settings/SettingRequestsDesk.h"

namespace {

using realm::Bytes;
using realm::RenameDesk;

TEST(RenameDesk, ReadsTheNameOfWholeRequestsOnly) {
    const std::pair<Bytes, std::optional<std::string>> cases[] = {
        {{0x58, 0x04, 0x03, 0x00, 0x61, 0x62, 0x63}, "abc"},
        {{0x58, 0x04, 0x00, 0x00}, ""},
        {{0x58, 0x04, 0x03, 0x00, 0x61, 0x62}, std::nullopt},
        {{0x58, 0x04, 0xFF, 0xFF, 0x61}, std::nullopt},
        {{0x58, 0x04, 0x03}, std::nullopt},
        {{0x59, 0x04, 0x01, 0x00, 0x61}, std::nullopt},
    };
    for (const auto& [payload, name] : cases) EXPECT_EQ(RenameDesk::Parse(payload), name);
}

TEST(RenameDesk, AnswersTheResultAndTheNameOnlyOnSuccess) {
    EXPECT_EQ(RenameDesk::Answer(1, "abc"), (Bytes{0x58, 0x04, 0x01, 0x03, 0x00, 0x61, 0x62, 0x63}));
    EXPECT_EQ(RenameDesk::Answer(2, "abc"), (Bytes{0x58, 0x04, 0x02}));
}

// A name of white space only (the ideographic space too) or one cut inside a tag is answered as the
// server answers an illegal name: a result other than 1 and 2, for the rename as for the rename
// item; a name that passes is answered with itself.
TEST(RenameDesk, AnIllegalNameIsAnsweredAsIllegal) {
    RenameDesk rename;
    realm::SettingRequestsDesk item;
    realm::GameServer server;  // stops first: its answers use the desks
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    rename.AttachTo(server);
    item.AttachTo(server);
    test::RawGameClient client(server.Port());
    const auto ask = [&client](std::uint8_t low, std::uint8_t high, const std::string& name) {
        Bytes payload{low, high, static_cast<std::uint8_t>(name.size()), static_cast<std::uint8_t>(name.size() >> 8)};
        payload.insert(payload.end(), name.begin(), name.end());
        client.Send(realm::Frame(payload));
        return client.ReadFrame();
    };
    for (const std::string name : {"\u3000\u3000\u3000", "   ", "侠客<col"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ask(0x58, 0x04, name), (Bytes{0x00, 0x00, 0x00, 0x03, 0x58, 0x04, 0x03}));  // 1112
        EXPECT_EQ(ask(0x59, 0x04, name), (Bytes{0x00, 0x00, 0x00, 0x03, 0x59, 0x04, 0x03}));  // 1113
    }
    EXPECT_EQ(ask(0x58, 0x04, "侠客"), realm::Frame(RenameDesk::Answer(RenameDesk::kAccepted, "侠客")));
}

}  // namespace
