#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

class GameObject;

// Position, scale and rotation of a scene object relative to its parent.
// Rotation is in degrees, counter-clockwise.
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}

    GameObject& Owner() const { return _owner; }
    Transform* Parent() const;

    Vector2 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector2 position) { _localPosition = position; }
    Vector2 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector2 scale) { _localScale = scale; }
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) { _localRotation = degrees; }

    Vector2 Position() const;
    void SetPosition(Vector2 worldPosition);
    Vector2 LossyScale() const;
    float Rotation() const;

    Vector2 TransformPoint(Vector2 local) const;
    Vector2 InverseTransformPoint(Vector2 world) const;
    // One level of InverseTransformPoint: a point in the parent's space into this one's.
    Vector2 InverseFromParent(Vector2 inParent) const;

private:
    GameObject& _owner;
    Vector2 _localPosition;
    Vector2 _localScale{1, 1};
    float _localRotation = 0;
};

} // namespace Engine
