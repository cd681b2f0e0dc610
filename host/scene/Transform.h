#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "host/scene/LayoutInputs.h"

namespace host {

class GameObject;

// Position, rotation and scale of a game object relative to its parent, and the world values they
// compose to. Every game object has exactly one.
//
// The world frame: metres, y up. Rotations are glm quaternions; Euler angles are degrees, applied
// z, then x, then y (so the y angle is the heading: see Heading.h).
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner), changed_(++changes_), turned_(changed_) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    ~Transform();

    GameObject& GetGameObject() const { return owner_; }
    // The parent's transform, or nullptr for a root.
    Transform* Parent() const;

    const glm::vec3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& position) {
        if (watch_ == Watch::kAll && position != localPosition_) NoteLayoutInput();
        localPosition_ = position;
        Moved();
    }
    const glm::quat& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& rotation);
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& scale) {
        localScale_ = scale;
        Turned();
    }

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    // The world scale as far as a scale can be read from the composed matrix (no shear).
    glm::vec3 LossyScale() const;

    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);

    // Unit axes of the object in the world: +z, +x and +y turned by Rotation().
    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;

    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const;

    // Moves by a world offset.
    void Translate(const glm::vec3& offset) { SetPosition(Position() + offset); }
    // Turns by Euler angles in degrees about the object's own axes.
    void Rotate(const glm::vec3& degrees);
    // Turns so that Forward() points at the target, keeping worldUp as near up as possible. Does
    // nothing when the target is where the object is.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    // Hands over the transforms that were set, or whose object took another parent, since the
    // last call: each once, and none that lies below another one handed over, since a descendant
    // moves with its ancestor. What keeps world boxes of objects (the physics host's ray casts)
    // refreshes what lies at and below these instead of every object. One reader; `moved` is
    // replaced.
    static void TakeMoved(std::vector<Transform*>& moved);

    // A number drawn when this transform was made and each time its local values were set or its
    // object took another parent; every draw is larger than all before, across all transforms.
    std::uint64_t ChangeStamp() const { return changed_; }
    // The largest stamp of this transform and its ancestors: while it stays the same, every world
    // value read from this transform reads as before. What works a world value out again only
    // when it changed keeps this beside it.
    std::uint64_t WorldChangeStamp() const;
    // The change stamp drawn when the local rotation or scale was last set, or the object took
    // another parent: while it stays, only the local position can have changed since. A root's
    // world box of a shape that stays the same then moves with the position alone.
    std::uint64_t TurnStamp() const { return turned_; }

    // From now on a move of this transform, its object's (de)activation, its rectangle's changes
    // and changes of its children and components count as layout input changes (LayoutInputs.h).
    // Without `position`, where the object sits and whether it is active do not count: what lays
    // out the rows inside a bar reads the bar's rectangle, not where the bar was moved. A watch
    // is never narrowed by a later call.
    void WatchForLayout(bool position = true) {
        if (position || watch_ == Watch::kNone) watch_ = position ? Watch::kAll : Watch::kShape;
    }
    bool WatchedForLayout() const { return watch_ != Watch::kNone; }
    // Whether a move and a (de)activation count, beyond the rectangle and the structure.
    bool WatchedForPlacement() const { return watch_ == Watch::kAll; }
    // A stamp drawn at each layout input change of this transform or of any below it, from a
    // counter shared by all transforms: a layout that reads only what lies at and below one
    // object keeps this beside it and is unchanged while it reads the same, whatever moves
    // elsewhere.
    std::uint64_t LayoutStamp() const { return layoutStamp_; }
    // A layout input of this transform changed: the layout generation moves and this transform
    // and all above it draw a layout stamp.
    void NoteLayoutInput();

private:
    friend class GameObject;

    static constexpr std::size_t kNotMoved = static_cast<std::size_t>(-1);

    // Notes this transform for the next TakeMoved, and draws its stamp.
    void Moved() {
        changed_ = ++changes_;
        if (movedAt_ == kNotMoved) Note();
    }
    void Note();
    // Moved, by a change that is more than a move of the local position.
    void Turned() {
        Moved();
        turned_ = changed_;
    }

    GameObject& owner_;
    glm::vec3 localPosition_{0, 0, 0};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1, 1, 1};
    // The stamps drawn so far (main thread only, like the objects).
    static inline std::uint64_t changes_ = 0;
    std::uint64_t changed_;
    std::uint64_t turned_;
    // Its place in the list TakeMoved hands over; kNotMoved while it is in none.
    std::size_t movedAt_ = kNotMoved;
    enum class Watch : std::uint8_t { kNone, kShape, kAll };
    Watch watch_ = Watch::kNone;
    static inline std::uint64_t layoutDraws_ = 0;
    std::uint64_t layoutStamp_ = 0;
};

// Euler angles in degrees (z, then x, then y) to a rotation and back. The angles read back lie in
// [0, 360).
glm::quat EulerToRotation(const glm::vec3& degrees);
glm::vec3 RotationToEuler(const glm::quat& rotation);

}  // namespace host
