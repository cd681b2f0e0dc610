/*
 * Supplies the recording screen's audio sources and its pulsing indicator. Both sources come from
 * SourceAt(), which creates what is missing, so callers get a reference without a null check.
 * Pulse() may be called for each recording: it shows the indicator again but starts the endless
 * tween only once.
 */
#include "features/chat/voice/ChatVoiceView.h"

#include "host/scene/GameObject.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/sound/SoundPlayer.h"

void ChatVoiceView::Register() { UIViewLoader::RegisterView<ChatVoiceView>("ChatVoiceView", {ASSET_NAME}); }

host::AudioSource& ChatVoiceView::SourceAt(const char* name) {
    host::GameObject* child = GetGameObject().FindChild(name);
    if (!child) child = &host::GameObject::Create(name, &GetGameObject());
    return child->GetOrAddComponent<SoundPlayer>().source();
}

host::AudioSource& ChatVoiceView::audPlay() { return SourceAt("AudPlay"); }
host::AudioSource& ChatVoiceView::audRecord() { return SourceAt("AudRecord"); }

void ChatVoiceView::Pulse() {
    DeclareWidgets();
    if (!image) return;
    host::GameObject& indicator = image->GetGameObject();
    indicator.SetActive(true);
    if (pulse_) return;
    // The endless tween outlives this call, so its link tests a handle, which turns false once the
    // indicator is destroyed.
    host::Handle<host::GameObject> alive(&indicator);
    auto tween = host::Tweens::Scale(indicator.GetTransform(), glm::vec3(1.05f), 0.5f);
    tween->SetLoops(-1, host::LoopType::Yoyo).SetLink([alive] { return static_cast<bool>(alive); });
    pulse_ = host::TweenManager::Instance().Start(tween);
}
