/*
 * Fills and closes the panel that presents a gained companion. Both open notifications lead
 * through Show to Loaded, which fills the panel, binds its close button and announces that it is
 * open; a request is dropped while one is already opening or shown. When the recruit reveal asks,
 * it hands over a waiting record and polls its State. Release sets that State from Close and from
 * the panel's disable handler, so the reveal goes on whichever way the panel goes away.
 */
#include "features/companions/recruit/gain/TovanGainMediator.h"

#include <string>

#include "camera/EffectController.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/HeroPo.h"
#include "features/companions/recruit/reveal/YieldWaitingVO.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/preview/CameraSettingParams.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/previewbuilders/PreviewBuilders.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/sound/SoundUtil.h"

namespace {

using N = NotificationConstant;
constexpr const char* kGainEffect = "ui_gettovan1";

}  // namespace

TovanGainMediator::TovanGainMediator()
    : TableMediator(NAME), self_(std::make_shared<TovanGainMediator*>(this)) {
    UIViewLoader::RegisterView<TovanGainPanel>(TovanGainPanel::kAssetName, {TovanGainPanel::kAssetName});
}

TovanGainMediator::~TovanGainMediator() {
    *self_ = nullptr;
    // The panel may outlive the mediator, so its handler is taken off.
    if (TovanGainPanel* shown = view()) shown->OnDisableHandler = nullptr;
}

host::InterestTable<TovanGainMediator> TovanGainMediator::Interests() {
    using M = TovanGainMediator;
    return {
        {N::OPEN_TOVANGAINPANEL, &M::OnOpen},
        {N::OPEN_WAITING_TOVANGAINPANEL, &M::OnOpenWaiting},
        {N::CLOSE_TOVANGAINPANEL, &M::Close},
    };
}

void TovanGainMediator::OnOpen(const NewItemPo& item) {
    if (Shown()) return;
    // A panel from the bag holds no reveal's record; an older one is released already.
    waitingVO = nullptr;
    Show(item);
}

void TovanGainMediator::OnOpenWaiting(const std::shared_ptr<YieldWaitingVO>& waiting) {
    if (Shown() || !waiting) return;
    // The pointer form of any_cast gives null for an empty or differently typed Data instead of
    // throwing.
    const auto* item = std::any_cast<NewItemPo>(&waiting->Data);
    if (!item) {
        // Nothing to show: the reveal goes on rather than wait for a panel that never comes.
        host::Log::Error("TovanGainMediator: the waiting record holds no item row");
        waiting->State = true;
        return;
    }
    waitingVO = waiting;
    Show(*item);
}

void TovanGainMediator::Show(const NewItemPo& item) {
    // Set before the screen is asked for, so that Shown already turns away a second request while
    // the panel loads.
    opening_ = true;
    closing_ = false;
    OpenScreenFor<TovanGainPanel>(
        self_, TovanGainPanel::kPath, {CanvasLayerOption::Game, true, true, false},
        [item](TovanGainMediator& m, TovanGainPanel& shown) { m.Loaded(shown, item); });
}

void TovanGainMediator::Loaded(TovanGainPanel& shown, const NewItemPo& item) {
    opening_ = false;
    panel = &shown;
    shown.BindParts();
    std::weak_ptr<TovanGainMediator*> self = self_;
    // The handler keeps only a weak pointer and tests both it and the mediator behind it, because
    // the panel can be disabled after the mediator is gone.
    shown.OnDisableHandler = [self] {
        if (const auto alive = self.lock(); alive && *alive) (*alive)->Release();
    };
    BindClick(shown.m_BtnHide, self, &TovanGainMediator::Close);
    SetData(shown, item);
    SoundUtil::playUISound("click", 1);
    host::UserLines::Say(
        "companions: gained " + (shown.m_TovanName ? shown.m_TovanName->text : std::string()) +
        (shown.ShownQuality().empty() ? "" : " (" + std::string(shown.ShownQuality()) + ")"));
    SendNotification(N::START_DO_NOVICE, kOpenGuide);
    SendNotification(N::TOVANGAINPANEL_OPEN_STATE, true);
}

void TovanGainMediator::SetData(TovanGainPanel& shown, const NewItemPo& item) {
    shown.BindParts();
    const HeroPo* hero = nullptr;
    // The item and companion tables are joined by item id, and the first matching row wins.
    // Without a match the panel stays open, with no model, name or mark set here.
    for (const HeroPo& row : StaticDataManager::Instance().GetStaticData<HeroPo>()) {
        if (row.itemId == item.id) {
            hero = &row;
            break;
        }
    }
    if (!hero) {
        host::Log::Error("TovanGainMediator: no Hero row for item " + std::to_string(item.id) +
                         " (the item and companion tables disagree)");
        return;
    }
    CameraSettingParams camera;
    camera.LocalPosition = {0, 0.74f, 4.14f};
    PreviewBuilders::SetTovanRoleRenderTexture({kModelSize, kModelSize}, hero->model, &camera, nullptr,
                                               *shown.m_RImgModel, [] {});
    shown.m_GoEffect->SetActive(true);
    if (EffectController* effects = EffectController::instance())
        effects->playEffect(EffectController::EffectPathFolderUI, kGainEffect, shown.m_GoEffect, {0, 0, 0},
                            false, 1);
    shown.m_TovanName->text = hero->name;
    shown.ShowQuality(hero->quality);
}

void TovanGainMediator::Close() {
    TovanGainPanel* shown = view();
    // closing_ stays true until the next Show, so a second click while the hide animation runs
    // does not hide, clear and notify again.
    if (!shown || closing_) return;
    closing_ = true;
    UIManager::HideUI(TovanGainPanel::kAssetName, true, true);
    if (RenderTextureKit* kit = RenderTextureKit::GetInstance()) kit->ClearAll(kTovanRenderFlag);
    SendNotification(N::TOVANGAINPANEL_OPEN_STATE, false);
    // Frees the reveal now rather than when the panel is disabled; the handler's later call only
    // sets State to true again.
    Release();
}

void TovanGainMediator::Release() {
    if (waitingVO) waitingVO->State = true;
}
