/*
 * Runs a countdown that starts over whenever the object is enabled, rewrites its label each frame
 * and hides the object at zero.
 */
#include "features/dungeons/corridor/EnsureEnterView.h"

#include <string>

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "role/screens/ScreenParts.h"

void EnsureEnterView::OnEnable() {
    m_remainTime = kSeconds;
    if (!text_) text_ = &screen_parts::Part<host::Text>(GetGameObject(), "BG/BtnCancle/Text");
}

void EnsureEnterView::Update() {
    if (m_remainTime > 0) {
        const host::Engine* engine = host::Engine::Current();
        // Without an engine no time passes. The label drops the fraction, so 29.9 seconds left
        // reads 29.
        m_remainTime -= static_cast<float>(engine ? engine->Time().deltaTime : 0.0);
        if (host::Text* text = text_.Get())
            text->text = "取消(" + std::to_string(static_cast<int>(m_remainTime)) + ")";
    }
    if (m_remainTime <= 0) GetGameObject().SetActive(false);
}
