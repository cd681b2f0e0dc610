// The photo scenario with the executables, as the demo runs it: the realm and the client from a
// copy of the demo package, following the scenario's script. Standard error tells the opening,
// the shot, the saved picture and the closing in order; the dump holds the mode closed again.

#include "DemoScenarioRun.h"

#include <gtest/gtest.h>

namespace {

using demo_run::DemoScenarioCommand;
using demo_run::ExpectInOrder;

TEST_F(DemoScenarioCommand, ThePhotoScenarioTakesAndSavesAShot) {
    ASSERT_EQ(Run("photo"), 0) << err;
    ExpectInOrder(err, {
                           "photo: open (Normal), camera near",
                           "photo: a picture of the screen is taken",
                           "photo: saved ",
                           "tip: 保存成功",
                           "photo: closed, camera far",
                       });
    ExpectInOrder(out_, {"photo: closed", "photo: layer 11 shown", "photo: slot 6 empty"});
}

}  // namespace
