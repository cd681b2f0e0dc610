/*
 * Drives the luck-draw page from its showing to the draw request. Showing keeps the page and its
 * tab row, wires the button and the frame hook and fills the labels, which a draw response fills
 * again. A tap checks the price and loads an effect, whose particles a coroutine then polls frame
 * by frame; the request goes out when that wait ends with the mediator and the container still
 * there. The callbacks and the coroutine reach the mediator through a shared cell that holds its
 * address, so they may outlive it.
 */
#include "features/welfare/newarea/pages/ActivityLuckMediator.h"

#include <string>
#include <string_view>

#include "base/text/LocalizationText.h"
#include "camera/EffectController.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/welfare/newarea/NewAreaActivitySVO.h"
#include "features/welfare/newarea/NewAreaProxy.h"
#include "features/welfare/newarea/PageEnterData.h"
#include "features/welfare/newarea/pages/ActivityLuckPage.h"
#include "host/fx/ParticleSystem.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/ResourcePointProxy.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"
#include "world/scene/SceneObjectFactory.h"

namespace {

using N = NotificationConstant;

// Gives what follows the first bar: "a|b|c" gives "b|c", and a text without a bar gives an empty
// string.
std::string SecondPart(std::string_view text) {
    const std::size_t bar = text.find('|');
    return bar == std::string_view::npos ? std::string() : std::string(text.substr(bar + 1));
}

// Without a points proxy the player counts as holding 0, so a positive price is refused.
std::int32_t Held() {
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    return points ? points->getPoint(ActivityLuckMediator::kJade) +
                        points->getPoint(ActivityLuckMediator::kSilverIngot)
                  : 0;
}

}  // namespace

ActivityLuckMediator::ActivityLuckMediator()
    : TableMediator(NAME), self_(std::make_shared<ActivityLuckMediator*>(this)) {
    UIViewLoader::RegisterView<ActivityLuckPage>(ActivityLuckPage::kAssetName);
}

// A callback that has already locked the cell keeps it alive past this point, so the address
// inside is cleared too. That is why users of the cell test both the lock and the pointer.
ActivityLuckMediator::~ActivityLuckMediator() { *self_ = nullptr; }

host::InterestTable<ActivityLuckMediator> ActivityLuckMediator::Interests() {
    using M = ActivityLuckMediator;
    return {
        {N::SHOW_NEWAREAACTIVITYPAGE, &M::OnShow},
        {N::ONRESPONSE_LUCKDRAW, &M::Redraw},
    };
}

void ActivityLuckMediator::OnShow(const PageEnterData& data) {
    page_ = data.PageAs<ActivityLuckPage>();
    ActivityLuckPage* page = page_.Get();
    // With no luck-draw page in the data the handle is empty, and redraws, ticks and taps then
    // return early.
    if (!page) return;
    // A showing that brings no row keeps the one from before.
    if (data.Po) po = *data.Po;
    page->Bind();
    // The page holds these callbacks and can outlive the mediator, so they get a weak reference
    // and do nothing once it has gone.
    std::weak_ptr<ActivityLuckMediator*> self = self_;
    BindClick(page->m_BtnConfirm, self, &ActivityLuckMediator::Draw);
    page->UpdaterFun = [self] {
        if (const auto m = self.lock(); m && *m) (*m)->Tick();
    };
    Redraw();
}

void ActivityLuckMediator::Redraw() {
    ActivityLuckPage* page = page_.Get();
    const NewAreaProxy* proxy = NewAreaProxy::Current();
    if (!page || !po || !proxy) return;
    const auto& rows = StaticDataManager::Instance().GetStaticData<LuckDrawPo>();
    const NewAreaActivitySVO* record = proxy->GetActivityByActivityId(po->activityId);
    // Param0 counts the draws already made; without a record none counts as made.
    const std::int32_t used = record ? record->Param0 : 0;
    const auto draws = static_cast<std::int32_t>(rows.size());
    // With 5 rows and 2 draws made, 3 are left and row 3 comes next. At 5 made the page switches
    // to its disabled part, and clearing Current makes Draw return at once.
    if (used >= draws) {
        page->m_GoEnable->SetActive(false);
        page->m_GoDisable->SetActive(true);
        Current.reset();
        return;
    }
    page->m_GoEnable->SetActive(true);
    page->m_GoDisable->SetActive(false);
    // The lookup is by key, so the rows' keys must run from 1 without gaps. At a gap Current is
    // cleared, which stops taps, and the labels keep their earlier texts.
    const LuckDrawPo* next = StaticDataManager::Instance().GetStaticData<LuckDrawPo>(used + 1);
    if (!next) {
        Current.reset();
        host::Log::Warning("new-server events: no luck-draw row for draw " + std::to_string(used + 1));
        return;
    }
    Current = *next;
    page->m_TxtLeftCount->text = "剩余次数：" + std::to_string(draws - used);
    page->m_TxtLb1->text = SecondPart(Current->signup);
    page->m_TxtLb2->text = SecondPart(Current->signin);
    page->m_TxtLb3->text = SecondPart(Current->downsign);
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    page->m_TxtCoin->text = std::to_string(points ? points->getPoint(kJade) : 0);
    page->m_TxtCoinBind->text = std::to_string(points ? points->getPoint(kSilverIngot) : 0);
    page->m_TxtNeed->text = "花费 " + std::to_string(Current->price);
}

void ActivityLuckMediator::Tick() {
    ActivityLuckPage* page = page_.Get();
    const NewAreaProxy* proxy = NewAreaProxy::Current();
    if (!page || !po || !proxy) return;
    // The time left changes without any notification, so it is written every frame here and not in
    // Redraw.
    if (const NewAreaActivitySVO* record = proxy->GetActivityByActivityId(po->activityId))
        page->m_TxtLeftTime->SetMarkup(
            host::Markup::Own(record->GetActivityLastTime(LocalizationText::GetText("hddjs"))));
    page->m_GoRedPoint->SetActive(proxy->CanDraw());
}

void ActivityLuckMediator::Draw() {
    if (!page_ || !Current) return;
    // Both currencies count together: a price of 100 is met by 60 jade and 40 silver ingot, while
    // 60 and 39 bring up the tip, which names jade alone. The price is the one the last Redraw
    // stored.
    if (Held() < Current->price) {
        const NewItemPo* jade = StaticDataManager::Instance().GetStaticData<NewItemPo>(kJade);
        PopTips::ShowPopTips((jade ? jade->name : std::string()) + LocalizationText::GetText("NotEnough"));
        return;
    }
    std::weak_ptr<ActivityLuckMediator*> self = self_;
    // The effect is handed over through a callback, and the mediator may have gone by then. Nobody
    // else would take the effect in that case, so the callback destroys it.
    SceneObjectFactory::createEffect(kEffectFolder, kEffect, [self](host::GameObject& effect) {
        const auto m = self.lock();
        if (m && *m) {
            (*m)->OnEffect(effect);
        } else {
            host::Engine::Destroy(effect);
        }
    });
}

void ActivityLuckMediator::OnEffect(host::GameObject& effect) {
    ActivityLuckPage* page = page_.Get();
    host::GameObject* container = page ? page->m_GoEffectContainer : nullptr;
    // A draw already plays (or the page has gone): this effect is not wanted.
    if (!container || container->ChildCount() > 0) {
        host::Engine::Destroy(effect);
        return;
    }
    // Hidden while the effect plays; Drawn shows it again.
    page->m_GoT->SetActive(false);
    // From here the container has a child, and this is what turns away a second effect until the
    // first is destroyed.
    effect.SetParent(container, false);
    effect.GetTransform().SetLocalPosition(glm::vec3(0));
    effect.GetTransform().SetLocalEulerAngles(glm::vec3(0));
    if (EffectController* player = EffectController::instance()) player->playEffect(&effect, false, 1);
    host::UserLines::Say("new-server events: the luck draw's effect plays");
    // The wait spans frames in which the page or the effect can be destroyed, so it gets handles
    // it can test instead of plain pointers.
    host::Task wait = WaitForParticles(self_, host::Handle<host::GameObject>(container),
                                       host::Handle<host::GameObject>(&effect));
    if (RenderTextureKit* kit = RenderTextureKit::GetInstance()) {
        kit->StartCoroutine(std::move(wait));
    } else if (host::Engine* engine = host::Engine::Current()) {
        engine->StartCoroutine(std::move(wait));
    }
}

host::Task ActivityLuckMediator::WaitForParticles(std::weak_ptr<ActivityLuckMediator*> self,
                                                  host::Handle<host::GameObject> container,
                                                  host::Handle<host::GameObject> effect) {
    for (;;) {
        // Each look at the particles, the first included, comes after a frame's wait. The mediator
        // is locked anew on each pass and released before the next wait, so the coroutine never
        // holds the cell across frames.
        co_await RenderTextureKit::WaitNextFrame;
        const auto m = self.lock();
        if (!m || !*m) co_return;
        if (!container) {
            // The page went with its container: no draw is asked for an effect nobody saw end.
            host::Log::Warning("new-server events: the luck draw's effect container is gone, the wait ends");
            if (effect) host::Engine::Destroy(*effect);
            co_return;
        }
        const host::ParticleSystem* particles = container->GetComponentInChildren<host::ParticleSystem>(true);
        // With no particles there is no end to wait for, so the draw is asked for at once.
        if (!particles) {
            host::Log::Warning(
                "new-server events: the luck draw's effect has no particle system, the wait ends");
            (*m)->Drawn(effect.Get());
            co_return;
        }
        if (!particles->isPlaying()) {
            (*m)->Drawn(effect.Get());
            co_return;
        }
    }
}

// Sends the request even if the page has gone, since only the last step needs it. Destroying the
// effect empties the container for the next draw; the labels change later, when the response
// notification calls Redraw.
void ActivityLuckMediator::Drawn(host::GameObject* effect) {
    host::UserLines::Say("new-server events: the luck draw's effect ended, draws");
    if (NewAreaProxy* proxy = NewAreaProxy::Current()) proxy->RequestDraw();
    if (effect) host::Engine::Destroy(*effect);
    if (ActivityLuckPage* page = page_.Get()) page->m_GoT->SetActive(true);
}
