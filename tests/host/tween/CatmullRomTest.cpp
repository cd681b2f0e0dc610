#include <gtest/gtest.h>

#include <vector>

#include <glm/geometric.hpp>

#include "host/tween/CatmullRom.h"

namespace {

TEST(CatmullRomTest, TheCurvePassesThroughEveryPointAndEndsOnTheLast) {
    const std::vector<glm::vec3> through{{0, 0, 0}, {50, 100, 0}, {-150, -10, 0}};
    const std::vector<glm::vec3> samples = host::CatmullRomSamples(through, 10);
    ASSERT_EQ(samples.size(), 20u);
    EXPECT_LT(glm::length(samples[9] - through[1]), 1e-3f);
    EXPECT_LT(glm::length(samples.back() - through[2]), 1e-3f);
    // The control point raises the arc: the curve goes above the straight line near it.
    EXPECT_GT(samples[4].y, 40.0f);
}

TEST(CatmullRomTest, FewerThanTwoPointsComeBackAsTheyAre) {
    const std::vector<glm::vec3> one{{1, 2, 3}};
    EXPECT_EQ(host::CatmullRomSamples(one, 10), one);
    EXPECT_TRUE(host::CatmullRomSamples({}, 10).empty());
}

}  // namespace
