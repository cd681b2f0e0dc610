/*
 * Starts the client program with its registrations switch and compares what it prints with the
 * table and catalog linked into the test. The number of placeholders and the list of built rows
 * are computed from a catalog filled by RegisterAllClasses, while the row totals and some sample
 * rows are fixed texts. The listing has two leading lines and then proxies, commands and mediators
 * in that order, so the index of a line follows from its kind and position.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "core/facade/ClassCatalog.h"
#include "core/facade/RegistrationTable.h"
#include "registry/RegisterAllClasses.h"

namespace {

// Runs the client through the shell and returns its standard output split at line ends. The status
// is the raw result of pclose, which is 0 when the client exits normally with code 0. If the pipe
// cannot be opened, the list is empty and the status keeps the caller's value, which is why
// callers start it at -1.
std::vector<std::string> RunClient(const std::string& arguments, int& status) {
    const std::string command = std::string(CLIENT_BINARY_DIR) + "/bin/client " + arguments;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::vector<std::string> lines;
    if (!pipe) return lines;
    std::string text;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe.get())) text.append(buffer, n);
    // Releasing the pipe makes pclose run once, here, where its result can be kept, instead of in
    // the deleter. It waits for the client to end, so it comes after the loop that reads all
    // output.
    status = pclose(pipe.release());
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// How many classes of the table are still placeholders, as the catalog of this build says; features
// replace placeholders as they arrive, so the listing is checked against the catalog, not a number.
std::size_t PlaceholderClasses() {
    ClassCatalog catalog;
    RegisterAllClasses(catalog);
    // One set serves all three tables, so a class with several rows, such as MakeViewMediator, is
    // counted at most once.
    std::set<std::string_view> seen;
    std::size_t placeholders = 0;
    auto count = [&](std::span<const Registration> rows, ClassCatalog::Kind kind) {
        // The insert is tested first: a class seen before stops the condition there, whether or
        // not it is a placeholder.
        for (const Registration& row : rows)
            if (seen.insert(row.className).second && catalog.IsPlaceholder(kind, row.className))
                ++placeholders;
    };
    count(RegistrationTable::Proxies(), ClassCatalog::Kind::Proxy);
    count(RegistrationTable::Commands(), ClassCatalog::Kind::Command);
    count(RegistrationTable::Mediators(), ClassCatalog::Kind::Mediator);
    return placeholders;
}

TEST(RegistrationsCommandTest, ListsAHeaderAndTheCountsThenEveryRegistrationThenThePlaceholders) {
    const std::size_t placeholders = PlaceholderClasses();
    int status = -1;
    const std::vector<std::string> lines = RunClient("--registrations", status);
    EXPECT_EQ(status, 0);
    // The header, the counts, 590 registrations, the placeholder heading, one line per placeholder.
    ASSERT_EQ(lines.size(), 2u + 590u + 1u + placeholders);

    EXPECT_EQ(lines[0], "facade registrations: kind position name class status");
    EXPECT_EQ(lines[1], "121 proxies, 111 command names, 357 kept mediators, 358 mediator registrations, " +
                            std::to_string(placeholders) + " placeholders");
    // Commands start after 121 proxies, and mediators after 121 + 111 = 232 rows. Positions count
    // from 1, so mediator 149 is at offset 232 + 148 and the last one, 358, at 232 + 357 = 589.
    constexpr std::size_t kRows = 2;
    EXPECT_EQ(lines[kRows + 0], "proxy 1 GrowStrongerProxy GrowStrongerProxy built");
    EXPECT_EQ(lines[kRows + 117], "proxy 118 Proxy CashCarrierProxy built");
    EXPECT_EQ(lines[kRows + 121], "command 1 Role_Control_jump RoleCommand built");
    EXPECT_EQ(lines[kRows + 121 + 101],
              "command 102 CMD_KNIGHT_ISLAND_SEND_MESSAGE_IN KnigthIslandCommand built");
    EXPECT_EQ(lines[kRows + 232], "mediator 1 OpenMVMediator OpenMVMediator built");
    EXPECT_EQ(lines[kRows + 232 + 120], "mediator 121 MakeViewMediator MakeViewMediator built");
    // This row repeats the name of row 121, which explains 358 mediator registrations but only 357
    // kept mediators in the counts.
    EXPECT_EQ(lines[kRows + 232 + 148],
              "mediator 149 MakeViewMediator MakeViewMediator built ignored (name taken)");
    EXPECT_EQ(lines[kRows + 589],
              "mediator 358 XingGeValueChangeMediator XingGeValueChangeMediator built");
    EXPECT_EQ(lines[kRows + 590], "placeholders remaining: " + std::to_string(placeholders));
    EXPECT_EQ(lines[kRows + 591], "placeholder proxy StrengthenProxy");
}

TEST(RegistrationsCommandTest, BuiltListsOnlyTheRowsOfBuiltClasses) {
    ClassCatalog catalog;
    RegisterAllClasses(catalog);
    std::vector<std::string> expected;
    // Builds the expected lines in the client's own format. The set of names is local to the call,
    // so a name counts as taken only within one kind.
    auto collect = [&](const char* kind, std::span<const Registration> rows, ClassCatalog::Kind catalogKind) {
        std::set<std::string> names;
        for (const Registration& row : rows) {
            // A name registered before (the second MakeViewMediator) is listed as ignored.
            const bool taken = !names.insert(std::string(row.name)).second;
            // The skip comes after the name has been recorded, so a placeholder's row still takes
            // its name and a later built row with that name is marked as ignored.
            if (catalog.IsPlaceholder(catalogKind, row.className)) continue;
            expected.push_back(std::string(kind) + ' ' + std::to_string(row.position) + ' ' +
                               std::string(row.name) + ' ' + std::string(row.className) +
                               (catalog.StatusOf(catalogKind, row.className) == ClassCatalog::Status::Partial
                                    ? " partial"
                                    : " built") +
                               (taken ? " ignored (name taken)" : ""));
        }
    };
    collect("proxy", RegistrationTable::Proxies(), ClassCatalog::Kind::Proxy);
    collect("command", RegistrationTable::Commands(), ClassCatalog::Kind::Command);
    collect("mediator", RegistrationTable::Mediators(), ClassCatalog::Kind::Mediator);
    // With no built class the comparison below would hold for a listing without rows and prove
    // nothing.
    ASSERT_FALSE(expected.empty());

    int status = -1;
    const std::vector<std::string> lines = RunClient("--registrations --built", status);
    EXPECT_EQ(status, 0);
    // Only the two leading lines are added here, since this listing has no placeholder section at
    // its end.
    ASSERT_EQ(lines.size(), 2u + expected.size());
    EXPECT_EQ(lines[0], "facade registrations of built classes: kind position name class status");
    // A search from position 0 backwards can match only at the start, so this tests a prefix and
    // leaves the placeholder count open.
    EXPECT_EQ(
        lines[1].rfind("121 proxies, 111 command names, 357 kept mediators, 358 mediator registrations, ", 0),
        0u)
        << lines[1];
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()), expected);
    // One fixed row ties the computed list to a known result; otherwise the table and catalog
    // would only be compared with themselves.
    EXPECT_NE(std::find(expected.begin(), expected.end(), "proxy 101 GameReadyProxy GameReadyProxy built"),
              expected.end());
}

}  // namespace
