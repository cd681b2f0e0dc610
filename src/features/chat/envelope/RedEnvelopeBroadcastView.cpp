/*
 * Fills the banner's text, starts the icon's pulse, and moves the strip aside and back through its
 * anchored position.
 */
#include "features/chat/envelope/RedEnvelopeBroadcastView.h"

#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"

void RedEnvelopeBroadcastView::showText(const std::string& name, const std::string& s) {
    DeclareWidgets();
    if (txt) {
        // The sender's name as typed; the blessing is a player's line, kept to the client's tags.
        txt->SetMarkup(host::Markup::Own("[") + host::Markup::Escape(name) + host::Markup::Own("]:" + s));
        host::UserLines::Say("envelope banner: " + txt->ShownText());
    }
    // A later showText on the same view replaces the text only, since pulse_ already holds the
    // running tween.
    if (!icon || pulse_) return;
    auto tween =
        host::Tweens::Scale(icon->GetGameObject().GetTransform(), glm::vec3(kPulseScale), kPulseSeconds);
    host::Handle<host::Image> pulsing(icon);
    // With -1 the loop has no end of its own, so the link stops it once the icon is gone.
    tween->SetLoops(-1, host::LoopType::Yoyo).SetLink([pulsing] { return static_cast<bool>(pulsing); });
    pulse_ = host::TweenManager::Instance().Start(std::move(tween));
}

void RedEnvelopeBroadcastView::moveLeft() {
    // The shift adds to the current x: from 0, two calls without resetPos between them give 2000.
    host::RectTransform& rect = GetGameObject().GetOrAddComponent<host::RectTransform>();
    rect.SetAnchoredPosition(rect.AnchoredPosition() + glm::vec2{kAsideX, 0});
}

void RedEnvelopeBroadcastView::resetPos() {
    host::RectTransform& rect = GetGameObject().GetOrAddComponent<host::RectTransform>();
    rect.SetAnchoredPosition({0, rect.AnchoredPosition().y});
}
