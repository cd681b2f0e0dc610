// Scenarios played against a realm whose other players, guilds, friend groups and booths carry
// markup in their names (a colour, a size, a picture with a path): the client shows every such
// name as typed. Its markup audit reports any label that would render one of those tags instead,
// and the run must report none.

#include "DemoScenarioRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using demo_run::DemoScenarioCommand;
using demo_run::Has;

class MarkedNamesRoad : public DemoScenarioCommand, public testing::WithParamInterface<const char*> {};

TEST_P(MarkedNamesRoad, NoLabelRendersTheMarkupOfANameFromTheRealm) {
    extraRealm = {"--marked-names"};
    extraClient = {"--check-markup"};
    Run(GetParam());
    EXPECT_TRUE(Has(err, "\xE7\xBA\xA2")) << "the names reached the screens\n" << err;
    EXPECT_FALSE(Has(err, "client: markup rendered")) << err;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, MarkedNamesRoad,
                         testing::Values("friends", "chatlines", "guild", "market"));

}  // namespace
