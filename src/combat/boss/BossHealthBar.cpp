/*
 * Draws a large health pool as a stack of layers, with a fast fill and a slow one. initData or
 * setData turns hit points into a target layer and fill, starAnim places both fills on that target
 * when the bar is enabled, and Update steps them towards whatever the target is by now. initData
 * stores the layer count that setData goes on using, so it comes first.
 */
#include "combat/boss/BossHealthBar.h"

#include <algorithm>

#include "base/sprite/SpriteLoader.h"
#include "combat/boss/BossWidgets.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"

namespace {

void SetLayerSprite(host::Image& image, std::int32_t layer) {
    image.sprite = SpriteLoader::LoadSprite(BossHealthBar::kAtlas, BossHealthBar::getSpriteByIndex(layer))
                       .value_or(host::Sprite{});
}

double SmoothFrameTime() {
    const host::Engine* engine = host::Engine::Current();
    return engine ? engine->Time().smoothDeltaTime : 0;
}

}  // namespace

void BossHealthBar::Awake() { FindWidgets(); }

void BossHealthBar::FindWidgets() {
    host::GameObject& root = GetGameObject();
    HpTxt = BossWidgets::Widget<host::Text>(root, "HpTxt");
    BossHealthBarBg = BossWidgets::Widget<host::Image>(root, "BossHealthBarBg");
    ChangeColorNextBg = BossWidgets::Widget<host::Image>(root, "BossHealthNextBg");
    ChangeColorSlow = BossWidgets::Widget<host::Image>(root, "BossHealthSlow");
    ChangeColorFast = BossWidgets::Widget<host::Image>(root, "BossHealthFast");
    HealthLight = BossWidgets::Widget<host::Image>(root, "HealthLight");
    if (host::Image* slow = ChangeColorSlow.Get()) slow->fillAmount = 0;
}

std::string BossHealthBar::getSpriteByIndex(std::int32_t layer) {
    std::int32_t k = 1;
    if (layer >= 1) {
        // Seven sprites repeat over the layers: layer 7 gives sprite 7 and layer 8 gives sprite 1
        // again.
        k = layer % 7;
        if (k == 0) k = 7;
    }
    return kLayerSprite + std::to_string(k);
}

std::int32_t BossHealthBar::LayerValue(std::int32_t maxHp, std::int32_t num) {
    // A layer count outside 1 to maxHp falls back to one layer, and the result is at least 1
    // because setTarget divides by it.
    const std::int32_t layers = num < 1 || num > maxHp ? 1 : num;
    return std::max(1, maxHp / layers);
}

std::int32_t BossHealthBar::calIndex(std::int32_t hp, std::int32_t perLayer) {
    if (hp <= 0 || perLayer <= 0) return 0;
    // Rounds up, in 64 bits so the sum cannot overflow: 600 points at 250 per layer are on layer
    // 3.
    return static_cast<std::int32_t>((static_cast<std::int64_t>(hp) + perLayer - 1) / perLayer);
}

void BossHealthBar::initData(std::int32_t curHp, std::int32_t maxHp, std::int32_t num) {
    maxNum = num;
    setTarget(curHp, maxHp);
}

void BossHealthBar::setData(std::int32_t curHp, std::int32_t maxHp) { setTarget(curHp, maxHp); }

void BossHealthBar::setTarget(std::int32_t curHp, std::int32_t maxHp) {
    // Hit points below 0 draw as an empty bar.
    const std::int32_t hp = std::max(0, curHp);
    const std::int32_t perLayer = LayerValue(maxHp, maxNum);
    curGrade = calIndex(hp, perLayer);
    if (hp == 0) {
        curRate = 0;
    } else {
        const std::int32_t rest = hp % perLayer;
        // A remainder of 0 means a full layer: at 250 per layer, 600 gives 0.4 on layer 3 and 500
        // gives 1.0 on layer 2.
        curRate = rest == 0 ? 1.0f : static_cast<float>(rest) / static_cast<float>(perLayer);
    }
    setHealthLightPos();
}

void BossHealthBar::setHealthLightPos() {
    host::Image* light = HealthLight.Get();
    const host::Image* fast = ChangeColorFast.Get();
    if (!light || !fast) return;
    light->GetGameObject().GetTransform().SetLocalPosition({(fast->fillAmount - 0.5f) * kFillWidth, 0, 0});
}

void BossHealthBar::OnEnable() { starAnim(); }

void BossHealthBar::starAnim() {
    fast_ = Fill{curGrade, curRate, fastSpeed, true, [this](std::int32_t layer) { setBarState(layer); }};
    const double frame = SmoothFrameTime();
    slow_ = Fill{curGrade, curRate, slowSpeed * static_cast<float>(frame), true, {}};
    // Without a frame time the slow step is 0, so Update sets it once a time is known.
    slowStepPending_ = frame <= 0;
}

void BossHealthBar::Update() {
    if (slowStepPending_) {
        if (const double frame = SmoothFrameTime(); frame > 0) {
            slow_.step = slowSpeed * static_cast<float>(frame);
            slowStepPending_ = false;
        }
    }
    stepFill(fast_, true);
    stepFill(slow_, false);
}

void BossHealthBar::stepFill(Fill& fill, bool fast) {
    if (!fill.running) return;
    fill.fill -= fill.step;
    // An emptied layer passes its overshoot on: layer 3 at 0.05 with a step of 0.1 becomes layer 2
    // at 0.95. The slow fill is not refilled at layer 0, so it ends empty.
    if (fill.fill <= 0 && curGrade < fill.layer) {
        fill.layer -= 1;
        if (fast || fill.layer > 0) fill.fill += 1;
    }
    // On reaching the target both values snap to it, but the fill keeps running, so a later drop
    // is followed without a restart.
    if (curGrade >= fill.layer && fill.fill <= curRate) {
        fill.layer = curGrade;
        fill.fill = curRate;
    }
    if (host::Image* image = (fast ? ChangeColorFast : ChangeColorSlow).Get()) image->fillAmount = fill.fill;
    if (fill.onLayer) fill.onLayer(fill.layer);
}

void BossHealthBar::setBarState(std::int32_t layer) {
    if (host::Image* next = ChangeColorNextBg.Get()) {
        // The image behind shows the layer that comes next; on the last layer it is hidden.
        next->GetGameObject().SetActive(layer > 1);
        if (layer > 1) SetLayerSprite(*next, layer - 1);
    }
    if (host::Image* fast = ChangeColorFast.Get()) {
        fast->GetGameObject().SetActive(layer >= 1);
        if (layer >= 1) SetLayerSprite(*fast, layer);
    }
    if (host::Text* text = HpTxt.Get()) text->text = "X" + std::to_string(layer);
}
