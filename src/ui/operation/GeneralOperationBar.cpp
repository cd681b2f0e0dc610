#include "ui/operation/GeneralOperationBar.h"

#include "base/sprite/SpriteLoader.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "ui/pointer/PointerClickListener.h"

const char* GeneralOperationBar::KindSprite(int32_t type) {
    switch (type) {
        case 1:
            return "OperationTeleport";
        case 4:
            return "OperationSwitchGenre";
        default:
            return "OperationOpen";
    }
}

// Runs once the template's children are there (the first showInfo comes before the first frame).
void GeneralOperationBar::Prepare() {
    if (prepared_) return;
    prepared_ = true;
    DeclareWidgets();
    if (btnClick) {
        host::GameObject& button = btnClick->GetGameObject();
        button.SetActive(false);
        const host::Handle<GeneralOperationBar> self(*this);
        PointerClickListener::Get(button).onClick = [self](host::GameObject*) {
            if (GeneralOperationBar* bar = self.Get(); bar && bar->onFinished) bar->onFinished();
        };
    }
}

void GeneralOperationBar::showInfo(const std::string& msg, int32_t kind, float time,
                                   const std::string& iconSprite) {
    Prepare();
    if (!msg.empty() && txtInfo) txtInfo->text = msg;
    type = kind;
    cdTime = time;
    // The fill counts frames: t seconds take t x the target frame rate frames, however long they last.
    const int rate = host::Engine::Require().TargetFrameRate();
    timeVec = 1.0f / static_cast<float>(rate > 0 ? rate : 30) / time;
    const std::string sprite = iconSprite.empty() ? KindSprite(kind) : iconSprite;
    if (icon) icon->sprite = SpriteLoader::LoadSprite(kAtlas, sprite).value_or(host::Sprite{});
    if (btnClick) btnClick->GetGameObject().SetActive(kind == kPickUp);
}

void GeneralOperationBar::Update() {
    Prepare();
    if (type == kPickUp) return;
    leftTime += timeVec;
    // Within a rounding step of full counts as full, so 30 steps of 1/30 end on the 30th frame.
    if (leftTime >= 1.0f - 1e-5f) {
        leftTime = 0;
        if (usePro) usePro->fillAmount = 0;
        if (onFinished) onFinished();
        return;
    }
    if (usePro) usePro->fillAmount = leftTime;
}
