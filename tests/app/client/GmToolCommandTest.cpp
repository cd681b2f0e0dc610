// The GM tool in the running client against the realm, a build with the developer tools and the
// switch on: Enter opens the GM window over the HUD, the typed command goes out as a GM line that
// the realm records, and G opens and closes the request sender.

#include <gtest/gtest.h>

#include "tests/app/startup/DemoScenarioRun.h"

namespace {

using demo_run::DemoScenarioCommand;
using demo_run::Has;

}  // namespace

TEST_F(DemoScenarioCommand, TheGmScenarioSendsTheTypedCommandAsAGmLine) {
    Run("gm");
    ASSERT_TRUE(realm->ReadUntil(
        [](const std::string& out, const std::string&) { return Has(out, "realm: gm -win"); },
        demo_run::kPatience))
        << realm->out << err;
    // The GM window's command line was there to type into, then the sender's request field.
    demo_run::ExpectInOrder(err, {"script line 17: done", "script line 18: done", "script line 22: done",
                                  "script line 24: done"});
}
