#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> RunClient(const std::string& arguments, int& status) {
    const std::string command = std::string(CLIENT_BINARY_DIR) + "/bin/client " + arguments;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::vector<std::string> lines;
    if (!pipe) return lines;
    std::string text;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe.get())) text.append(buffer, n);
    status = pclose(pipe.release());
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(RegistrationsCommandTest, ListsEveryRegistrationThenThePlaceholdersThenTheCounts) {
    int status = -1;
    const std::vector<std::string> lines = RunClient("--registrations", status);
    EXPECT_EQ(status, 0);
    // 590 registrations, the placeholder heading, 498 placeholder classes, the counts.
    ASSERT_EQ(lines.size(), 590u + 1u + 498u + 1u);

    EXPECT_EQ(lines[0], "proxy 1 GrowStrongerProxy GrowStrongerProxy placeholder");
    EXPECT_EQ(lines[117], "proxy 118 Proxy CashCarrierProxy placeholder");
    EXPECT_EQ(lines[121], "command 1 Role_Control_jump RoleCommand placeholder");
    EXPECT_EQ(lines[121 + 101], "command 102 CMD_KNIGHT_ISLAND_SEND_MESSAGE_IN KnigthIslandCommand built");
    EXPECT_EQ(lines[232], "mediator 1 OpenMVMediator OpenMVMediator placeholder");
    EXPECT_EQ(lines[232 + 120], "mediator 121 MakeViewMediator MakeViewMediator placeholder");
    EXPECT_EQ(lines[232 + 148],
              "mediator 149 MakeViewMediator MakeViewMediator placeholder ignored (name taken)");
    EXPECT_EQ(lines[589], "mediator 358 XingGeValueChangeMediator XingGeValueChangeMediator placeholder");
    EXPECT_EQ(lines[590], "placeholders remaining: 498");
    EXPECT_EQ(lines[591], "placeholder proxy GrowStrongerProxy");
    EXPECT_EQ(
        lines.back(),
        "121 proxies, 111 command names, 357 kept mediators, 358 mediator registrations, 498 placeholders");
}

}  // namespace
