// The circle scenario with the executables, as the demo runs it: the realm started with the
// scenario's options, the client from a copy of the demo package pointed at it. Standard error
// tells the circle's address from the account login, both credentials held after the HUD is
// ready, the unread notices, 林月如's signature in the operation menu's preview, the personal
// page with a tag chosen and its 6102; the dump holds the circle without a credential's value.

#include "DemoScenarioRun.h"

#include <gtest/gtest.h>

namespace {

using demo_run::DemoScenarioCommand;
using demo_run::ExpectInOrder;

TEST_F(DemoScenarioCommand, TheCircleScenarioAsksTheServiceAndSendsThePersonalPage) {
    ASSERT_EQ(Run("circle"), 0) << err;
    ExpectInOrder(err, {
                           "circle: base address https://127.0.0.1:",
                           "/circle/",
                           "circle: credentials 1 and 2 held",
                           "circle: unread notices",
                           "operation menu: preview signature 一蓑烟雨任平生",
                           "operation menu: 林月如 |",
                           "personal info: the page shows",
                           "personal info: tag 萝莉控 chosen",
                           "personal info: 6102 sent",
                       });
    for (const char* line :
         {"realm: POST /circle/getToken -> 200", "realm: POST /circle/getNoLookedNotice -> 200",
          "realm: POST /circle/getSignInfo -> 200", "realm: POST /circle/getRoleLastSay -> 200",
          "realm: circle request 6102"})
        // The web services print their requests on standard error, the desks on standard output.
        EXPECT_TRUE(realm->ReadUntil(
            [line](const std::string& out, const std::string& errors) {
                return demo_run::Has(out, line) || demo_run::Has(errors, line);
            },
            demo_run::kPatience))
            << line << "\n"
            << realm->out << realm->err;
    ExpectInOrder(
        out_, {"circle: base address https://127.0.0.1:", "circle: credentials upload held, download held",
               "circle: CircleNew true", "circle: pending callbacks none"});
    for (const char* secret : {"realm-upload-key", "realm-download-key", "security-token"}) {
        EXPECT_FALSE(demo_run::Has(out_, secret)) << secret;
        EXPECT_FALSE(demo_run::Has(err, secret)) << secret;
    }
}

}  // namespace
