// The daily divination through the client as the executable builds it against the realm on
// 127.0.0.1: the HUD's divination entry appears once the desk offers the day's sign and goes with
// its scripted close; a shake draws the sign and its interpretation is granted.

#include "ClientWorldRoad.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/temperament/divination/DivinationProxy.h"
#include "features/temperament/divination/screen/DivinationMediator.h"
#include "features/temperament/divination/screen/DivinationView.h"
#include "host/capture/Capture.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Mediator.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/Selectable.h"
#include "realm/temperament/DivinationDesk.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"

namespace world_road {
namespace {

class DivinationRoad : public ClientWorldRoad {
protected:
    void Start(double closeAfter) {
        if (closeAfter > 0) divination.CloseLater(closeAfter);
        divination.AttachTo(server);
        EnterTheWorld();
        ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
    }
    static DivinationView* View() {
        return dynamic_cast<DivinationView*>(UIManager::GetUI(DivinationView::kAssetName));
    }
    static void Tap(host::Component* widget) {
        host::PointerEventData data;
        data.pointerPress = &widget->GetGameObject();
        PointerClickListener::Get(widget->GetGameObject()).OnPointerClick(data);
    }

    // The divination model holds an offer, as the HUD's entry reads it.
    static bool Offered() {
        DivinationProxy* model = DivinationProxy::Current();
        return model && model->haveDivination();
    }

    realm::DivinationDesk divination;
};

TEST_F(DivinationRoad, TheHudsEntryAppearsWithTheOfferAndGoesWithTheClose) {
    ASSERT_NO_FATAL_FAILURE(Start(2.0));
    ASSERT_TRUE(FramesUntil([] { return Offered(); })) << AllSaid();
    ASSERT_TRUE(FramesUntil([&] { return Said("hud: divination entry shown"); })) << AllSaid();
    EXPECT_EQ(DivinationProxy::Current()->divinationVo().SignType, 1);
    // The realm's loop sends the desk's later messages; here the test steps it.
    ASSERT_TRUE(FramesUntil([&] {
        divination.Step();
        return Said("hud: divination entry hidden");
    })) << AllSaid();
    EXPECT_FALSE(Offered());
}

TEST_F(DivinationRoad, AShakeDrawsTheSignAndItsInterpretationIsGranted) {
    ASSERT_NO_FATAL_FAILURE(Start(0));
    ASSERT_TRUE(FramesUntil([] { return Offered(); })) << AllSaid();
    NotifyFacade(NotificationConstant::SHOW_DIVINATIONVIEW);
    ASSERT_TRUE(FramesUntil([] { return View() != nullptr && View()->rollBarrellBtn != nullptr; }))
        << AllSaid();
    Tap(View()->rollBarrellBtn);
    ASSERT_TRUE(FramesUntil([] { return View()->signInfo->GetGameObject().ActiveSelf(); })) << AllSaid();
    EXPECT_EQ(DivinationProxy::Current()->divinationVo().SignId, realm::DivinationDesk::kSign);
    EXPECT_EQ(View()->signName->text, "鸿运当头");
    Tap(View()->signAnswerBtn);
    ASSERT_TRUE(FramesUntil([] { return View()->signAnswer1->GetGameObject().ActiveSelf(); })) << AllSaid();
    EXPECT_TRUE(Said("divination: interpretation: 诸事顺遂，宜出行会友。")) << AllSaid();
    std::vector<std::int32_t> asked;
    for (const auto& request : divination.Requests()) asked.push_back(request.command);
    EXPECT_EQ(asked, (std::vector<std::int32_t>{17401, 17402}));
}

// Hears the circle share, which no part of the client takes.
class ShareProbe : public host::Mediator {
public:
    ShareProbe() : host::Mediator("DivinationShareProbe") {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {NotificationConstant::SHARE_TO_CIRCLE};
    }
    void HandleNotification(const host::Notification& n) override {
        if (const auto* picture = std::any_cast<std::shared_ptr<const host::Picture>>(&n.Body()))
            shared.push_back(*picture);
    }
    std::vector<std::shared_ptr<const host::Picture>> shared;
};

TEST_F(DivinationRoad, AtTheShareLevelTheDrawnSignSharesTheScreen) {
    ASSERT_NO_FATAL_FAILURE(Start(0));
    ASSERT_TRUE(FramesUntil([] { return Offered(); })) << AllSaid();
    auto owned = std::make_unique<ShareProbe>();
    ShareProbe& probe = *owned;
    ASSERT_TRUE(host::Facade::Current()->RegisterMediator(std::move(owned)));
    NotifyFacade(NotificationConstant::SHOW_DIVINATIONVIEW);
    ASSERT_TRUE(FramesUntil([] { return View() != nullptr && View()->rollBarrellBtn != nullptr; }))
        << AllSaid();
    Tap(View()->rollBarrellBtn);
    ASSERT_TRUE(FramesUntil([] { return View()->signInfo->GetGameObject().ActiveSelf(); })) << AllSaid();
    // The realm opens the share system, and the demo role has its level.
    ASSERT_TRUE(View()->shareBtn->GetGameObject().ActiveSelf());
    Tap(View()->shareBtn);
    ASSERT_TRUE(FramesUntil([&] { return !probe.shared.empty(); })) << AllSaid();
    ASSERT_NE(probe.shared[0], nullptr);
    EXPECT_GT(probe.shared[0]->width, 0);
}

}  // namespace
}  // namespace world_road
