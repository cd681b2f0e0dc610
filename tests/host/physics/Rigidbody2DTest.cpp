// 2D bodies: a force taken once on the next fixed step, the drag, the container's walls, and two
// discs that meet parting with their momentum kept.

#include "host/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "host/physics/Container2D.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "tests/host/scene/SceneFixture.h"

namespace {

class Rigidbody2DTest : public SceneTest {
protected:
    // Parent of the bodies made below, so a Container2D added to it walls them in.
    host::GameObject& box = host::GameObject::Create("Box");
    host::Rigidbody2D& Body(const std::string& name, glm::vec2 at, float radius = 1, float mass = 1) {
        host::GameObject& object = host::GameObject::Create(name, &box);
        object.GetTransform().SetLocalPosition({at.x, at.y, 5});
        host::Rigidbody2D& body = object.AddComponent<host::Rigidbody2D>();
        body.radius = radius;
        body.mass = mass;
        return body;
    }
    static glm::vec3 At(const host::Rigidbody2D& body) { return body.GetTransform().LocalPosition(); }
};

TEST_F(Rigidbody2DTest, AForceIsTakenOnceOnTheNextFixedStep) {
    host::Rigidbody2D& body = Body("a", {0, 0}, 1, 2);
    body.AddForce({100, -50});
    body.AddForce({100, 0});
    EXPECT_EQ(body.PendingForce(), glm::vec2(200, -50));
    // Force over mass is (100, -25); half a second of it gives velocity (50, -12.5). The position
    // then moves by the new velocity, 50 * 0.5 = 25, not by the old one, which was zero.
    body.Simulate(0.5f);
    EXPECT_EQ(body.velocity, glm::vec2(50, -12.5f));
    EXPECT_EQ(At(body), glm::vec3(25, -6.25f, 5)) << "z stays";
    EXPECT_EQ(body.PendingForce(), glm::vec2(0, 0));
    body.Simulate(0.5f);
    EXPECT_EQ(body.velocity, glm::vec2(50, -12.5f)) << "no second push";

    // Drag takes its share per second; a force that is no number is none.
    body.linearDrag = 1;
    body.AddForce({std::numeric_limits<float>::infinity(), 0});
    body.AddForce({std::numeric_limits<float>::quiet_NaN(), 0});
    // Drag 1 over 0.5 s takes half the speed, 50 to 25. Had either bad force been added in, the
    // velocity would no longer be finite.
    body.Simulate(0.5f);
    EXPECT_EQ(body.velocity, glm::vec2(25, -6.25f));
}

TEST_F(Rigidbody2DTest, TheEnginesFixedStepsMoveTheBodiesOfActiveObjectsOnly) {
    host::Rigidbody2D& moving = Body("a", {0, 0});
    host::Rigidbody2D& asleep = Body("b", {10, 0});
    moving.velocity = {1, 0};
    asleep.velocity = {1, 0};
    asleep.GetGameObject().SetActive(false);
    Frame(0.1);
    // At speed 1 a frame of 0.1 s gives about 0.1; the loose bound leaves room for time that does
    // not fill a whole fixed step.
    EXPECT_GT(At(moving).x, 0.05f);
    EXPECT_EQ(At(asleep).x, 10);
}

TEST_F(Rigidbody2DTest, TheContainersWallsTurnABodyBack) {
    box.AddComponent<host::Container2D>().size = {20, 10};
    host::Rigidbody2D& body = Body("a", {0, 0}, 1);
    body.bounciness = 0.5f;
    body.velocity = {1000, -1000};
    // Half the size less the radius lets the centre go to x 9 and y -4. Unchecked it would reach
    // (100, -100); each speed is turned round and halved by the bounciness.
    body.Simulate(0.1f);
    EXPECT_EQ(At(body), glm::vec3(9, -4, 5)) << "the disc touches the walls from inside";
    EXPECT_EQ(body.velocity, glm::vec2(-500, 500));
    // However fast, however long: it stays in.
    body.velocity = {1e9f, 1e9f};
    for (int i = 0; i < 100; ++i) body.Simulate(0.02f);
    EXPECT_LE(std::abs(At(body).x), 9);
    EXPECT_LE(std::abs(At(body).y), 4);
}

TEST_F(Rigidbody2DTest, TwoDiscsThatMeetPartWithTheirMomentum) {
    host::Rigidbody2D& a = Body("a", {0, 0}, 1, 1);
    host::Rigidbody2D& b = Body("b", {1.5f, 0}, 1, 3);
    a.velocity = {4, 0};
    // The step is so short that the moves come from the contact alone. Only a is simulated, yet b
    // must be shifted and pushed as well. The momentum before is 1 * 4 + 3 * 0 = 4.
    a.Simulate(0.f + 1e-6f);
    EXPECT_NEAR(At(b).x - At(a).x, 2, 1e-4) << "pushed apart to touch";
    EXPECT_NEAR(a.velocity.x + 3 * b.velocity.x, 4, 1e-3) << "momentum kept";
    EXPECT_LT(a.velocity.x, b.velocity.x) << "no longer closing";
    // Two discs on one spot part along x.
    host::Rigidbody2D& c = Body("c", {-20, 7}, 1);
    host::Rigidbody2D& d = Body("d", {-20, 7}, 1);
    // Equal centres give no direction to push along, so a fixed axis is needed; normalizing the
    // zero offset would yield no usable number.
    c.Simulate(0.01f);
    EXPECT_NEAR(At(d).x - At(c).x, 2, 1e-4);
    EXPECT_EQ(At(d).y, 7);
}

}  // namespace
