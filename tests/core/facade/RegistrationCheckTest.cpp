/*
 * Runs the check that compares a class catalog with the registration table, once on the catalog
 * that RegisterAllClasses fills and once on a small one filled by hand with known mistakes. The
 * first must give no fault lines. The second must give a line for each kind of disagreement: a row
 * whose class is missing, an object that registers under another name than its row, and a class
 * that no row mentions.
 */
#include "core/facade/RegistrationCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/facade/ClassCatalog.h"
#include "registry/RegisterAllClasses.h"
#include "support/TextSearch.h"

namespace {

TEST(RegistrationCheckTest, TheClientsCatalogAgreesWithTheTable) {
    ClassCatalog catalog;
    RegisterAllClasses(catalog);
    EXPECT_EQ(CheckRegistrations(catalog), std::vector<std::string>{});
}

TEST(RegistrationCheckTest, ListsEveryWrongRowAndEveryUnusedClass) {
    ClassCatalog catalog;
    auto proxy = [] { return std::make_unique<host::Proxy>(); };
    catalog.AddProxy("GrowStrongerProxy", proxy);
    // Row 118 registers CashCarrierProxy as "Proxy".
    catalog.AddProxy("CashCarrierProxy", proxy, "CashCarrierProxy");
    // No row has this class, so it exercises the opposite direction of the check, from the catalog
    // back to the table.
    catalog.AddProxy("StrayProxy", proxy);
    catalog.AddMediator("OpenMVMediator", [] { return std::make_unique<host::Mediator>(); });
    catalog.AddCommand("KnigthIslandCommand", [] { return std::make_unique<host::Command>(); });

    const std::vector<std::string> faults = CheckRegistrations(catalog);
    // Row 1 was added above, so its line must be absent, while row 2 was not added and must be
    // reported.
    EXPECT_FALSE(test::HasLine(
        faults, "proxy 1 GrowStrongerProxy GrowStrongerProxy: class not in the catalog as a proxy"));
    EXPECT_TRUE(test::HasLine(
        faults, "proxy 2 FriendFunctionProxy FriendFunctionProxy: class not in the catalog as a proxy"));
    EXPECT_TRUE(test::HasLine(
        faults, "proxy 118 Proxy CashCarrierProxy: its object registers as \"CashCarrierProxy\""));
    EXPECT_TRUE(test::HasLine(faults, "proxy class StrayProxy: no row uses it"));
    EXPECT_TRUE(test::HasLine(
        faults, "command 1 Role_Control_jump RoleCommand: class not in the catalog as a command"));
    EXPECT_FALSE(
        test::HasLine(faults,
                      "command 102 CMD_KNIGHT_ISLAND_SEND_MESSAGE_IN KnigthIslandCommand: class not in the "
                      "catalog as a command"));
    EXPECT_FALSE(test::HasLine(
        faults, "mediator 1 OpenMVMediator OpenMVMediator: class not in the catalog as a mediator"));
    // The last mediator row is reported too, so the check goes on to the end of the table after
    // the first fault.
    EXPECT_TRUE(
        test::HasLine(faults,
                      "mediator 358 XingGeValueChangeMediator XingGeValueChangeMediator: class not in the "
                      "catalog as a mediator"));
    // Every row but the four filed ones (and the other rows of their classes), plus the stray class
    // and the wrong name.
    EXPECT_GT(faults.size(), 500u);
}

}  // namespace
