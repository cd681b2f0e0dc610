/*
 * Runs the seven-day login tab between its proxy and its view. Opening the tab asks the server for
 * the state and at once draws the last known one; the update notification draws again when the
 * answer is in. A click on a day's button sends a request and changes nothing on screen itself, so
 * the box changes with the next update. The first open binds the boxes before it attaches the
 * click handlers, which walk the view's list.
 */
#include "features/welfare/window/sevenday/Welfare_sevenDay_Mediator.h"

#include <stdexcept>
#include <string>

#include "assets/ResourcesMgr.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/SystemParamPo.h"
#include "features/welfare/window/TabScreenBody.h"
#include "features/welfare/window/sevenday/WelfareContinuousProxy.h"
#include "features/welfare/window/sevenday/Welfare_ContinuousView.h"
#include "features/welfare/window/sevenday/Welfare_sevenDayView.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"
#include "ui/preview/CameraSettingParams.h"
#include "ui/previewbuilders/PreviewBuilders.h"
#include "ui/util/Util_ZAD.h"
#include "ui/view/UIViewLoader.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

constexpr std::int32_t kSevenDayMountParam = 305;
constexpr float kSevenDayPreviewSize = 400;
constexpr std::int32_t kSevenDayKind = 2;

}  // namespace

Welfare_sevenDay_Mediator::Welfare_sevenDay_Mediator()
    : TableMediator(NAME), self_(std::make_shared<Welfare_sevenDay_Mediator*>(this)) {
    // The proxy is looked up just here, so it must be registered before this mediator is made.
    // Without it showView draws nothing and clicks send nothing.
    if (host::Facade* facade = host::Facade::Current())
        proxy_ = facade->RetrieveProxy<WelfareContinuousProxy>();
    UIViewLoader::RegisterView<Welfare_ContinuousView>(Welfare_ContinuousView::kAssetName);
}

// Button callbacks hold a weak reference to self_; clearing it tells them the mediator is gone.
Welfare_sevenDay_Mediator::~Welfare_sevenDay_Mediator() { *self_ = nullptr; }

host::InterestTable<Welfare_sevenDay_Mediator> Welfare_sevenDay_Mediator::Interests() {
    return {
        {N::WELFARE_SEVEN_DAY_AWARD_OPEN, &Welfare_sevenDay_Mediator::OnOpen},
        {N::WELFARE_SEVEN_DAY_UPDATE, &Welfare_sevenDay_Mediator::OnUpdate},
        {N::SHOWVIVEMODEL, &Welfare_sevenDay_Mediator::OnShowModel},
    };
}

void Welfare_sevenDay_Mediator::OnOpen(const host::Notification& notification) {
    Welfare_ContinuousView* view = TabScreenBody<Welfare_ContinuousView>(notification);
    if (!view) return;
    // The query goes first: this drawing shows the last answer, the coming one redraws.
    if (proxy_) proxy_->RequestAward(kSevenDayKind, 0);
    // Taken when no view is held. While one is held, later opens skip the binding and redraw it.
    if (!mWelfare) {
        mWelfare = view;
        view->BindParts();
        showView();
        Bind(*view);
        return;
    }
    showView();
}

void Welfare_sevenDay_Mediator::OnUpdate() {
    // An answer can come before the tab was ever opened; the first open then draws from the values
    // the proxy kept.
    if (mWelfare) showView();
}

void Welfare_sevenDay_Mediator::OnShowModel() {
    if (mWelfare) ShowModel();
}

void Welfare_sevenDay_Mediator::Bind(Welfare_ContinuousView& view) {
    std::weak_ptr<Welfare_sevenDay_Mediator*> self = self_;
    for (Welfare_sevenDayView* box : view.list) {
        const std::int32_t day = box->myIndex + 1;
        // Clearing first keeps one listener per button, so a click sends one request.
        box->Btn_lingqu->onClick.RemoveAllListeners();
        box->Btn_lingqu->onClick.AddListener([self, day] {
            const auto alive = self.lock();
            if (!alive || !*alive || !(*alive)->proxy_) return;
            // A full bag tells the player itself; nothing is sent then.
            if (Util_ZAD::canPutinBackpack()) (*alive)->proxy_->RequestAward(kSevenDayKind, day);
        });
    }
}

void Welfare_sevenDay_Mediator::showView() {
    Welfare_ContinuousView* view = mWelfare.Get();
    if (!proxy_ || !view) return;
    // "1,2" with 0 seconds gives serverDay 3 and a takeable third box; with 60 seconds it gives 2,
    // and the third box counts down.
    const SevenDayVo vo{WelfareContinuousProxy::calServerDay(proxy_->reward, proxy_->time), proxy_->time};
    view->setData(vo);
    // Loaded once and kept. After a failure ma stays empty, so the next showView tries again, and
    // ShowModel leaves the image's own material in place.
    if (!ma) {
        if (const AssetObject asset = ResourcesMgr::LoadMaterial(kMaskMaterial)) {
            host::Material material;
            material.name = asset->name;
            material.shader = asset->Property("shader");
            material.SetMainTexture(asset->Property("mainTexture"));
            ma = material;
        } else {
            host::Log::Warning(std::string("seven-day login: no mask material ") + kMaskMaterial);
        }
    }
    ShowModel();
}

void Welfare_sevenDay_Mediator::ShowModel() {
    Welfare_ContinuousView* view = mWelfare.Get();
    if (!view) return;
    // Makes sure the widgets are found before they are used below.
    view->BindParts();
    view->Img_sevenDayAward->sprite = screen_parts::Sprite(kPreviewAtlas, "seven");
    view->Img_zuoqi->sprite = screen_parts::Sprite(kPreviewAtlas, "zuoji");
    view->Img_name->sprite = screen_parts::Sprite(kPreviewAtlas, "taxue");
    view->curWelfareModelView->SetActive(false);
    if (ma) view->m_HeroModel->material = *ma;
    SceneController* scene = SceneController::instance();
    Hero* hero = scene ? scene->hero() : nullptr;
    const SystemParamPo* mount =
        StaticDataManager::Instance().GetStaticData<SystemParamPo>(kSevenDayMountParam);
    // Without a hero or the mount parameter the pictures are still set and the model is left out;
    // a later SHOWVIVEMODEL or redraw tries again.
    if (hero && hero->characterVo && mount) {
        CameraSettingParams camera;
        camera.LocalPosition = {0, 1, 4};
        camera.FieldOfView = 110;
        camera.size = 2;
        camera.mode = 2;
        const ModelObjectSettingParams model(glm::vec3{0, 45, 0});
        try {
            PreviewBuilders::SetHorseModelTexture(
                hero->characterVo->modelAvatar, hero->characterVo->bodyDressId, mount->param,
                {kSevenDayPreviewSize, kSevenDayPreviewSize}, &camera, &model, *view->m_HeroModel, 1);
        } catch (const std::invalid_argument&) {
            host::Log::Error("seven-day login: the mount \"" + mount->param +
                             "\" of parameter 305 is no model id");
        }
    }
    // Native size comes from the sprite, so this must follow the sprite assignments above.
    view->Img_sevenDayAward->SetNativeSize();
    view->Img_zuoqi->SetNativeSize();
    view->Img_name->SetNativeSize();
}
