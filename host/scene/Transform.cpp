#include "host/scene/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "host/scene/GameObject.h"
#include "host/scene/Heading.h"

namespace host {

namespace {

// Never destroyed: the transforms of a static engine go after the statics destroyed before them.
std::vector<Transform*>& MovedList() {
    static auto* moved = new std::vector<Transform*>;
    return *moved;
}

}  // namespace

Transform::~Transform() {
    if (movedAt_ == kNotMoved) return;
    // Swapped with the last so that leaving costs the same however long the list is.
    std::vector<Transform*>& moved = MovedList();
    Transform* last = moved.back();
    moved[movedAt_] = last;
    last->movedAt_ = movedAt_;
    moved.pop_back();
}

void Transform::Note() {
    std::vector<Transform*>& moved = MovedList();
    movedAt_ = moved.size();
    moved.push_back(this);
}

void Transform::TakeMoved(std::vector<Transform*>& taken) {
    std::vector<Transform*>& moved = MovedList();
    taken.clear();
    // Ancestors are read while every mark is still set; the marks go after.
    for (Transform* transform : moved) {
        bool below = false;
        for (const Transform* up = transform->Parent(); up && !below; up = up->Parent())
            below = up->movedAt_ != kNotMoved;
        if (!below) taken.push_back(transform);
    }
    for (Transform* transform : moved) transform->movedAt_ = kNotMoved;
    moved.clear();
}

void Transform::NoteLayoutInput() {
    NoteLayoutInputChanged();
    const std::uint64_t stamp = ++layoutDraws_;
    for (Transform* at = this; at; at = at->Parent()) at->layoutStamp_ = stamp;
}

Transform* Transform::Parent() const {
    GameObject* parent = owner_.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

std::uint64_t Transform::WorldChangeStamp() const {
    std::uint64_t latest = changed_;
    for (const Transform* up = Parent(); up; up = up->Parent()) latest = std::max(latest, up->changed_);
    return latest;
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    localRotation_ = glm::normalize(rotation);
    Turned();
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1), localScale_);
    const Transform* parent = Parent();
    return parent ? parent->LocalToWorldMatrix() * local : local;
}

glm::mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

glm::vec3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? glm::vec3(parent->LocalToWorldMatrix() * glm::vec4(localPosition_, 1)) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? glm::vec3(parent->WorldToLocalMatrix() * glm::vec4(position, 1)) : position);
}

glm::quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? glm::normalize(parent->Rotation() * localRotation_) : localRotation_;
}

void Transform::SetRotation(const glm::quat& rotation) {
    const Transform* parent = Parent();
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

glm::vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? parent->LossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::LocalEulerAngles() const { return RotationToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerToRotation(degrees)); }
glm::vec3 Transform::EulerAngles() const { return RotationToEuler(Rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToRotation(degrees)); }

glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0, 1, 0); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return Rotation() * local; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(Rotation()) * world;
}

void Transform::Rotate(const glm::vec3& degrees) {
    SetLocalRotation(localRotation_ * EulerToRotation(degrees));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 offset = target - Position();
    if (glm::length(offset) < 1e-6f) return;
    const glm::vec3 direction = glm::normalize(offset);
    glm::vec3 up = worldUp;
    // Looking straight along the up axis leaves the roll open: take +z (or +x) as up instead.
    if (glm::length(glm::cross(up, direction)) < 1e-6f)
        up = std::abs(direction.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
    // The left-handed look-at of glm is the one that maps +z (not -z) to the direction.
    SetRotation(glm::quatLookAtLH(direction, up));
}

glm::quat EulerToRotation(const glm::vec3& degrees) {
    const glm::quat yaw = glm::angleAxis(glm::radians(degrees.y), glm::vec3(0, 1, 0));
    const glm::quat pitch = glm::angleAxis(glm::radians(degrees.x), glm::vec3(1, 0, 0));
    const glm::quat roll = glm::angleAxis(glm::radians(degrees.z), glm::vec3(0, 0, 1));
    return glm::normalize(yaw * pitch * roll);
}

glm::vec3 RotationToEuler(const glm::quat& rotation) {
    // For R = Ry * Rx * Rz: R(1,2) = -sin x, R(0,2) = sin y cos x, R(2,2) = cos y cos x,
    // R(1,0) = cos x sin z, R(1,1) = cos x cos z. glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: only y + z (or y - z) is known; put it all in y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {NormalizeHeading(glm::degrees(x)), NormalizeHeading(glm::degrees(y)),
            NormalizeHeading(glm::degrees(z))};
}

}  // namespace host
