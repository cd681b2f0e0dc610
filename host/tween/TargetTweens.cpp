/*
 * Builds transform tweens from three parts: Linked joins a getter and a setter for plain values,
 * RotationTween slerps between two quaternions, and OrientedPathTween adds facing to a path. The
 * public functions choose the accessors or the end value and return a tween that nothing has
 * started yet. Transform tweens hold their object by handle, check it at each access and give the
 * same handle to the link that ends them. Fade instead works through the caller's functions and
 * links to an owner.
 */
#include "host/tween/TargetTweens.h"

#include <glm/gtc/quaternion.hpp>

#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/tween/CatmullRom.h"
#include "host/tween/ValueTween.h"

namespace host::Tweens {

namespace {

// Calls the action on the live transform of the object.
template <class Action>
auto OnTransform(Handle<GameObject> object, Action action) {
    // The handle and the action are captured by value because the lambda lives on in the tween
    // after this call returns.
    return [object, action](auto&&... args) {
        if (object) action(object->GetTransform(), args...);
    };
}

// Shared body of the moves and scales. The accessors take a live Transform and need no check of
// their own, since the handle is tested before either is called.
template <class T, class Get, class Set>
std::shared_ptr<Tween> Linked(Transform& target, Get get, Set set, const T& to, float seconds) {
    Handle<GameObject> object{&target.GetGameObject()};
    // A gone object reads as T{}, which never reaches a transform because the setter tests the
    // same handle.
    auto tween = MakeTween<T>([object, get]() -> T { return object ? get(object->GetTransform()) : T{}; },
                              OnTransform(object, [set](Transform& t, const T& value) { set(t, value); }), to,
                              seconds);
    tween->SetLink([object] { return static_cast<bool>(object); });
    tween->SetTarget(object.Get());
    return tween;
}

// Turns from the rotation at its start to one fixed when it starts, the shortest way.
class RotationTween : public Tween {
public:
    RotationTween(Handle<GameObject> object, std::function<glm::quat(Transform&)> end, float seconds)
        : Tween(seconds), object_(object), end_(std::move(end)) {
        SetLink([object] { return static_cast<bool>(object); });
        SetTarget(object.Get());
    }

protected:
    void OnStart() override {
        if (!object_) return;
        from_ = object_->GetTransform().Rotation();
        // Worked out at the start rather than at creation, so an end that depends on the object's
        // position sees where a delay or an earlier move has left it.
        to_ = end_(object_->GetTransform());
    }
    void Apply(float p) override {
        // glm::slerp negates one quaternion when their dot product is negative; that keeps the
        // turn to 180 degrees or less.
        if (object_) object_->GetTransform().SetRotation(glm::slerp(from_, to_, p));
    }

private:
    Handle<GameObject> object_;
    std::function<glm::quat(Transform&)> end_;
    // Identity, as glm takes w first; both ends hold it until OnStart fills them.
    glm::quat from_{1, 0, 0, 0};
    glm::quat to_{1, 0, 0, 0};
};

// A path tween that can also face along its way. The base class is built before object_, so its
// accessors capture the constructor's parameter and not the member.
class OrientedPathTween : public PathTween<glm::vec3> {
public:
    OrientedPathTween(Handle<GameObject> object, std::vector<glm::vec3> points, float seconds,
                      float lookAhead)
        : PathTween<glm::vec3>(
              [object] { return object ? object->GetTransform().Position() : glm::vec3(0); },
              OnTransform(object, [](Transform& t, const glm::vec3& at) { t.SetPosition(at); }),
              std::move(points), seconds),
          object_(object),
          lookAhead_(lookAhead) {
        SetLink([object] { return static_cast<bool>(object); });
        SetTarget(object.Get());
    }

protected:
    void Apply(float p) override {
        // The position must be set first: LookAt then aims from the new place and not from the
        // previous step's.
        PathTween<glm::vec3>::Apply(p);
        if (lookAhead_ > 0 && object_) object_->GetTransform().LookAt(PointAt(p + lookAhead_));
    }

private:
    Handle<GameObject> object_;
    float lookAhead_;
};

}  // namespace

std::shared_ptr<Tween> Move(Transform& target, const glm::vec3& to, float seconds) {
    return Linked<glm::vec3>(
        target, [](const Transform& t) { return t.Position(); },
        [](Transform& t, const glm::vec3& v) { t.SetPosition(v); }, to, seconds);
}

// Reads the whole position back at each step and replaces y alone, so something else can move x
// and z at the same time.
std::shared_ptr<Tween> MoveY(Transform& target, float y, float seconds) {
    return Linked<float>(
        target, [](const Transform& t) { return t.Position().y; },
        [](Transform& t, const float& v) {
            glm::vec3 at = t.Position();
            at.y = v;
            t.SetPosition(at);
        },
        y, seconds);
}

std::shared_ptr<Tween> LocalMove(Transform& target, const glm::vec3& to, float seconds) {
    return Linked<glm::vec3>(
        target, [](const Transform& t) { return t.LocalPosition(); },
        [](Transform& t, const glm::vec3& v) { t.SetLocalPosition(v); }, to, seconds);
}

// The raw game object pointer becomes a handle in the tween's constructor, so the tween keeps no
// reference to the target.
std::shared_ptr<Tween> PathMove(Transform& target, std::vector<glm::vec3> points, float seconds,
                                float lookAhead) {
    return std::make_shared<OrientedPathTween>(&target.GetGameObject(), std::move(points), seconds,
                                               lookAhead);
}

// The end is fixed here, whatever the object does before the start. As it is a quaternion, going
// from 0 to 350 degrees about one axis turns 10 degrees backwards, not 350 forwards.
std::shared_ptr<Tween> Rotate(Transform& target, const glm::vec3& eulerAngles, float seconds) {
    const glm::quat end = EulerToRotation(eulerAngles);
    return std::make_shared<RotationTween>(
        &target.GetGameObject(), [end](Transform&) { return end; }, seconds);
}

// The point is fixed now but the end rotation only at the start. It is not aimed again afterwards,
// so an object that moves during the turn ends up facing along the direction measured at the
// start.
std::shared_ptr<Tween> LookAt(Transform& target, const glm::vec3& point, float seconds) {
    return std::make_shared<RotationTween>(
        &target.GetGameObject(),
        [point](Transform& t) {
            // The rotation the transform's own look-at gives, taken and then undone.
            const glm::quat before = t.Rotation();
            t.LookAt(point);
            const glm::quat after = t.Rotation();
            t.SetRotation(before);
            return after;
        },
        seconds);
}

std::shared_ptr<Tween> Scale(Transform& target, const glm::vec3& to, float seconds) {
    return Linked<glm::vec3>(
        target, [](const Transform& t) { return t.LocalScale(); },
        [](Transform& t, const glm::vec3& v) { t.SetLocalScale(v); }, to, seconds);
}

std::shared_ptr<Tween> ScaleX(Transform& target, float x, float seconds) {
    return Linked<float>(
        target, [](const Transform& t) { return t.LocalScale().x; },
        [](Transform& t, const float& v) {
            glm::vec3 scale = t.LocalScale();
            scale.x = v;
            t.SetLocalScale(scale);
        },
        x, seconds);
}

std::shared_ptr<Tween> Fade(std::function<float()> get, std::function<void(float)> set, float to,
                            float seconds, Handle<Object> owner) {
    auto tween = MakeTween<float>(
        std::move(get), [set](const float& v) { set(v); }, to, seconds);
    // The getter and setter do not test the owner themselves; Advance asks this link first and
    // kills the tween before either would be called.
    tween->SetLink([owner] { return static_cast<bool>(owner); });
    return tween;
}

// The curve is sampled into straight pieces up front and followed as an ordinary path. The
// look-ahead keeps its default of 0, so the object is moved but not turned.
std::shared_ptr<Tween> CatmullRomMove(Transform& target, const std::vector<glm::vec3>& through, float seconds,
                                      int resolution) {
    return PathMove(target, CatmullRomSamples(through, resolution), seconds);
}

}  // namespace host::Tweens
