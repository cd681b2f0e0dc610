#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "host/scene/Bounds.h"
#include "host/scene/Component.h"

namespace host {

class Physics;

// A collider owned by a game object. Its shape is given in the object's local frame and follows
// the object's transform; it takes part in ray casts while it is enabled and its object is active,
// on its object's layer.
class Collider : public Component {
public:
    ~Collider() override;

    // The world box around the shape.
    virtual Bounds GetBounds() const = 0;
    // The distance along a unit world ray to the shape's surface (0 when the ray starts inside a
    // solid shape), with the surface normal there; none for a miss.
    virtual std::optional<float> Hit(const glm::vec3& origin, const glm::vec3& direction,
                                     glm::vec3& normal) const = 0;
    // The shape's surface as world triangles, three corners each: what a navigation mesh is
    // built from.
    virtual void AppendTriangles(std::vector<glm::vec3>& corners) const = 0;

    // Every collider alive, in creation order (Physics reads it).
    static const std::vector<Collider*>& All();

    // Drawn when the collider is made and each time a shape value is set, larger than every stamp
    // drawn before for any collider: with its transform's change stamp, it tells whether the
    // world box still reads as when it was last worked out.
    std::uint64_t ShapeStamp() const { return shapeStamp_; }
    // The largest shape stamp drawn so far: while it stays, no collider was made and none changed
    // its shape.
    static std::uint64_t LatestShapeStamp();

protected:
    Collider();

private:
    friend class Physics;
    template <class T>
    friend class ShapeValue;

    static constexpr std::uint32_t kUnfiled = 0xffffffffu;
    static constexpr std::size_t kUnqueued = static_cast<std::size_t>(-1);

    // A shape value was set: the casts' grid takes the new box.
    void ShapeChanged();

    // The place in creation order, the entry in the casts' grid and the place in the queue of
    // colliders whose box is to be filed again (Physics keeps these).
    std::uint64_t serial_;
    std::uint64_t shapeStamp_;
    std::uint32_t filedAs_ = kUnfiled;
    std::size_t queuedAt_ = kUnqueued;
};

// A value of a collider's shape (a size, a radius, the vertices): it reads as the value, and setting
// it tells the collider, so that ray casts look for the collider where its new shape reaches.
template <class T>
class ShapeValue {
public:
    ShapeValue(Collider& owner, T value) : owner_(owner), value_(std::move(value)) {}
    ShapeValue(const ShapeValue&) = delete;

    ShapeValue& operator=(T value) {
        value_ = std::move(value);
        owner_.ShapeChanged();
        return *this;
    }
    // One collider's value given to another.
    ShapeValue& operator=(const ShapeValue& other) { return *this = other.value_; }

    const T& Get() const { return value_; }
    operator const T&() const { return value_; }

private:
    Collider& owner_;
    T value_;
};

// The six faces of a box as twelve triangles, each facing out of the box. Corner i takes the
// maximum in x for bit 0, in y for bit 1 and in z for bit 2. A face is the side that
// cross(b - a, c - a) points to (corners clockwise seen from that side in the world's frame).
void AppendBoxTriangles(const std::array<glm::vec3, 8>& corners, std::vector<glm::vec3>& out);

class BoxCollider : public Collider {
public:
    ShapeValue<glm::vec3> center{*this, {0, 0, 0}};
    ShapeValue<glm::vec3> size{*this, {1, 1, 1}};

    Bounds GetBounds() const override;
    std::optional<float> Hit(const glm::vec3& origin, const glm::vec3& direction,
                             glm::vec3& normal) const override;
    void AppendTriangles(std::vector<glm::vec3>& corners) const override;
};

// Round-ended cylinder along a local axis (0 x, 1 y, 2 z); height counts the caps.
class CapsuleCollider : public Collider {
    // The last core worked out, by the transform's and the shape's stamps it was worked out at:
    // a cast tests many capsules that have not moved since the last. The world end points of the
    // core segment, the world radius, and the reach from the segment's middle (half its length
    // and the radius), which every test from outside asks for.
    struct KeptCore {
        std::uint64_t placed = 0;
        std::uint64_t shaped = 0;
        glm::vec3 a{0, 0, 0};
        glm::vec3 b{0, 0, 0};
        float radius = 0;
        float reach = 0;
        bool known = false;
    };
    // Before the shape values, next to the collider's own fields that a cast reads too: a cast
    // meets many capsules it has not met for a while, and each line of one it reads is a fetch.
    mutable KeptCore kept_;

public:
    ShapeValue<glm::vec3> center{*this, {0, 0, 0}};
    ShapeValue<float> radius{*this, 0.5f};
    ShapeValue<float> height{*this, 2};
    ShapeValue<int> direction{*this, 1};

    Bounds GetBounds() const override;
    std::optional<float> Hit(const glm::vec3& origin, const glm::vec3& direction,
                             glm::vec3& normal) const override;
    // A capsule gives nothing to walk on.
    void AppendTriangles(std::vector<glm::vec3>&) const override {}

private:
    const KeptCore& Core() const;
};

// Triangles in the local frame: `triangles` indexes `vertices`, three per triangle; both faces
// hit. Indexes outside the vertices are skipped.
class MeshCollider : public Collider {
public:
    ShapeValue<std::vector<glm::vec3>> vertices{*this, {}};
    ShapeValue<std::vector<std::uint32_t>> triangles{*this, {}};

    Bounds GetBounds() const override;
    std::optional<float> Hit(const glm::vec3& origin, const glm::vec3& direction,
                             glm::vec3& normal) const override;
    void AppendTriangles(std::vector<glm::vec3>& corners) const override;
};

}  // namespace host
