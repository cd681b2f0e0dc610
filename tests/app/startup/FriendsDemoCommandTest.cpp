// The friends scenario with the executables, as the demo runs it: the realm started with the
// scenario's options, the client from a copy of the demo package pointed at it, following the
// scenario's script with its options. Standard error tells what the player sees in the order the
// player does it: the lists, an application accepted, a group made, the mailbox, its attachments
// taken and a gift given; the run ends on its own with status 0.

#include "DemoScenarioRun.h"

#include <gtest/gtest.h>

namespace {

using demo_run::DemoScenarioCommand;
using demo_run::ExpectInOrder;

using FriendsDemoCommand = DemoScenarioCommand;

TEST_F(FriendsDemoCommand, TheScenarioShowsItsLinesInOrderAndEndsWell) {
    ASSERT_EQ(Run("friends"), 0) << err;
    ExpectInOrder(err, {
                           "friends: 3 friends, 2 online",
                           "friends: application from 阿奴 accepted",
                           "friends: application from 唐钰 accepted",
                           "friends: group 同门 made",
                           "mail: 5 mails, 2 unread, red point on",
                           "mail: attachments taken",
                           "gift: window open, ",
                           "gift: 2 × 30101 to ",
                       });
    // The gift reached the realm as the popularity gift's request.
    EXPECT_TRUE(RealmSaid("realm: friend request 6019")) << realm->out;
}

}  // namespace
