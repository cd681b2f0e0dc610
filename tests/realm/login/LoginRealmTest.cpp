/*
 * Walks the whole way into a started LoginRealm as a client would: it fetches the server list over
 * HTTP, takes the auth address from it, trades a channel proof for a token there and logs in to
 * the game server. The second case skips list and auth and uses the credential from the sign-in
 * file. Start has to come first, because it brings up the services and writes the files read
 * later.
 */
#include "realm/login/LoginRealm.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "realm/Fetch.h"
#include "realm/RawClient.h"
#include "support/TestFolder.h"

namespace {

using realm::Bytes;
using test::Hex;

TEST(RealmLoginRealm, ListsItsOwnGameServerAndAuthAndItsCredentialsOpenBothLogins) {
    const std::filesystem::path dir = test::OwnTempPath("realm_login_realm");
    // Clears what an earlier run may have left, so the files read below come from this Start.
    test::RemoveTree(dir);
    std::filesystem::create_directories(dir);
    realm::LoginRealm login;
    realm::LoginRealm::Options options;
    options.caFile = dir / "ca.pem";
    options.signInFile = dir / "sign-in.json";
    std::string error;
    ASSERT_TRUE(login.Start(error, options)) << error;
    // Without this the auth service would not know the proof sent below, nor that it belongs to
    // q_1.
    login.auth().AcceptChannelLogin("quarnel", "proof", "q_1");

    const test::Fetched listed = test::Fetch(
        "http://127.0.0.1:" + std::to_string(login.list().Port(realm::ListService::Side::Primary)) +
        "/CommonServerQOV/serverList?clientChannel=qov&&clientVersion=1.0.6");
    ASSERT_EQ(listed.status, 200) << listed.error;
    const nlohmann::json server = nlohmann::json::parse(listed.body).at("ServerList").at(0);
    EXPECT_EQ(server.at("serverPort"), login.server().Port());
    EXPECT_EQ(server.at("authAddServerIp"), login.auth().AuthUrl());
    EXPECT_EQ(login.listed().serverId, 1);

    // Despite its key, the listed value is a full URL. The form body is percent-encoded JSON,
    // {"token":"proof"}, and the CA file lets the fetch verify the connection.
    const test::Fetched auth = test::Fetch(
        server.at("authAddServerIp").get<std::string>(),
        std::string("channel=quarnel&info=%7B%22token%22%3A%22proof%22%7D"), options.caFile.string());
    ASSERT_EQ(auth.status, 200) << auth.error;
    const std::string token = nlohmann::json::parse(auth.body).at("token");

    std::ifstream in(options.signInFile);
    const std::string credential = nlohmann::json::parse(in).at("credential");
    struct Case {
        const char* name;
        Bytes request;
        std::uint8_t roles;
    };
    // The 20 00 before each token is its length, 32. The role counts tell the accounts apart: q_1
    // has none, demo has two.
    const Case cases[] = {
        {"1040 of q_1 with the auth token",
         realm::Payload(1040, realm::Concat({Hex("03 00 71 5F 31 20 00"), Bytes(token.begin(), token.end()),
                                             Hex("00 00 00 00 00 00 00 00 00 00 01 00 00 00")})),
         0},
        {"1006 of demo with the sign-in credential",
         realm::Payload(
             1006, realm::Concat({Hex("04 00 64 65 6D 6F 20 00"), Bytes(credential.begin(), credential.end()),
                                  Hex("00 00 00 00 00 00 01 00 00 00")})),
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::RawGameClient client(login.server().Port());
        client.Send(realm::Frame(c.request));
        const Bytes answer = client.ReadFrame();
        ASSERT_GE(answer.size(), 21u);
        EXPECT_EQ(answer[6], 1);
        EXPECT_EQ(answer[19], c.roles);
    }
    // Stopped before the folder holding its files is removed.
    login.Stop();
    test::RemoveTree(dir);
}

}  // namespace
