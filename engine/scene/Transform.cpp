/*
 * Converts points, scales and rotations between an object's own space and the world by recursing
 * through the parent chain. Results are computed on each call and not cached, so a change to a
 * parent shows at once and the cost grows with depth.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

#include <cmath>
#include <numbers>

namespace Engine {

namespace {
Vector2 Rotate(Vector2 v, float degrees) {
    if (degrees == 0) return v;
    double radians = degrees * std::numbers::pi / 180.0;
    float c = static_cast<float>(std::cos(radians));
    float s = static_cast<float>(std::sin(radians));
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
} // namespace

Transform* Transform::Parent() const {
    GameObject* parent = _owner.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Vector2 Transform::TransformPoint(Vector2 local) const {
    // Scale, then rotate, then move: with scale (2, 2), rotation 90 and position (5, 0), the point
    // (1, 0) becomes (2, 0), (0, 2) and finally (5, 2).
    Vector2 inParent = Rotate(local.Scale(_localScale), _localRotation) + _localPosition;
    Transform* parent = Parent();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector2 Transform::InverseTransformPoint(Vector2 world) const {
    Transform* parent = Parent();
    // The outermost parent is undone first, the reverse of TransformPoint.
    return InverseFromParent(parent ? parent->InverseTransformPoint(world) : world);
}

Vector2 Transform::InverseFromParent(Vector2 inParent) const {
    Vector2 unrotated = Rotate(inParent - _localPosition, -_localRotation);
    // An axis scaled to zero has no inverse, so it yields 0 instead of a division by zero.
    return {_localScale.x == 0 ? 0 : unrotated.x / _localScale.x, _localScale.y == 0 ? 0 : unrotated.y / _localScale.y};
}

Vector2 Transform::Position() const {
    Transform* parent = Parent();
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector2 worldPosition) {
    Transform* parent = Parent();
    _localPosition = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
}

Vector2 Transform::LossyScale() const {
    Transform* parent = Parent();
    return parent ? parent->LossyScale().Scale(_localScale) : _localScale;
}

float Transform::Rotation() const {
    Transform* parent = Parent();
    // Angles add up without wrapping: 270 under 180 gives 450.
    return parent ? parent->Rotation() + _localRotation : _localRotation;
}

} // namespace Engine
