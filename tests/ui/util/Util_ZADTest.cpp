/*
 * Checks the Util_ZAD helpers for text, numerals, list parsing, character classes, map coordinates
 * and spline paths against worked values and expected exceptions. The log test switches two global
 * flags and puts them back, and the ways-to-obtain test needs a live facade to carry its
 * notification. The other tests call the static helpers directly, with a small ScenePo built by
 * Scene where map data is needed.
 */
#include "ui/util/Util_ZAD.h"

#include <gtest/gtest.h>

#include <any>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "base/log/DebugUtil.h"
#include "base/text/LocalizationText.h"
#include "core/records/ScenePo.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"

namespace zad_test {
namespace {

TEST(Util_ZADText, ColoursNumeralsAndNames) {
    EXPECT_EQ(Util_ZAD::SetStringColor("hi", "ff0000"), "<color=#ff0000>hi</color>");
    EXPECT_EQ(Util_ZAD::GetColorStringByQuality("x", 0), "<color=#ffffff>x</color>");
    EXPECT_EQ(Util_ZAD::GetColorStringByQuality("x", 4), "<color=#e09b01>x</color>");
    EXPECT_EQ(Util_ZAD::GetColorStringByQuality("x", 6), "<color=#ffe800ff>x</color>");
    // 0 and 9 have signs of their own, while -1 and 10, just outside, come back as plain digits.
    EXPECT_EQ(Util_ZAD::NumToRome(0), "〇");
    EXPECT_EQ(Util_ZAD::NumToRome(9), "IX");
    EXPECT_EQ(Util_ZAD::NumToRome(10), "10");
    EXPECT_EQ(Util_ZAD::NumToRome(-1), "-1");
    // Each backslash followed by n becomes a line break. Of the doubled backslash the first is
    // kept and the second goes into the break, and the lone one at the end stays.
    EXPECT_EQ(Util_ZAD::LineFeed(R"(a\nb\\n\)"), "a\nb\\\n\\");
    EXPECT_EQ(Util_ZAD::GetNameByCareer(6), "竹笛");
    EXPECT_EQ(Util_ZAD::GetNameByCareer(7), "没有找到这个部位");
    EXPECT_EQ(Util_ZAD::GetHeadIconByClan(3), "new_head_emei");
    EXPECT_EQ(Util_ZAD::GetHeadIconByClan(0), "");
}

TEST(Util_ZADText, LogZadIsSilentUnlessSwitchedOn) {
    std::vector<std::string> lines;
    const int id = host::Log::Subscribe(
        [&](const std::string& message, const std::string&, host::LogType) { lines.push_back(message); });
    const bool debug = DebugUtil::isDebug;
    // Debug is on for both LogZad calls, so ShowZADLog is the only switch that differs between
    // them.
    DebugUtil::isDebug = true;
    Util_ZAD::LogZad("x");
    EXPECT_EQ(Util_ZAD::NumToRome(12), "12");
    EXPECT_TRUE(lines.empty());
    Util_ZAD::ShowZADLog = true;
    Util_ZAD::LogZad("x");
    Util_ZAD::ShowZADLog = false;
    DebugUtil::isDebug = debug;
    host::Log::Pump();
    host::Log::Unsubscribe(id);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("<color=green>x</color>"), std::string::npos);
}

TEST(Util_ZADText, LocalisedNumeralsAndSlotsShowTheirKeysWithoutATable) {
    LocalizationText::ResetForTests();
    EXPECT_EQ(Util_ZAD::NumToChinese(3), "NUMTOCN_3");
    // -1 and 10 are not turned into keys but fall back to digits.
    EXPECT_EQ(Util_ZAD::NumToChinese(-1), "-1");
    EXPECT_EQ(Util_ZAD::NumToChinese(10), "10");
    EXPECT_EQ(Util_ZAD::GetNameBySlot(8), "SLOT_NECKLACE");
    EXPECT_EQ(Util_ZAD::GetNameBySlot(0), "SLOT_NONE");
    EXPECT_EQ(Util_ZAD::GetNameBySlot(9), "SLOT_NONE");
}

class WayFacade : public host::Facade {
public:
    // SHOW_GET_WAY_VIEW is not handed a facade, so one has to exist before it is called.
    WayFacade() { InitializeFacade(); }
};

class WayWatcher : public host::Mediator {
public:
    WayWatcher() : host::Mediator("WayWatcher") {}
    std::vector<std::string> ListNotificationInterests() const override { return {"SHOW_GET_WAY_VIEW"}; }
    void HandleNotification(const host::Notification& n) override {
        body = std::any_cast<std::array<int32_t, 2>>(n.Body());
    }
    std::array<int32_t, 2> body{};
};

TEST(Util_ZADItems, WaysToObtainCarryTheItemAndAmount) {
    WayFacade facade;
    auto watcher = std::make_unique<WayWatcher>();
    // The facade takes ownership, so a plain pointer is kept before the move. It is valid while
    // the facade holds the watcher.
    WayWatcher* seen = watcher.get();
    facade.RegisterMediator(std::move(watcher));
    Util_ZAD::SHOW_GET_WAY_VIEW(20101, 3);
    EXPECT_EQ(seen->body, (std::array<int32_t, 2>{20101, 3}));
}

TEST(Util_ZADParsing, KeyValueListsAndChineseTests) {
    EXPECT_FALSE(Util_ZAD::GetList_KeyValueToString("").has_value());
    EXPECT_EQ(Util_ZAD::GetList_KeyValueToString("101|2,102|5"),
              (std::vector<Util_ZAD::KeyValue>{{101, 2}, {102, 5}}));
    // "102" has no second part, which is an error and not a default. Text that is no number gives
    // invalid_argument instead.
    EXPECT_THROW(Util_ZAD::GetList_KeyValueToString("101|2,102"), std::out_of_range);
    EXPECT_THROW(Util_ZAD::GetList_KeyValueToString("101|x"), std::invalid_argument);

    EXPECT_TRUE(Util_ZAD::IsHasCHZN("abc中"));
    // 〇 is U+3007, outside the main block of Chinese characters, so it does not count.
    EXPECT_FALSE(Util_ZAD::IsHasCHZN("abc〇"));
    EXPECT_TRUE(Util_ZAD::IsAllCN(""));
    EXPECT_TRUE(Util_ZAD::IsAllCN("龥一"));
    EXPECT_FALSE(Util_ZAD::IsAllCN("中a"));
}

TEST(Util_ZADParsing, PinyinInitialClasses) {
    EXPECT_EQ(Util_ZAD::GetSpellByOneChar(U'a'), 'A');
    EXPECT_EQ(Util_ZAD::GetSpellByOneChar(U'A'), 'A');
    EXPECT_EQ(Util_ZAD::GetSpellByOneChar(U'啊'), 200);       // GB2312 B0A1, the first "a"
    // A Chinese character gives 200 plus the place of its pinyin initial in the alphabet, counting
    // a as 0, so z adds 25 and h adds 7.
    EXPECT_EQ(Util_ZAD::GetSpellByOneChar(U'中'), 200 + 25);  // zhong
    EXPECT_EQ(Util_ZAD::GetSpellByOneChar(U'好'), 200 + 7);   // hao
    EXPECT_EQ(Util_ZAD::GetSpellByOneChar(U'\U0001F600'), '?');
}

ScenePo Scene(int lookDownAngle) {
    ScenePo scene;
    scene.mapSize = "200|100";
    scene.miniMapBasePoint = "12|-7";
    scene.miniMapStaff = "10|20|30|0";
    scene.lookDownAngle = lookDownAngle;
    return scene;
}

TEST(Util_ZADMap, MapAndScenePositionsAreInverse) {
    const ScenePo scene = Scene(45);
    // One point has a negative x, so clamping it on either way would break the round trip.
    for (glm::vec2 point : {glm::vec2(0, 0), glm::vec2(120, 80), glm::vec2(-30, 400)}) {
        const glm::vec2 world = Util_ZAD::GetChangePos(point, 512, 512, scene);
        const glm::vec2 back = Util_ZAD::GetChangePos01(world, 512, 512, scene, 0);
        EXPECT_NEAR(back.x, point.x, 1e-3f);
        EXPECT_NEAR(back.y, point.y, 1e-3f);
    }
}

TEST(Util_ZADMap, CoreConversionFollowsTheFrame) {
    // Square scene, map width 2: r 1, W sqrt2, kx kz sqrt2/100, lift 1/Size.
    const glm::vec2 p = Util_ZAD::GetChangePos01(glm::vec2(100, 0), 2, 0, 100, 100, 1, glm::vec2(0, 0));
    EXPECT_NEAR(p.x, 1.0f, 1e-5f);
    EXPECT_NEAR(p.y, -1.0f + 1.0f, 1e-5f);
    // Height moves the scene point by -h along x and +h along z before converting.
    const ScenePo scene = Scene(90);
    // h is about 1.2247 for a height of 1, so (50, 50) raised by 1 must land where (48.775,
    // 51.225) lands at height 0.
    const float h = static_cast<float>(std::sqrt(3.0) / std::sqrt(2.0));
    const glm::vec2 lifted = Util_ZAD::GetChangePos01(glm::vec2(50, 50), 512, 0, scene, 1);
    const glm::vec2 moved = Util_ZAD::GetChangePos01(glm::vec2(50 - h, 50 + h), 512, 0, scene, 0);
    EXPECT_NEAR(lifted.x, moved.x, 1e-3f);
    EXPECT_NEAR(lifted.y, moved.y, 1e-3f);
}

TEST(Util_ZADMap, MalformedSceneTextsAreErrors) {
    ScenePo scene = Scene(45);
    // The fourth number is gone, so asking for it is out of range. The mapSize used below has a
    // part that is no number, hence the other exception.
    scene.miniMapStaff = "10|20|30";
    EXPECT_THROW(Util_ZAD::GetChangePos(glm::vec2(0), 512, 512, scene), std::out_of_range);
    scene = Scene(45);
    scene.mapSize = "200|wide";
    EXPECT_THROW(Util_ZAD::GetChangePos01(glm::vec2(0), 512, 512, scene, 0), std::invalid_argument);
}

TEST(Util_ZADSpline, ControlPointsAndInterpolation) {
    const std::vector<glm::vec3> path{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    const std::vector<glm::vec3> padded = Util_ZAD::PathControlPointGenerator(path);
    // Three points gain one at each end. On an open path the ends are mirrored outwards: 2 * 0 - 1
    // = -1 in front and 2 * 2 - 1 = 3 behind.
    ASSERT_EQ(padded.size(), 5u);
    EXPECT_EQ(padded.front(), glm::vec3(-1, 0, 0));
    EXPECT_EQ(padded.back(), glm::vec3(3, 0, 0));
    // A straight, evenly spaced path is walked linearly, ends included.
    for (float t : {0.0f, 0.25f, 0.5f, 1.0f}) {
        // t runs over the whole path and not over one section, so 0.25 of a length of 2 gives x
        // 0.5.
        EXPECT_NEAR(Util_ZAD::Interp(padded, t).x, 2 * t, 1e-5f) << t;
    }
    // Outside [0, 1] the end sections extrapolate; no control point outside the array is read.
    EXPECT_NEAR(Util_ZAD::Interp(padded, -0.5f).x, -1.0f, 1e-5f);
    EXPECT_NEAR(Util_ZAD::Interp(padded, 1.5f).x, 3.0f, 1e-5f);

    // The first and last points are equal, which makes the path a loop. The padding then wraps
    // around instead of mirroring: the point before the last goes in front and the second one goes
    // behind.
    const std::vector<glm::vec3> loop{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}};
    const std::vector<glm::vec3> closed = Util_ZAD::PathControlPointGenerator(loop);
    EXPECT_EQ(closed.front(), glm::vec3(1, 1, 0));
    EXPECT_EQ(closed.back(), glm::vec3(1, 0, 0));
    // A single point has no neighbour from which an end could be extended.
    EXPECT_THROW(Util_ZAD::PathControlPointGenerator({{0, 0, 0}}), std::invalid_argument);
}

}  // namespace
}  // namespace zad_test
