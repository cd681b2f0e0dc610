// The areas' options as the realm executable reads them: each area takes its own options with
// their values, leaves the others (and an option whose value is missing) to the next area, and
// tells what is wrong with a malformed value.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "realm/chat/ChatOptions.h"
#include "realm/combat/CombatOptions.h"
#include "realm/companions/IslandOptions.h"
#include "realm/items/ItemOptions.h"
#include "realm/login/LoginOptions.h"
#include "realm/net/ServerOptions.h"
#include "realm/quests/QuestOptions.h"
#include "realm/settings/SettingsOptions.h"
#include "realm/team/TeamOptions.h"
#include "realm/world/WorldOptions.h"

namespace {

// Feeds short command lines to the realm's option areas and compares what Take reports with tables
// of cases. RunAll gives each case a fresh area and hands it to TakeCase, which builds the
// argument array and checks the return value, the error text and how far the index moved. Tests
// that look at stored values call TakeCase on one area of their own, so that what the options
// leave behind can be read afterwards. A malformed value still counts as taken; the error text
// tells it apart.
struct Case {
    std::vector<std::string> args;
    bool taken;
    // The start of the error; empty: none.
    std::string error;
};

// Takes args[0] (with its value) into the area; checks what the case says and that the whole
// value was consumed when taken.
template <class Area>
void TakeCase(Area& area, const Case& c) {
    // The program name fills index 0, as in main, so the option under test stands at index 1,
    // where i starts.
    std::vector<std::string> words = {"realm"};
    words.insert(words.end(), c.args.begin(), c.args.end());
    std::vector<char*> argv;
    // The pointers lead into the strings' own buffers, so words must not grow or change once this
    // loop has begun.
    for (std::string& word : words) argv.push_back(word.data());
    std::string error;
    int i = 1;
    EXPECT_EQ(area.Take(i, static_cast<int>(argv.size()), argv.data(), error), c.taken) << c.args[0];
    // rfind with position 0 can match only at the start, so this is a prefix test. An empty
    // expected error is a prefix of any text, which is why the next check compares whether both
    // are empty.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.args[0] << ": " << error;
    EXPECT_EQ(c.error.empty(), error.empty()) << c.args[0] << ": " << error;
    if (c.taken) {
        // Take leaves i on the last word it used, not past it: with a value argv has 3 entries and
        // i ends at 2, with a bare flag it has 2 and i ends at 1. A malformed value has to be
        // consumed too.
        EXPECT_EQ(i, static_cast<int>(argv.size()) - 1) << c.args[0];
    }
}

template <class Area>
void RunAll(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        Area area;
        TakeCase(area, c);
    }
}

TEST(RealmAreaOptions, TheServerTakesItsPortsSecondsAndResources) {
    // 70000 lies past 65535, the largest port. --port without a value and --list-port, which the
    // login area takes, both come back untaken with no error.
    RunAll<realm::ServerOptions>({
        {{"--port", "4000"}, true, ""},
        {{"--port", "70000"}, true, "--port needs a port number from 0 to 65535, not '70000'"},
        {{"--resources-port", "-1"}, true, "--resources-port needs a port number"},
        {{"--answer-for", "1.5"}, true, ""},
        {{"--drop-at", "soon"}, true, "--drop-at needs a number of seconds, not 'soon'"},
        {{"--drop-for", "-1"}, true, "--drop-for needs a number of seconds"},
        {{"--resources", "/tmp"}, true, ""},
        {{"--print-requests"}, true, ""},
        {{"--port"}, false, ""},
        {{"--list-port", "1"}, false, ""},
    });
    realm::ServerOptions options;
    EXPECT_FALSE(options.printRequests) << "a run prints no raw request lines unless asked";
    TakeCase(options, {{"--print-requests"}, true, ""});
    EXPECT_TRUE(options.printRequests);
    std::string error;
    // Only one half of the pair is set here, which Check refuses; once dropFor is added it passes
    // and Drop has a value.
    options.dropAt = 5;
    EXPECT_FALSE(options.Check(error));
    EXPECT_EQ(error, "--drop-at and --drop-for go together");
    options.dropFor = 2;
    error.clear();
    EXPECT_TRUE(options.Check(error)) << error;
    ASSERT_TRUE(options.Drop().has_value());
    EXPECT_EQ(options.Drop()->pause(), 2);
    options.resourcesPort = 4000;
    EXPECT_FALSE(options.Check(error));
    EXPECT_EQ(error, "--resources-port needs --resources");
}

TEST(RealmAreaOptions, TheLoginTakesTheListAuthAndSignInOptions) {
    RunAll<realm::LoginOptions>({
        {{"--list-port", "4001"}, true, ""},
        {{"--auth-port", "x"}, true, "--auth-port needs a port number"},
        {{"--list-https"}, true, ""},
        {{"--list-fault", "primary:list:fail=2"}, true, ""},
        {{"--list-fault", "fallback:notice:stall"}, true, ""},
        {{"--list-fault", "primary:list:fail=0"}, true, "--list-fault needs WHERE:PAGE:FAULT"},
        {{"--list-fault", "middle:list:stall"}, true, "--list-fault needs WHERE:PAGE:FAULT"},
        {{"--notice", "Title=Body"}, true, ""},
        {{"--notice", "no mark"}, true, "--notice needs TITLE=CONTENT"},
        {{"--test-account", ":pw"}, true, "--test-account needs NAME:PASSWORD"},
        {{"--accept-channel", "XiaoMi:token:"}, true, "--accept-channel needs CHANNEL:TOKEN:UID"},
        {{"--bridge-channel", "Nowhere"}, true, "--bridge-channel names no store channel"},
        {{"--login-queue", "3,2,x"}, true, "--login-queue needs places like 3,2,1"},
        {{"--allow-super-login"}, true, ""},
        {{"--ca-file"}, false, ""},
        {{"--port", "1"}, false, ""},
    });
    realm::LoginOptions options;
    for (const Case& c : std::vector<Case>{{{"--list-fault", "fallback:notice:fail=3"}, true, ""},
                                           {{"--notice", "A=B=C"}, true, ""},
                                           {{"--login-queue", "3,2,1"}, true, ""}})
        TakeCase(options, c);
    ASSERT_EQ(options.faults.size(), 1u);
    EXPECT_EQ(options.faults[0].side, realm::ListService::Side::Fallback);
    EXPECT_EQ(options.faults[0].page, realm::ListService::Page::Notice);
    EXPECT_EQ(options.faults[0].script.failTimes, 3);
    ASSERT_EQ(options.notices.size(), 1u);
    // The first = ends the title: A=B=C gives the title A, where splitting at the last one would
    // give A=B.
    EXPECT_EQ(options.notices[0].title, "A");
    EXPECT_EQ(options.queue, (std::vector<std::uint32_t>{3, 2, 1}));
}

TEST(RealmAreaOptions, TheGameAreasTakeTheirFlagsAndValues) {
    // The two areas are given each other's flag: --arrival is untaken by combat and taken by
    // world, --fight the other way round.
    RunAll<realm::CombatOptions>({{{"--fight"}, true, ""}, {{"--arrival"}, false, ""}});
    RunAll<realm::WorldOptions>(
        {{{"--arrival"}, true, ""}, {{"--quest-herbs"}, true, ""}, {{"--fight"}, false, ""}});
    // --coupon-result takes negative numbers but stays within 32 signed bits: 2147483648 is one
    // more than the largest. One bad entry, as in 5209,x, spoils the whole list.
    RunAll<realm::SettingsOptions>({
        {{"--coupon-result", "-3"}, true, ""},
        {{"--coupon-result", "2147483648"}, true, "--coupon-result needs a whole number"},
        {{"--open-later", "5209:2"}, true, ""},
        {{"--open-later", "5209"}, true, "--open-later needs ID:SECONDS, not '5209'"},
        {{"--close-systems", "5209,x"}, true, "--close-systems needs ids like 5209,5216"},
    });
    RunAll<realm::ItemOptions>({
        {{"--copper", "0"}, true, ""},
        {{"--skill-exp", "-1"}, true, "--skill-exp needs an amount from 0, not '-1'"},
        {{"--stove-exp-items", "1000"}, true, "--stove-exp-items needs a count from 0 to 999"},
        {{"--full-bag"}, true, ""},
        // The gold ingots' balance is the envelopes' option.
        {{"--ingots", "5"}, false, ""},
    });
    // A list is refused for one unknown name, and also for a trailing comma, which leaves an empty
    // name after ventures. 12 is a well-formed number, but not an id that --quest-hold accepts.
    RunAll<realm::QuestOptions>({
        {{"--quest-script", "kill,camp"}, true, ""},
        {{"--quest-script", "kill,fly"}, true, "--quest-script takes unknown, clear, kill, camp, answers"},
        {{"--rumour-script", "boss,truncated"}, true, ""},
        {{"--rumour-script", "ventures,"}, true, "--rumour-script takes"},
        {{"--quest-hold", "48100"}, true, ""},
        {{"--quest-hold", "12"}, true, "--quest-hold takes fixture task ids"},
        {{"--quest-games"}, true, ""},
    });
    RunAll<realm::IslandOptions>({
        {{"--island-tokens", "7"}, true, ""},
        {{"--island-tokens", "0"}, true, "--island-tokens needs a count from 1 to 999, not '0'"},
        {{"--island-won", "14"}, true, ""},
        {{"--island-won", "soon"}, true, "--island-won needs seconds from 0 to 600, not 'soon'"},
        {{"--island-won"}, false, ""},
        {{"--island-tokens"}, false, ""},
    });
    // --team is only the beginning of --team-demo and must stay untaken: a flag has to match as a
    // whole word.
    RunAll<realm::TeamOptions>(
        {{{"--team-demo"}, true, ""},
         {{"--team"}, false, ""},
         {{"--partner-answers", "refuse@2"}, true, ""},
         {{"--partner-answers", "maybe"}, true, "--partner-answers needs agree or refuse@S"}});
    RunAll<realm::ChatOptions>({
        {{"--voice-port", "70000"}, true, "--voice-port needs a port"},
        {{"--voice-faults", "upload:fail,download:long"}, true, ""},
        {{"--voice-faults", "upload:never"}, true, "--voice-faults needs faults like"},
        {{"--voice-echo"}, true, ""},
        {{"--chat-script"}, false, ""},
    });
    realm::ItemOptions items;
    TakeCase(items, {{"--full-bag"}, true, ""});
    const realm::ItemDesk desk = items.Items(true);
    const realm::ItemDesk plain(realm::ItemDesk::FullBag(), realm::ItemDesk::kFullBagCells);
    // Counting against a plain full bag keeps the test independent of how many items that bag
    // holds; the area's desk must have exactly one more.
    EXPECT_EQ(desk.Held().size(), plain.Held().size() + 1) << "the full bag and a seed";
}

}  // namespace
