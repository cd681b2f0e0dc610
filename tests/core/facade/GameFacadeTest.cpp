/*
 * Holds the built facade against RegistrationTable: how many objects it keeps, their order, the
 * names they answer to and the classes behind them. Most checks walk the table and the facade's
 * own lists side by side. Mediator row 149 is the exception that runs through the tests: it
 * repeats the name of row 121, so its object is built and dropped, and from there on the facade's
 * list is one shorter than the table. Positions in the table count from 1, indexes in the lists
 * from 0.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "FacadeFixture.h"
#include "core/facade/RegistrationTable.h"

namespace {

TEST_F(FacadeTest, FirstInstanceRegistersEveryTableRowAndLaterCallsReturnTheSameFacade) {
    GameFacade& facade = GameFacade::Instance();
    EXPECT_EQ(&GameFacade::Instance(), &facade);
    EXPECT_EQ(host::Facade::Current(), &facade);

    EXPECT_EQ(facade.Proxies().size(), 121u);
    EXPECT_EQ(facade.CommandNames().size(), 111u);
    // One fewer than the table's 358 rows, because the second MakeViewMediator is not kept.
    EXPECT_EQ(facade.Mediators().size(), 357u);
    EXPECT_EQ(RegistrationTable::Mediators().size(), 358u);

    // Several notification names can lead to one command class, so the set brings the 111 rows
    // down to 21 classes.
    std::set<std::string_view> commandClasses;
    for (const Registration& row : RegistrationTable::Commands()) commandClasses.insert(row.className);
    EXPECT_EQ(commandClasses.size(), 21u);

    // Every class the subsystems file has a row: 121 proxies, 21 commands, 357 mediator classes.
    EXPECT_EQ(Catalog().Size(), 121u + 21u + 357u);
}

TEST_F(FacadeTest, RegistriesFollowTheTablesOrder) {
    GameFacade& facade = GameFacade::Instance();

    std::vector<std::string> expected, actual;
    for (const Registration& row : RegistrationTable::Proxies()) expected.emplace_back(row.name);
    for (const host::Proxy* proxy : facade.Proxies()) actual.push_back(proxy->GetProxyName());
    EXPECT_EQ(actual, expected);

    expected.clear();
    for (const Registration& row : RegistrationTable::Commands()) expected.emplace_back(row.name);
    // Commands are compared by name alone, since registering one creates no object to ask.
    EXPECT_EQ(facade.CommandNames(), expected);

    expected.clear();
    actual.clear();
    // Row 149 has no object of its own in the facade; leaving it in would shift every later name
    // by one and fail the comparison.
    for (const Registration& row : RegistrationTable::Mediators())
        if (row.position != 149) expected.emplace_back(row.name);
    for (const host::Mediator* mediator : facade.Mediators()) actual.push_back(mediator->GetMediatorName());
    EXPECT_EQ(actual, expected);
}

// Rows read off the published tables, so a slip in the table shows here.
TEST_F(FacadeTest, SampleRowsSitAtTheirPositions) {
    struct Row {
        int position;
        const char* name;
        const char* className;
    };
    // The samples take in the first and last rows and some whose name differs from their class,
    // such as 106 and 118, where a swap of the two columns would show.
    const Row proxies[] = {
        {1, "GrowStrongerProxy", "GrowStrongerProxy"},
        {37, "HttpRequestServerListProxy", "HttpRequestServerListProxy"},
        {40, "RoleInfoProxy", "RoleInfoProxy"},
        {94, "Welfare_Panel_LevelGiftProxy", "Welfare_Panel_LevelGiftProxy"},
        {95, "Welfare_Panel_EveryDayAwardProxy", "Welfare_Panel_EveryDayAwardProxy"},
        {101, "GameReadyProxy", "GameReadyProxy"},
        {106, "GangProxyGuildBattlePreProxy", "GuildBattlePreProxy"},
        {118, "Proxy", "CashCarrierProxy"},
        {121, "OperateProxy", "OperateProxy"},
    };
    const Row mediators[] = {
        {1, "OpenMVMediator", "OpenMVMediator"},
        {27, "Mediator", "FirstPvpMediator"},
        {121, "MakeViewMediator", "MakeViewMediator"},
        {149, "MakeViewMediator", "MakeViewMediator"},
        {154, "SmallKeyboardMediator", "SmallKeyboardMediator"},
        {161, "FactionBonfireProxy", "FactionBonfireMediator"},
        {267, "WelfareMediators", "WelfareMediator"},
        {314, "ChangeNameViewMediator", "ChangeNameMediator"},
        {358, "XingGeValueChangeMediator", "XingGeValueChangeMediator"},
    };
    for (const Row& row : proxies) {
        // Row 37 sits at index 36. Checking the stored position as well catches a row whose number
        // no longer fits its place in the list.
        const Registration& actual = RegistrationTable::Proxies()[row.position - 1];
        EXPECT_EQ(actual.position, row.position);
        EXPECT_EQ(actual.name, row.name) << row.position;
        EXPECT_EQ(actual.className, row.className) << row.position;
    }
    for (const Row& row : mediators) {
        const Registration& actual = RegistrationTable::Mediators()[row.position - 1];
        EXPECT_EQ(actual.position, row.position);
        EXPECT_EQ(actual.name, row.name) << row.position;
        EXPECT_EQ(actual.className, row.className) << row.position;
    }
    const Registration& first = RegistrationTable::Commands().front();
    const Registration& last = RegistrationTable::Commands().back();
    // The command table is checked at its two ends only; the last position, 111, matches the
    // number of command names.
    EXPECT_EQ(first.name, "Role_Control_jump");
    EXPECT_EQ(first.className, "RoleCommand");
    EXPECT_EQ(last.position, 111);
    EXPECT_EQ(last.name, "CMD_FRIENDLY_SEARCH");
    EXPECT_EQ(last.className, "SwornCommand");
}

// Every row's object is of the class its row names: no row is served by a stand-in of another type.
TEST_F(FacadeTest, EveryRowsObjectIsOfTheClassItsRowNames) {
    GameFacade& facade = GameFacade::Instance();
    std::vector<std::string> expected, actual;
    for (const Registration& row : RegistrationTable::Proxies()) expected.emplace_back(row.className);
    // ClassOf reads the type of the object itself, not of the host::Proxy pointer. The readable
    // type name includes any namespace, so a class moved into one would no longer equal the
    // table's plain class name.
    for (const host::Proxy* proxy : facade.Proxies()) actual.push_back(ClassOf(proxy));
    EXPECT_EQ(actual, expected);

    expected.clear();
    actual.clear();
    for (const Registration& row : RegistrationTable::Mediators())
        if (row.position != 149) expected.emplace_back(row.className);
    for (const host::Mediator* mediator : facade.Mediators()) actual.push_back(ClassOf(mediator));
    EXPECT_EQ(actual, expected);
}

TEST_F(FacadeTest, SixClassesAreRegisteredUnderOtherNames) {
    GameFacade& facade = GameFacade::Instance();
    struct Case {
        bool proxy;
        const char* name;
        const char* className;  // nullptr: nothing under that name
    };
    // Each of the six classes has two cases: its registered name finds it and its class name finds
    // nothing as that kind. "FactionBonfireProxy" stands here for both a proxy and a mediator,
    // which shows that the two kinds keep separate names.
    const Case cases[] = {
        {true, "Proxy", "CashCarrierProxy"},
        {true, "CashCarrierProxy", nullptr},
        {true, "GangProxyGuildBattlePreProxy", "GuildBattlePreProxy"},
        {true, "GuildBattlePreProxy", nullptr},
        {true, "FactionBonfireProxy", "FactionBonfireProxy"},
        {false, "FactionBonfireProxy", "FactionBonfireMediator"},
        {false, "FactionBonfireMediator", nullptr},
        {false, "Mediator", "FirstPvpMediator"},
        {false, "FirstPvpMediator", nullptr},
        {false, "WelfareMediators", "WelfareMediator"},
        {false, "WelfareMediator", nullptr},
        {false, "ChangeNameViewMediator", "ChangeNameMediator"},
        {false, "ChangeNameMediator", nullptr},
        {true, "NoSuchProxy", nullptr},
    };
    for (const Case& c : cases) {
        // "(none)" is what ClassOf returns for a null pointer, so a failed lookup is compared like
        // any other result.
        const std::string expected = c.className ? c.className : "(none)";
        if (c.proxy) {
            EXPECT_EQ(ClassOf(facade.RetrieveProxy(c.name)), expected) << c.name;
        } else {
            EXPECT_EQ(ClassOf(facade.RetrieveMediator(c.name)), expected) << c.name;
        }
    }
    // The table's position 118 is index 117, and below it position 27 is index 26; both lie ahead
    // of the dropped row, so no further shift applies.
    EXPECT_EQ(facade.RetrieveProxy("Proxy"), facade.Proxies()[117]);
    EXPECT_EQ(facade.RetrieveMediator("Mediator"), facade.Mediators()[26]);
}

// Counts the objects made for the MakeViewMediator rows and how many of them were destroyed.
struct MakeViewCount {
    // Static counters outlive a test, so the test that uses them sets both to zero first.
    static inline int made = 0;
    static inline int destroyed = 0;
};

class CountedMakeViewMediator : public host::Mediator {
public:
    CountedMakeViewMediator() : host::Mediator("MakeViewMediator") { ++MakeViewCount::made; }
    ~CountedMakeViewMediator() override { ++MakeViewCount::destroyed; }
};

TEST_F(FacadeTest, TheSecondMakeViewMediatorIsBuiltThenDroppedAndTheFirstServesTheName) {
    MakeViewCount::made = MakeViewCount::destroyed = 0;
    // The catalog holds one factory per class, so this single replacement serves both rows, 121
    // and 149.
    Catalog().ReplaceMediator("MakeViewMediator", [] { return std::make_unique<CountedMakeViewMediator>(); });
    GameFacade& facade = GameFacade::Instance();

    EXPECT_EQ(MakeViewCount::made, 2);
    // Read while the facade is still alive, so the one destroyed object is the duplicate dropped
    // during the build, not the one that serves the name.
    EXPECT_EQ(MakeViewCount::destroyed, 1);
    // Nothing was dropped before position 121, so the kept object of that row is the 121st.
    EXPECT_EQ(facade.RetrieveMediator("MakeViewMediator"), facade.Mediators()[120]);
    // Past the dropped row the list lags the table by one more: index 148 would be row 149 but
    // holds the object of row 150.
    EXPECT_EQ(ClassOf(facade.Mediators()[148]), "SocialConnectionsMediator");
}

}  // namespace
