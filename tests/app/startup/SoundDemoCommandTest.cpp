// The sound scenario with the executables, as the demo runs it: the realm started with the
// scenario's options, the client from a copy of the demo package pointed at it, following the
// scenario's script. Standard error tells each sound as the player hears it, at the stored
// settings' volumes: the login music, the scene's music, the level-up sound, a click and the
// strike's loop and its stop.

#include "DemoScenarioRun.h"

#include <gtest/gtest.h>

namespace {

using demo_run::DemoScenarioCommand;
using demo_run::ExpectInOrder;

TEST_F(DemoScenarioCommand, TheSoundScenarioTellsTheMusicAndEachSoundAtItsVolume) {
    ASSERT_EQ(Run("sound"), 0) << err;
    ExpectInOrder(err, {
                           "client: sound: the login music denglu starts (volume 0.40)",
                           "client: sound: the music bgm_test starts (volume 0.40)",
                           "client: sound: LevelUp plays (volume 0.75)",
                           "client: sound: click plays (volume 0.75)",
                           "client: sound: 80066 loops",
                           "client: sound: 80066 stops",
                       });
}

}  // namespace
