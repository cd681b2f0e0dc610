/*
 * Holds the revive window's widgets and builds the parts that change. BindParts must run before
 * buttons are added, since it finds their parents and loads the recommendation template;
 * ReviveMediator then fills m_buttonList and calls AddRecommend. The fixed shortcut buttons need
 * no mediator and send their notifications from static handlers.
 */
#include "map/revive/ReviveView.h"

#include <any>
#include <utility>
#include <vector>

#include "base/sprite/SpriteLoader.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "host/log/Log.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "ui/view/CellWidget.h"

namespace {

using N = NotificationConstant;
// The companions' system.
constexpr std::int32_t kTovanSystem = 5206;

void Bind(host::Button* button, void (*action)()) {
    PointerClickListener::Bind(host::Handle<host::Button>(button), nullptr, [action] { action(); });
}

// Handles whose object is already gone are skipped, and the list ends up empty either way.
void DestroyAll(std::vector<host::Handle<host::GameObject>>& objects) {
    for (const host::Handle<host::GameObject>& object : objects)
        if (host::GameObject* live = object.Get()) {
            // Hidden first, so an old button is out of sight even if its destruction takes effect
            // later.
            live->SetActive(false);
            host::Engine::Destroy(*live);
        }
    objects.clear();
}

}  // namespace

void ReviveView::BindParts() {
    DeclareWidgets();
    // m_btnParent doubles as the mark that the parts are bound, so repeated calls do not add the
    // click handlers twice.
    if (m_btnParent) return;
    m_btnParent = &CellObject(GetGameObject(), "ButtonList");
    btnRoot = &CellObject(GetGameObject(), "BtnRoot");
    btnRecommendTemplate = host::Resources::Instance().LoadTemplate(kRecommendPath);
    if (!btnRecommendTemplate)
        host::Log::Error(std::string("revive: no recommendation template ") + kRecommendPath);
    // m_close is looked up at the click, which lets ReviveMediator set it after this call.
    BindClick(m_btnClose, host::Handle<ReviveView>(this), [](ReviveView& view) {
        if (view.m_close) view.m_close();
    });
    Bind(m_btnJNLP, &ReviveView::OnClickJNLP);
    Bind(m_btnLSPY, &ReviveView::OnClickLSPY);
    Bind(m_btnZBDZ, &ReviveView::OnClickZBDZ);
    Bind(m_btnWYBQ, &ReviveView::OnClickWYBQ);
}

void ReviveView::ClearButtons() {
    DestroyAll(m_buttonList);
    // The counted button was one of those just destroyed, so its handles are dropped with it.
    m_button.Reset();
    m_timeCounter.Reset();
}

void ReviveView::ClearRecommends() { DestroyAll(recommends_); }

void ReviveView::AddRecommend(const std::string& icon, const std::string& name, std::function<void()> click) {
    // Makes sure btnRoot and the template have been looked up.
    BindParts();
    // Without the package's template the button is made of the parts it needs.
    host::GameObject& button = btnRecommendTemplate ? btnRecommendTemplate->Instantiate(btnRoot)
                                                    : host::GameObject::Create("", btnRoot);
    // Numbered by position: the first is BtnRecommend0, and counting restarts after
    // ClearRecommends.
    button.SetName("BtnRecommend" + std::to_string(recommends_.size()));
    button.SetActive(true);
    host::Button& widget = CellWidget<host::Button>(button, "");
    // If the sprite does not load, one naming the same sheet and icon is set instead.
    CellWidget<host::Image>(button, "Icon").sprite =
        SpriteLoader::LoadSprite("SpriteSheet/MainDungeon", icon)
            .value_or(host::Sprite{"SpriteSheet/MainDungeon", icon});
    CellWidget<host::Text>(button, "Txt").text = name;
    PointerClickListener::Bind(host::Handle<host::Button>(&widget), nullptr, std::move(click));
    recommends_.emplace_back(&button);
}

void ReviveView::OnClickJNLP() { NotifyFacade(N::SHOW_SKILLS_UI); }

void ReviveView::OnClickLSPY() {
    const SystemOpenProxy* open = SystemOpenProxy::Current();
    // A missing SystemOpenProxy counts as the system being closed.
    if (!open || !open->isSystemOpen(kTovanSystem)) {
        PopTips::ShowPopTips("Tovan功能暂未开放！");
        return;
    }
    NotifyFacade(N::OPEN_TOVAN_SOMEONE_TAB, std::vector<std::any>{std::int32_t{0}, std::any()});
}

void ReviveView::OnClickZBDZ() { NotifyFacade(N::EQUIPMAKEVIEW_OPEN, std::int32_t{0}); }

void ReviveView::OnClickWYBQ() { NotifyFacade(N::GROWSTRONGER_OPEN, std::int32_t{0}); }
