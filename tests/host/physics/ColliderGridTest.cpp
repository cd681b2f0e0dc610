#include "host/physics/ColliderGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <vector>

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

struct Box {
    glm::vec3 min, max;
};

// Whether the ray meets the box within the length, in exact arithmetic as far as doubles go, with
// the box grown by `grow` on every side.
bool Meets(const Box& box, const glm::vec3& origin, const glm::vec3& direction, float length, double grow) {
    double near = 0;
    double far = length;
    for (int axis = 0; axis < 3; ++axis) {
        const double low = box.min[axis] - grow;
        const double high = box.max[axis] + grow;
        if (direction[axis] == 0) {
            if (origin[axis] < low || origin[axis] > high) return false;
            continue;
        }
        double t1 = (low - origin[axis]) / direction[axis];
        double t2 = (high - origin[axis]) / direction[axis];
        if (t1 > t2) std::swap(t1, t2);
        near = std::max(near, t1);
        far = std::min(far, t2);
        if (near > far) return false;
    }
    return true;
}

class Scene {
public:
    explicit Scene(unsigned seed) : random_(seed) {}

    // On a half-metre lattice, so that many faces fall on column borders and on the rays below.
    float Lattice(float from, float to) {
        return std::round(std::uniform_real_distribution<float>(from, to)(random_) * 2) / 2;
    }
    Box RandomBox() {
        const glm::vec3 at(Lattice(-40, 140), Lattice(-5, 20), Lattice(-40, 140));
        const float roll = std::uniform_real_distribution<float>(0, 1)(random_);
        // Mostly character-sized, some rooms, now and then a ground wider than the grid.
        const float side = roll < 0.8f ? Lattice(0, 3) : (roll < 0.97f ? Lattice(4, 30) : Lattice(200, 600));
        const glm::vec3 size(side, Lattice(0, 4), roll < 0.5f ? side : Lattice(0, 3));
        return Box{at - size * 0.5f, at + size * 0.5f};
    }
    void Add() {
        const Box box = RandomBox();
        const std::uint32_t entry = grid.Insert(box.min, box.max);
        if (boxes.size() <= entry) boxes.resize(entry + 1);
        boxes[entry] = box;
        live.insert(entry);
    }
    void MoveSome() {
        for (const std::uint32_t entry : live) {
            if (std::uniform_int_distribution<int>(0, 2)(random_) != 0) continue;
            Box box = RandomBox();
            if (std::uniform_int_distribution<int>(0, 1)(random_) == 0) {
                // A short step, most often within the columns it stood in.
                const glm::vec3 step(Lattice(-1, 1), Lattice(-1, 1), Lattice(-1, 1));
                box = Box{boxes[entry].min + step, boxes[entry].max + step};
            }
            // Now and then far out of the grid, which lays it anew.
            if (std::uniform_int_distribution<int>(0, 40)(random_) == 0) {
                box.min += glm::vec3(3000, 0, -2000);
                box.max += glm::vec3(3000, 0, -2000);
            }
            grid.Move(entry, box.min, box.max);
            boxes[entry] = box;
        }
    }
    void EraseSome() {
        for (auto at = live.begin(); at != live.end();) {
            if (std::uniform_int_distribution<int>(0, 5)(random_) == 0) {
                grid.Erase(*at);
                at = live.erase(at);
            } else {
                ++at;
            }
        }
    }

    // Rays from inside and outside the grid: straight down, along x or z, and any way; some on the
    // lattice the faces lie on, some without end.
    void CheckRays(int count) {
        std::vector<std::uint32_t> found;
        for (int i = 0; i < count; ++i) {
            const int kind = i % 4;
            glm::vec3 origin(Lattice(-200, 300), Lattice(-10, 40), Lattice(-200, 300));
            glm::vec3 direction;
            if (kind == 0) {
                direction = {0, -1, 0};
            } else if (kind == 1) {
                direction = i % 8 == 1 ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, -1);
            } else {
                std::normal_distribution<float> axis;
                direction = glm::vec3(axis(random_), axis(random_), axis(random_));
                if (kind == 3) direction.y = 0;
                direction /= std::sqrt(direction.x * direction.x + direction.y * direction.y +
                                       direction.z * direction.z);
            }
            const float length =
                i % 5 == 0 ? kInfinity : std::uniform_real_distribution<float>(0, 400)(random_);
            grid.Cast(origin, direction, length, found);
            const std::set<std::uint32_t> taken(found.begin(), found.end());
            ASSERT_EQ(taken.size(), found.size()) << "an entry came twice";
            for (const std::uint32_t entry : live) {
                const Box& box = boxes[entry];
                if (Meets(box, origin, direction, length, 0)) {
                    ASSERT_TRUE(taken.count(entry)) << "ray " << i << " missed entry " << entry;
                }
            }
            for (const std::uint32_t entry : taken) {
                ASSERT_TRUE(live.count(entry)) << "ray " << i << " found erased entry " << entry;
                // A ray that may reach further than a kilometre takes everything.
                if (length > 1000) continue;
                const Box& box = boxes[entry];
                const float reach = std::max({std::abs(box.min.x), std::abs(box.min.z), std::abs(box.max.x),
                                              std::abs(box.max.z), std::abs(box.min.y), std::abs(box.max.y)});
                ASSERT_TRUE(Meets(box, origin, direction, length, 0.01 + 1e-4 * reach))
                    << "ray " << i << " found entry " << entry << ", which it passes by";
            }
        }
    }

    host::ColliderGrid grid;
    std::vector<Box> boxes;
    std::set<std::uint32_t> live;

private:
    std::mt19937 random_;
};

TEST(ColliderGridTest, EveryBoxARayMeetsIsFoundOnceAndNothingItPassesBy) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        Scene scene(seed);
        for (int i = 0; i < 400; ++i) scene.Add();
        scene.CheckRays(600);
        scene.MoveSome();
        scene.CheckRays(600);
        scene.EraseSome();
        for (int i = 0; i < 100; ++i) scene.Add();  // into freed entries
        scene.MoveSome();
        scene.CheckRays(600);
    }
}

TEST(ColliderGridTest, ACastPassesOverBoxesOfLayersItDoesNotAskFor) {
    host::ColliderGrid grid;
    std::vector<std::uint32_t> found;
    const auto cast = [&](std::uint32_t mask) {
        grid.Cast({0, 10, 0}, {0, -1, 0}, 100, found, mask);
        return std::set<std::uint32_t>(found.begin(), found.end());
    };
    const std::uint32_t body = grid.Insert({-1, 0, -1}, {1, 2, 1}, 1u << 3);
    const std::uint32_t ground = grid.Insert({-200, -1, -200}, {200, 0, 200}, 1u << 8);  // the wide list
    const std::uint32_t any = grid.Insert({-1, 3, -1}, {1, 4, 1});
    EXPECT_EQ(cast(~0u), (std::set<std::uint32_t>{body, ground, any}));
    EXPECT_EQ(cast(1u << 8), (std::set<std::uint32_t>{ground, any}));
    EXPECT_EQ(cast(1u << 3), (std::set<std::uint32_t>{body, any}));
    // The layer bits follow a move, in the same columns or in others.
    grid.Move(body, {-1, 0, -1}, {1, 2, 1}, 1u << 8);
    EXPECT_EQ(cast(1u << 3), (std::set<std::uint32_t>{any}));
    EXPECT_EQ(cast(1u << 8), (std::set<std::uint32_t>{body, ground, any}));
    grid.Move(body, {-1, 0, -30}, {1, 2, 30}, 1u << 3);
    EXPECT_EQ(cast(1u << 3), (std::set<std::uint32_t>{body, any}));
    EXPECT_EQ(cast(0), (std::set<std::uint32_t>{}));
}

TEST(ColliderGridTest, EdgesOfTheGridAndOfTheBoxes) {
    host::ColliderGrid grid;
    std::vector<std::uint32_t> found;
    const auto cast = [&](glm::vec3 origin, glm::vec3 direction, float length) {
        grid.Cast(origin, direction, length, found);
        return std::set<std::uint32_t>(found.begin(), found.end());
    };
    grid.Cast({0, 10, 0}, {0, -1, 0}, 100, found);
    EXPECT_TRUE(found.empty()) << "nothing filed";

    const std::uint32_t crate = grid.Insert({0, 0, 0}, {1, 1, 1});
    const std::uint32_t ground = grid.Insert({-200, -1, -200}, {200, 0, 200});  // over many columns
    const std::uint32_t flat = grid.Insert({20, 0, 20}, {20, 0, 20});           // a point
    const std::uint32_t pit = grid.Insert({-30, -20, -30}, {-29, -19, -29});    // the lowest
    const std::uint32_t nowhere = grid.Insert({kInfinity, 0, 0}, {kInfinity, 1, 1});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::uint32_t broken = grid.Insert({nan, 0, 0}, {1, 1, 1});
    const std::set<std::uint32_t> everything{crate, ground, flat, pit, nowhere, broken};
    // The box at infinity and the broken one cannot be placed: every cast takes them.
    const struct {
        const char* what;
        glm::vec3 origin, direction;
        float length;
        std::set<std::uint32_t> found;
    } cases[] = {
        {"down onto the crate", {0.5f, 10, 0.5f}, {0, -1, 0}, 20, {crate, ground, nowhere, broken}},
        {"down along its face", {1, 10, 0.5f}, {0, -1, 0}, 20, {crate, ground, nowhere, broken}},
        {"short of it", {0.5f, 10, 0.5f}, {0, -1, 0}, 8, {nowhere, broken}},
        {"from outside every box, without end",
         {-400, 0.5f, 0.5f},
         {1, 0, 0},
         kInfinity,
         {crate, nowhere, broken}},
        {"along the ground's top from outside",
         {-400, 0, 20},
         {1, 0, 0},
         2000,
         {ground, flat, nowhere, broken}},
        {"away from everything", {-400, 0.5f, 0.5f}, {-1, 0, 0}, kInfinity, {nowhere, broken}},
        {"onto the point", {20, 5, 20}, {0, -1, 0}, 5, {flat, ground, nowhere, broken}},
        {"a ray of no length inside the crate", {0.5f, 0.5f, 0.5f}, {0, 1, 0}, 0, {crate, nowhere, broken}},
        {"level through the bottom of the lowest",
         {-400, -19.9f, -29.5f},
         {1, 0, 0},
         kInfinity,
         {pit, nowhere, broken}},
        {"level over the top of the highest",
         {0.5f, 1, 400},
         {0, 0, -1},
         kInfinity,
         {crate, nowhere, broken}},
        {"from afar, stopping short of the grid", {-1200, 0.5f, 0.5f}, {1, 0, 0}, 800, {nowhere, broken}},
        // Past a kilometre a collider's own rounding may pass the margin its box is kept with.
        {"from afar, reaching more than a kilometre into the grid",
         {-1200, 0.5f, 0.5f},
         {1, 0, 0},
         kInfinity,
         everything},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cast(c.origin, c.direction, c.length), c.found) << c.what;
    }
    // A ray that is not finite cannot be followed through columns: it takes everything.
    EXPECT_EQ(cast({nan, 0, 0}, {0, -1, 0}, 10), everything);

    // Lifted above everything else, the ground is still found by a ray that only passes up there.
    grid.Move(ground, {-200, 60, -200}, {200, 61, 200});
    EXPECT_EQ(cast({-400, 60.5f, 0}, {1, 0, 0}, kInfinity),
              (std::set<std::uint32_t>{ground, nowhere, broken}));
    grid.Move(ground, {-200, -1, -200}, {200, 0, 200});

    grid.Erase(crate);
    grid.Erase(crate);  // twice is nothing
    EXPECT_EQ(cast({0.5f, 10, 0.5f}, {0, -1, 0}, 20), (std::set<std::uint32_t>{ground, nowhere, broken}));
    grid.Move(broken, {0, 0, 0}, {1, 1, 1});
    grid.Move(nowhere, {100, 0, 100}, {101, 1, 101});
    EXPECT_EQ(cast({0.5f, 10, 0.5f}, {0, -1, 0}, 20), (std::set<std::uint32_t>{ground, broken}));
    EXPECT_EQ(cast({100.5f, 10, 100.5f}, {0, -1, 0}, 20), (std::set<std::uint32_t>{ground, nowhere}));
}

}  // namespace
