/*
 * Gives a graphic a rectangle on waking, and on access should it lack one.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Graphic::Awake() { RectTransform::Of(GetGameObject()); }

RectTransform& Graphic::Rect() const { return RectTransform::Of(GetGameObject()); }

} // namespace Engine
