// The photo scenario with the executables, as the demo runs it: the realm and the client from a
// copy of the demo package, following the scenario's script over the realm's photo cast. Standard
// error tells the opening through the chat bar, the characters hidden, the decorations placed,
// dragged, undone and redone, the filter, the template, the shot and its preview, the saved picture
// and the closing in order; the dump holds the mode closed again.

#include "DemoScenarioRun.h"

#include <gtest/gtest.h>

namespace {

using demo_run::DemoScenarioCommand;
using demo_run::ExpectInOrder;

TEST_F(DemoScenarioCommand, ThePhotoScenarioDecoratesTakesAndSavesAShot) {
    ASSERT_EQ(Run("photo"), 0) << err;
    ExpectInOrder(err, {
                           // The wanderer and the bandit are nobody's relation, and NPC 30001
                           // shows only with its setting, which a fresh data folder leaves off.
                           "photo: hidden ",
                           "8003 (player)",
                           "8605 (npc)",
                           "8607 (monster)",
                           "photo: open (Normal), camera near",
                           // The first example holds a filter, a frame, a sticker and a mark.
                           "photo: filter 31005",
                           "photo: frame 33001 placed (photo_frame:frame_01)",
                           "photo: sticker 34001 placed (tz_01)",
                           "photo: text mark 35001 placed (sy_01)",
                           "photo: frame 33002 placed (photo_frame:frame_02)",
                           "photo: sticker 34001 dragged to (",
                           "photo: undone",
                           "photo: redone",
                           "photo: filter 31003",
                           "tip: 保存模板成功",
                           "photo: a picture of the screen is taken",
                           "photo: the preview shows",
                           "photo: saved ",
                           ".png",
                           "tip: 保存成功",
                           "photo: filter 31000",
                           "photo: closed, camera far",
                       });
    ExpectInOrder(out_, {"photo: closed", "photo: layer 11 shown", "photo: filter 31000",
                         "photo: slot 1 \"模板1\"", "photo: slot 6 empty"});
}

}  // namespace
