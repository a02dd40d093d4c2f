/*
 * Makes sure the masking object has a rectangle to clip with.
 */
#include "engine/ui/RectMask.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void RectMask::Awake() { RectTransform::Of(GetGameObject()); }

} // namespace Engine
