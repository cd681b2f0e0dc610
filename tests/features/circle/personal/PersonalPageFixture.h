/*
 * Runs the personal page in a test from stored record to sent request. A test changes Record(),
 * calls Open(), works the page's widgets, and then reads captions, tag cells, waiting tips or the
 * bytes from Sent(). Nothing moves by itself: Frames advances the clock and steps the engine, and
 * the opening helpers call it while they wait. SetUp writes the tables and builds the UI root
 * before it registers the models and the mediator, and it connects the realm link last.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/facade/ClassCatalog.h"
#include "features/chat/RegisterChatClasses.h"
#include "features/circle/personal/AddPerTipsView.h"
#include "features/circle/personal/ChooseDateView.h"
#include "features/circle/personal/FPersonInfoView.h"
#include "features/circle/personal/PersonalInfoViewMediator.h"
#include "features/circle/personal/PersonalInfoViewProxy.h"
#include "features/circle/personal/TipCellView.h"
#include "features/circle/service/CircleProxy.h"
#include "features/sworn/RegisterSwornClasses.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Dropdown.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "role/RoleTestSupport.h"
#include "tests/core/net/NotificationCapture.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "ui/tips/PopTips.h"
#include "world/RealmReports.h"

namespace personal_test {

using N = NotificationConstant;
using Bytes = realm::Bytes;

inline bool Is6102(std::int32_t id) { return id == 6102; }

// The personal page's mediator and model on a bare facade with the circle's model, the screens'
// templates, the chat's word filter and the mentorship's IP-location client as the running client
// has them, and the requests on a loopback realm.
class PersonalPageTest : public RoleTestBase {
protected:
    // Four provinces; the residence lists show them in this order.
    static constexpr const char* kCities = R"(<R id="1" province="北京" city="北京"/>)"
                                           R"(<R id="2" province="广东" city="广州"/>)"
                                           R"(<R id="3" province="广东" city="深圳"/>)"
                                           R"(<R id="4" province="浙江" city="杭州"/>)"
                                           R"(<R id="5" province="四川" city="绵阳"/>)"
                                           R"(<R id="6" province="四川" city="成都"/>)";

    void SetUp() override {
        RoleTestBase::SetUp();
        // 广东 and 四川 have two rows each but count once as provinces, so the six rows give indexes 0
        // to 3. Cities keep their row order within a province: 绵阳 is 0 and 成都 is 1 under 四川. Tests
        // rely on these positions, so adding or moving a row shifts their expected values.
        WriteTables({{"CitysPo", Records(kCities)},
                     {"MaskWord", Records(R"(<R id="1" name="禁用词" content="坏蛋,外挂"/>)")}});
        ClassCatalog catalog;
        RegisterChatClasses(catalog);
        RegisterSwornClasses(catalog);
        host::TweenManager::ResetForTests();
        host::Resources::Instance().SetRoot(std::string(CLIENT_SOURCE_DIR) + "/fixtures/ui");
        // The screen manager is static, so what an earlier test left in it is dropped before the
        // new root is built.
        UIManager::ResetForTests();
        UIRoot::Build();
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{N::SHOW_PERINFO_VIEW});
        capture->RegisterProxy(std::make_unique<CircleProxy>());
        capture->RegisterProxy(std::make_unique<PersonalInfoViewProxy>());
        capture->RegisterMediator(std::make_unique<PersonalInfoViewMediator>());
        // Borrowed: the capture took ownership of the mediator on registration, so this pointer is
        // good only until TearDown resets the capture.
        mediator = dynamic_cast<PersonalInfoViewMediator*>(
            capture->RetrieveMediator(PersonalInfoViewMediator::NAME));
        realmLink.Connect(engine_);
        Frames(2);
    }
    // Undoes the setup from the outside in: first the link, then screens and tweens, then the
    // facade with the mediator whose view() points into those screens, and the base fixture last.
    void TearDown() override {
        realmLink.Disconnect();
        UIManager::ResetForTests();
        host::TweenManager::ResetForTests();
        capture.reset();
        RoleTestBase::TearDown();
    }

    // The clock moves before the step, so each step already sees its new time. Thirty frames are
    // one second of game time and need no real waiting.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock_.Advance(1.0 / 30);
            engine_.Step();
        }
    }
    // A reference into the circle's model, not a copy, so a test's changes land in the stored
    // record itself.
    PersonalInfoVO& Record() { return capture->RetrieveProxy<CircleProxy>()->personalInfoVo; }
    // Opens the page as the running client does, on "notify FRIEND_PERINFO_LOAD".
    FPersonInfoView* Open() {
        capture->SendNotification(N::FRIEND_PERINFO_LOAD);
        // The view appears some frames after the notification, so this waits up to 60 frames, two
        // seconds of game time, and stops as soon as it is there. The result is null if it never
        // comes, so callers assert it before use.
        for (int i = 0; i < 60 && !mediator->view(); ++i) Frames(1);
        return mediator->view();
    }
    // Needs an open page. Waits like Open and returns null if the chooser has not appeared within
    // 60 frames.
    AddPerTipsView* OpenChooser(FPersonInfoView& page) {
        page.m_btnAddTips->onClick.Invoke();
        for (int i = 0; i < 60 && !mediator->tipsView(); ++i) Frames(1);
        return mediator->tipsView();
    }
    std::vector<Bytes> Sent() { return realmLink.UntilMarker(&Is6102); }
    // 6102 as the realm receives it: the id, then the edit text and the thanks, each an int16
    // byte count and UTF-8.
    static Bytes Request(const std::string& info, const std::string& thanks) {
        // The low byte comes first: 6102 is 0x17D6 and is written D6 17. The counts follow the
        // same order and count bytes, not characters, so "北" is 03 00 and then its three UTF-8
        // bytes, and a text of 300 bytes starts with 2C 01.
        Bytes bytes{0xD6, 0x17};
        for (const std::string* text : {&info, &thanks}) {
            bytes.push_back(static_cast<std::uint8_t>(text->size() & 0xFF));
            bytes.push_back(static_cast<std::uint8_t>(text->size() >> 8));
            bytes.insert(bytes.end(), text->begin(), text->end());
        }
        return bytes;
    }
    // Reading also clears the waiting tips, so a second call returns only those raised since the
    // first. Keep the result in a variable to check it twice.
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const auto& tip : PopTips::waiting()) texts.push_back(tip.text);
        PopTips::ResetForTests();
        return texts;
    }
    static std::string Caption(host::Component* widget, const char* child = "Text") {
        host::GameObject* part = widget ? widget->GetGameObject().FindChild(child) : nullptr;
        auto* text = part ? part->GetComponent<host::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    // The live tag cells below a holder, in order.
    static std::vector<TipCellView*> Cells(host::GameObject& holder) {
        std::vector<TipCellView*> cells;
        for (std::size_t i = 0; i < holder.ChildCount(); ++i) {
            host::GameObject& child = holder.GetChild(i);
            auto* cell = child.GetComponent<TipCellView>();
            // A cell marked for destruction can still be among the children, and a switched-off
            // one stays there, so both are passed over, as are children that are not tag cells.
            if (cell && !child.IsDestroyRequested() && child.ActiveSelf()) cells.push_back(cell);
        }
        return cells;
    }
    static std::vector<std::string> Texts(const std::vector<TipCellView*>& cells) {
        std::vector<std::string> texts;
        for (TipCellView* cell : cells) texts.push_back(cell->M_Tip ? cell->M_Tip->tip : "<none>");
        return texts;
    }

    std::unique_ptr<NotificationCapture> capture;
    PersonalInfoViewMediator* mediator = nullptr;
    RealmReports realmLink;
};

}  // namespace personal_test
