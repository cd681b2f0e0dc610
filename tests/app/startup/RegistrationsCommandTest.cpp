// `client --registrations`, the executable itself: the header, the counts and every registration of
// the facade in the table's order, each row's class the one the subsystems built.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "ClientCommand.h"
#include "core/facade/RegistrationTable.h"

namespace {

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The rows as the table orders them, each built; the second registration of a name is listed as
// ignored.
std::vector<std::string> ExpectedRows() {
    std::vector<std::string> rows;
    auto add = [&rows](const char* kind, std::span<const Registration> table) {
        std::set<std::string_view> names;
        for (const Registration& row : table) {
            const bool taken = !names.insert(row.name).second;
            rows.push_back(std::string(kind) + ' ' + std::to_string(row.position) + ' ' +
                           std::string(row.name) + ' ' + std::string(row.className) + " built" +
                           (taken ? " ignored (name taken)" : ""));
        }
    };
    add("proxy", RegistrationTable::Proxies());
    add("command", RegistrationTable::Commands());
    add("mediator", RegistrationTable::Mediators());
    return rows;
}

TEST(RegistrationsCommandTest, ListsTheHeaderTheCountsAndEveryRegistrationInTheTablesOrder) {
    int status = -1;
    const std::vector<std::string> lines = RunClient("--registrations", status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(lines.size(), 2u + 590u);
    EXPECT_EQ(lines[0], "facade registrations: kind position name class status");
    EXPECT_EQ(lines[1], "121 proxies, 111 command names, 357 kept mediators, 358 mediator registrations");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()), ExpectedRows());

    // Rows read off the published tables, so that a slip shared by the table and the listing shows.
    constexpr std::size_t kRows = 2;
    EXPECT_EQ(lines[kRows + 0], "proxy 1 GrowStrongerProxy GrowStrongerProxy built");
    EXPECT_EQ(lines[kRows + 59], "proxy 60 StrengthenProxy StrengthenProxy built");
    EXPECT_EQ(lines[kRows + 117], "proxy 118 Proxy CashCarrierProxy built");
    EXPECT_EQ(lines[kRows + 121], "command 1 Role_Control_jump RoleCommand built");
    EXPECT_EQ(lines[kRows + 121 + 101],
              "command 102 CMD_KNIGHT_ISLAND_SEND_MESSAGE_IN KnigthIslandCommand built");
    EXPECT_EQ(lines[kRows + 232], "mediator 1 OpenMVMediator OpenMVMediator built");
    EXPECT_EQ(lines[kRows + 232 + 87],
              "mediator 88 QOVActivityPanelAssistViewMediator QOVActivityPanelAssistViewMediator built");
    EXPECT_EQ(
        lines[kRows + 232 + 108],
        "mediator 109 MainDungeonPanelTimeEndAccountMediator MainDungeonPanelTimeEndAccountMediator built");
    EXPECT_EQ(lines[kRows + 232 + 120], "mediator 121 MakeViewMediator MakeViewMediator built");
    EXPECT_EQ(lines[kRows + 232 + 148],
              "mediator 149 MakeViewMediator MakeViewMediator built ignored (name taken)");
    EXPECT_EQ(lines[kRows + 232 + 317],
              "mediator 318 ActivityNotifyMessageMediator ActivityNotifyMessageMediator built");
    EXPECT_EQ(lines[kRows + 589], "mediator 358 XingGeValueChangeMediator XingGeValueChangeMediator built");
}

// Every registration is of a class the subsystems built: a row standing in for a class, under any
// word, fails here by its status.
TEST(RegistrationsCommandTest, EveryRowIsOfABuiltClass) {
    int status = -1;
    const std::vector<std::string> lines = RunClient("--registrations", status);
    EXPECT_EQ(status, 0);
    ASSERT_GT(lines.size(), 2u);
    std::vector<std::string> others;
    for (auto line = lines.begin() + 2; line != lines.end(); ++line) {
        // kind, position, name, class, then the status.
        const std::vector<std::string> w = Words(*line);
        std::string state;
        for (std::size_t i = 4; i < w.size(); ++i) state += (state.empty() ? "" : " ") + w[i];
        if (state != "built" && state != "built ignored (name taken)") others.push_back(*line);
    }
    EXPECT_EQ(others, std::vector<std::string>{});
    for (const std::string& line : lines) EXPECT_EQ(line.find("placeholder"), std::string::npos) << line;
}

}  // namespace
