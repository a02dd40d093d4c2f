/*
 * Builds the speech bubbles and labelled buttons the tutorials put on screen, and plays their
 * pop-in. Both builders create their widgets under the given parent and bind the text to a
 * localization key instead of a fixed string. They return references to what was built, so callers
 * can go on to position, hide or animate it.
 */
#include "ui/tutorials/SpeechBubble.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localization/UILocalization.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/Widgets.h"

namespace UI {

Engine::RectTransform& SpeechBubble::Build(const std::string& name, Engine::GameObject& parent, Engine::Vector2 topLeft,
                                           float width, const std::string& key, const std::string& portrait) {
    Engine::RectTransform& bubble = Widgets::Box(name, parent, topLeft, {width, Height});
    Widgets::AddPanel(bubble.GetGameObject()).RaycastTarget = false;
    // The text starts at 40, or at 200 beside a portrait, which covers 24 to 184. With a width of
    // 1000 that leaves 924 or 764 units for the line, after a right margin of 36.
    float textLeft = 40;
    if (!portrait.empty()) {
        Engine::RectTransform& face = Widgets::Box("Portrait", bubble.GetGameObject(), {24, 25}, {160, 160});
        Widgets::AddImage(face.GetGameObject(), portrait);
        textLeft = 200;
    }
    Engine::RectTransform& line =
        Widgets::Box("Text", bubble.GetGameObject(), {textLeft, 20}, {width - textLeft - 36, Height - 40});
    Engine::Text& words = Widgets::AddText(line.GetGameObject(), "", "BodyBold", FontSize, Palette::TextDark);
    words.MinFontSize = LocalizeService::UILocalization::SmallestReadableSize;
    LocalizeService::UILocalization::Add(words, key);
    return bubble;
}

Engine::Button& SpeechBubble::Button(const std::string& name, Engine::GameObject& parent, Engine::Vector2 topLeft,
                                     Engine::Vector2 size, const std::string& key) {
    Engine::Button& button = Widgets::OrangeButton(name, parent, topLeft, size, "");
    if (Engine::GameObject* label = button.GetGameObject().Find("Label"))
        if (auto* text = label->GetComponent<Engine::Text>()) LocalizeService::UILocalization::Add(*text, key);
    return button;
}

Engine::TweenPtr AppearingTransformExtensions::PlayAppearing(Engine::Transform& transform, float delay,
                                                             std::function<void()> onComplete) {
    // Set at once, not when the tween starts, so nothing shows at full size during the delay.
    transform.SetLocalScale({0, 0});
    Engine::TweenPtr grow = Engine::Tweens::Scale(transform, 1.0f, Duration);
    grow->SetDelay(delay);
    grow->SetEase(Engine::Ease::OutBack);
    if (onComplete) grow->OnComplete(std::move(onComplete));
    return grow;
}

} // namespace UI
