#include "ui/tutorials/SpeechBubble.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/Widgets.h"

namespace UI {

Engine::RectTransform& SpeechBubble::Build(const std::string& name, Engine::GameObject& parent, Engine::Vector2 topLeft,
                                           float width, const std::string& text, const std::string& portrait) {
    Engine::RectTransform& bubble = Widgets::Box(name, parent, topLeft, {width, Height});
    Widgets::AddPanel(bubble.GetGameObject()).RaycastTarget = false;
    float textLeft = 40;
    if (!portrait.empty()) {
        Engine::RectTransform& face = Widgets::Box("Portrait", bubble.GetGameObject(), {24, 25}, {160, 160});
        Widgets::AddImage(face.GetGameObject(), portrait);
        textLeft = 200;
    }
    Engine::RectTransform& line =
        Widgets::Box("Text", bubble.GetGameObject(), {textLeft, 20}, {width - textLeft - 36, Height - 40});
    Engine::Text& words = Widgets::AddText(line.GetGameObject(), text, "BodyBold", FontSize, Palette::TextDark);
    words.MinFontSize = 34;
    return bubble;
}

Engine::TweenPtr AppearingTransformExtensions::PlayAppearing(Engine::Transform& transform, float delay,
                                                             std::function<void()> onComplete) {
    transform.SetLocalScale({0, 0});
    Engine::TweenPtr grow = Engine::Tweens::Scale(transform, 1.0f, Duration);
    grow->SetDelay(delay);
    grow->SetEase(Engine::Ease::OutBack);
    if (onComplete) grow->OnComplete(std::move(onComplete));
    return grow;
}

} // namespace UI
