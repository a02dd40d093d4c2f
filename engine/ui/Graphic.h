#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Color.h"

namespace Engine {

class Renderer;
class RectTransform;

// Something drawn in its object's rectangle. Pointer hits reach objects through their
// graphics: a graphic with RaycastTarget off is drawn but never hit.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    bool RaycastTarget = true;
    // Multiplies the colour when drawn; controls set it for their pressed or disabled look.
    Color StateTint() const { return _stateTint; }
    void SetStateTint(Color tint) { _stateTint = tint; }
    Color DrawnColor(float alpha) const {
        Color c = _color * _stateTint;
        c.a *= alpha;
        return c;
    }

    RectTransform& Rect() const;
    // `alpha` is the product of the canvas groups above.
    virtual void Draw(Renderer& renderer, float alpha) = 0;

protected:
    void Awake() override;

private:
    Color _color;
    Color _stateTint;
};

} // namespace Engine
