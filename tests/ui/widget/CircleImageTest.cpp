/*
 * Builds disc-shaped images of given sizes and inspects the mesh they generate: vertex and index
 * counts, rim radius, texture coordinates, and when the mesh is built anew. The mesh is made on
 * request, so a changed setting shows in the counts only after the next GetMesh.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "ui/widget/CircleImage.h"

namespace {

class CircleImageTest : public ::testing::Test {
protected:
    host::ManualClock clock;
    host::Engine engine{clock};

    CircleImage& Make(glm::vec2 size) {
        host::GameObject& object = host::GameObject::Create("Icon");
        object.AddComponent<host::RectTransform>().SetSizeDelta(size);
        return object.AddComponent<CircleImage>();
    }
};

TEST_F(CircleImageTest, TheDefaultDiscHasThirtySevenQuadsOfRadiusFifty) {
    CircleImage& image = Make({100, 100});
    // The inner rectangle runs from 0.25 to 0.75 across and from 0.5 to 1 upwards, so its middle
    // is (0.5, 0.75) and its left edge 0.25.
    image.sprite = {"SpriteSheet/skill", "icon", {0.25f, 0.5f, 0.75f, 1.0f}};
    const host::VertexHelper& mesh = image.GetMesh();
    // The default of 36 segments gives 37 quads, with 4 vertices and 6 indices each: 148 and 222.
    ASSERT_EQ(mesh.currentVertCount(), 37 * 4);
    EXPECT_EQ(mesh.currentIndexCount(), 37 * 6);
    for (int q = 1; q < 37; ++q) {
        // Within a quad, vertex 1 lies on the rim and vertex 2 at the centre. The loop starts at 1
        // because quad 0 has no area.
        const glm::vec3 rim = mesh.Vertex(q * 4 + 1).position;
        EXPECT_NEAR(std::hypot(rim.x, rim.y), 50, 1e-3) << q;
        EXPECT_EQ(mesh.Vertex(q * 4 + 2).position, glm::vec3(0, 0, 0));
    }
    // The pivot maps to the centre of the inner rectangle; the first rim point to its left edge.
    EXPECT_FLOAT_EQ(mesh.Vertex(2).uv0.x, 0.5f);
    EXPECT_FLOAT_EQ(mesh.Vertex(2).uv0.y, 0.75f);
    EXPECT_FLOAT_EQ(mesh.Vertex(1).uv0.x, 0.25f);
    // The first quad is degenerate.
    EXPECT_EQ(mesh.Vertex(0).position, glm::vec3(0, 0, 0));
}

TEST_F(CircleImageTest, WithoutASpriteEveryTextureCoordinateIsZero) {
    CircleImage& image = Make({100, 100});
    for (const host::UIVertex& v : image.GetMesh().Vertices()) EXPECT_EQ(v.uv0, glm::vec2(0, 0));
}

TEST_F(CircleImageTest, AWideRectangleTakesHalfItsWidthAsRadius) {
    CircleImage& image = Make({200, 100});
    image.sprite = {"a", "b"};
    const host::VertexHelper& mesh = image.GetMesh();
    float maxV = 0;
    // Half the width of 200 is a radius of 100, while the rectangle ends 50 above its centre. The
    // rim therefore rises past it, and the texture coordinate passes 1.
    for (int q = 1; q <= 36; ++q) {
        const host::UIVertex& rim = mesh.Vertex(q * 4 + 1);
        EXPECT_NEAR(std::hypot(rim.position.x, rim.position.y), 100, 1e-3);
        maxV = std::max(maxV, rim.uv0.y);
    }
    EXPECT_GT(maxV, 1.0f);  // past the inner rectangle vertically
}

TEST_F(CircleImageTest, OnlyANewSegmentCountRebuildsTheMesh) {
    CircleImage& image = Make({100, 100});
    image.GetMesh();
    image.GetMesh();
    EXPECT_EQ(image.MeshRebuilds(), 1);
    // 36 is the count already in force, so the built mesh is kept.
    image.setSegments(36);
    image.GetMesh();
    EXPECT_EQ(image.MeshRebuilds(), 1);
    // The count is one quad more than the segments: 181 quads of 4 vertices make 724.
    image.setSegments(180);
    EXPECT_EQ(image.GetMesh().currentVertCount(), 724);
    EXPECT_EQ(image.MeshRebuilds(), 2);
    // By the same sum -1 leaves no quads, so the mesh comes back empty.
    image.setSegments(-1);
    EXPECT_EQ(image.GetMesh().currentVertCount(), 0);
}

}  // namespace
