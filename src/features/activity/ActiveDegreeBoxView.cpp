/*
 * Shows one live-point box: SetData stores the record, rebuilds the reward cell, then sets the
 * threshold text, its colour, the taken mark and the glow from the box state. The glow takes its
 * own path: a delayed coroutine starts an asynchronous load, and the load's callback decides
 * visibility from whatever record is stored by then. A tap leads to OnClick, which either asks to
 * open the box or shows the reward's tip. Everything that runs later holds a handle and checks it,
 * because the box may be destroyed in the meantime.
 */
#include "features/activity/ActiveDegreeBoxView.h"

#include <exception>
#include <memory>
#include <string>

#include "assets/AssetBundleManager.h"
#include "assets/ResourcesMgr.h"
#include "features/activity/ActivitySeams.h"
#include "features/activity/LivePointBoxPo.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Task.h"
#include "host/scene/Transform.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Template.h"
#include "ui/view/RowWidget.h"
#include "util/sceneobject/SceneObjectUtil.h"
#include "util/sceneobject/SceneObjectUtility.h"
#include "util/string/StringUtil.h"

namespace {

struct Award {
    std::int32_t item = 0;
    std::int32_t count = 0;
};

// "#RRGGBBAA" as the colour a text is drawn in.
glm::vec4 ColorOf(std::string_view hex) {
    // Starts as opaque white, so a string without the alpha pair stays opaque. In "#FFF7CAFF" the
    // second pair, F7, is 247 and gives about 0.97.
    glm::vec4 color{1, 1, 1, 1};
    for (std::size_t i = 0; i < 4 && 1 + 2 * i + 2 <= hex.size(); ++i) {
        const std::string pair(hex.substr(1 + 2 * i, 2));
        color[static_cast<glm::length_t>(i)] = static_cast<float>(std::stoi(pair, nullptr, 16)) / 255.0f;
    }
    return color;
}

// The award is "item|count": "1001|5" gives item 1001 and count 5, while "1001" alone leaves the
// count at 0. A missing row or an unreadable number also ends as 0, and callers take item 0 to
// mean no reward.
Award AwardOf(const LivePointBoxPo* row) {
    Award award;
    if (!row) return award;
    const std::vector<std::string> parts = StringUtil::Split(row->itemAward, '|');
    if (!parts.empty()) award.item = StringUtil::TryParseInt(parts[0]).value_or(0);
    if (parts.size() > 1) award.count = StringUtil::TryParseInt(parts[1]).value_or(0);
    return award;
}

void Gray(host::GameObject* cell, bool gray) {
    if (!cell) return;
    const host::Material* material = gray ? SceneObjectUtil::getUIGray() : nullptr;
    for (host::Image* image :
         {cell->GetComponent<host::Image>(),
          cell->FindChild("ItemIcon") ? cell->FindChild("ItemIcon")->GetComponent<host::Image>() : nullptr}) {
        if (!image) continue;
        // Assigning a default material is what takes the grey off again.
        image->material = material ? *material : host::Material{};
    }
}

}  // namespace

void ActiveDegreeBoxView::Build() {
    host::GameObject& box = GetGameObject();
    TxtActiveDegree = &RowWidget<host::Text>(box, "TxtActiveDegree", "Text");
    ImgReceived = &RowWidget<host::Image>(box, "ImgReceived", "Image");
}

void ActiveDegreeBoxView::Start() { LoadGlowLater(); }

void ActiveDegreeBoxView::LoadGlowLater() {
    const host::Handle<ActiveDegreeBoxView> self(this);
    // The handle goes in as a parameter, not a capture: a coroutine copies its parameters into its
    // frame, while captures would die with the temporary lambda during the wait.
    StartCoroutine([](host::Handle<ActiveDegreeBoxView> box) -> host::Task {
        co_await host::WaitForSeconds{kGlowDelaySeconds};
        if (box) box->LoadGlow();
    }(self));
}

void ActiveDegreeBoxView::LoadGlow() {
    // Several delayed requests can be pending at once, since each SetGlow before the effect
    // arrives adds one; this lets only one load run and one glow be made.
    if (Glow || glowLoading) return;
    glowLoading = true;
    const host::Handle<ActiveDegreeBoxView> self(this);
    ResourcesMgr::getInstance().loadEffectAsync(kEffectFolder, kGlowName, [self](AssetObject loaded) {
        ActiveDegreeBoxView* box = self.Get();
        if (!box) return;
        // Cleared before the checks below, so that after a failed load a later SetGlow can try
        // again.
        box->glowLoading = false;
        if (!loaded || box->Glow) return;
        std::shared_ptr<const host::Template> effect;
        try {
            effect = host::Template::Parse(loaded->text);
        } catch (const std::exception&) {
            return;
        }
        host::GameObject& made = effect->Instantiate(&box->GetGameObject());
        made.GetTransform().SetLocalPosition({0, 0, 0});
        if (made.ChildCount() > 0) made.GetChild(0).GetTransform().SetLocalPosition({0, 0, 0});
        ScriptExtension::SetLayerIncludeChildren(made, kEffectLayer);
        AssetBundleManager::UnloadAssetBundle(kEffectBundle, false);
        box->Glow = &made;
        // The state may have changed during the load, so the current record decides, not the one
        // that asked.
        made.SetActive(box->hasRecord && box->vo.boxState == BoxState::receive);
    });
}

void ActiveDegreeBoxView::SetGlow(bool shown) {
    if (host::GameObject* glow = Glow.Get()) {
        glow->SetActive(shown);
        return;
    }
    // The wanted visibility isn't kept here; the load callback reads it from vo, which SetData
    // must therefore store before calling this.
    LoadGlowLater();
}

void ActiveDegreeBoxView::SetData(const ActiveDegreeBoxVO& record) {
    if (!TxtActiveDegree) Build();
    vo = record;
    hasRecord = true;
    const Award award = AwardOf(record.po);
    if (host::GameObject* old = ItemCellView.Get()) host::Engine::DestroyImmediate(*old);
    // Cleared so that a record without a reward leaves no cell behind; Gray accepts the null.
    ItemCellView = nullptr;
    const auto& createCell = ActivitySeams::Instance().createItemCell;
    if (award.item != 0) {
        host::Handle<ActiveDegreeBoxView> self(this);
        ItemCellView = createCell(award.item, award.count, GetGameObject(), [self] {
            if (self) self->OnClick();
        });
    }
    TxtActiveDegree->text = std::to_string(record.po ? record.po->needLivePoint : 0);
    const bool received = record.boxState == BoxState::received;
    const bool ready = record.boxState == BoxState::receive;
    Gray(ItemCellView.Get(), received);
    TxtActiveDegree->color = ColorOf(ready ? kReceiveColor : kReceivedColor);
    ImgReceived->GetGameObject().SetActive(received);
    SetGlow(ready);
}

void ActiveDegreeBoxView::OnClick() {
    if (!hasRecord) return;
    if (vo.boxState == BoxState::receive) {
        if (openBox) openBox(vo.id);
        return;
    }
    const auto& tip = ActivitySeams::Instance().showItemTip;
    const Award award = AwardOf(vo.po);
    if (award.item != 0) tip(award.item);
}
