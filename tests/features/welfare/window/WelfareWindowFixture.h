#pragma once

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/facts/SharedFactsSeams.h"
#include "features/items/model/ItemProxy.h"
#include "features/welfare/WelfareProxy.h"
#include "features/welfare/window/WelfareMediator.h"
#include "features/welfare/window/WelfareView.h"
#include "host/bundle/BundleRegistry.h"
#include "host/widgets/PointerEvents.h"
#include "login/RoleTablesFixture.h"
#include "realm/net/Frames.h"
#include "role/RoleInfoProxy.h"
#include "tests/core/data/NormalTables.h"
#include "world/RealmReports.h"

namespace welfare_window_test {

using N = NotificationConstant;
using Bytes = std::vector<std::uint8_t>;

// The welfare window and its tabs on the manual clock: the welfare, role and item models, the
// mediators a test names, an ear for what they raise, the systems a test opens, and the network
// on a loopback realm that records the welfare requests.
class WelfareWindowTest : public login_test::RoleTablesTest {
protected:
    static constexpr std::int64_t kRole = 7001;

    void TearDown() override {
        loopback.Disconnect();
        RoleTablesTest::TearDown();
    }

    // The tables by name with their rows.
    void UseTables(const std::map<std::string, std::string>& rows) {
        std::filesystem::create_directories(root / "tables");
        host::BundleRegistry::SetFolder(root / "tables");
        std::vector<std::pair<std::string, std::string>> list(rows.begin(), rows.end());
        std::string error;
        ASSERT_TRUE(WriteNormalTableRows(list, error)) << error;
    }

    void Build(login_test::ScreensFacade::Maker proxies, login_test::ScreensFacade::Maker mediators,
               std::vector<std::string> ears) {
        for (const char* ear : {N::OPEN_NAVIGATION, N::CLOSE_NAVIGATION, N::WELFARE_RED_POINT,
                                N::WELFAREREADPOINT, N::CLOSE_FULI_VIEW, N::WELFARE_STOPTIMER})
            ears.emplace_back(ear);
        seams.Set(SharedFactsSeams::Instance().isSystemOpen,
                  [this](std::int32_t id) { return openSystems.count(id) > 0; });
        MakeFacade(
            [proxies](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<ItemProxy>());
                f.RegisterProxy(std::make_unique<WelfareProxy>());
                if (proxies) proxies(f);
            },
            [mediators](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<WelfareMediator>());
                if (mediators) mediators(f);
            },
            std::move(ears));
        Role().roleBaseInfo().roleid = kRole;
        Role().roleBaseInfo().level = 30;
        Items().bagNum = 100;
        loopback.Connect(*engine);
    }

    RoleInfoProxy& Role() { return *facade->RetrieveProxy<RoleInfoProxy>(); }
    ItemProxy& Items() { return *facade->RetrieveProxy<ItemProxy>(); }
    WelfareProxy& Model() { return *facade->RetrieveProxy<WelfareProxy>(); }
    WelfareMediator& Window() {
        return *dynamic_cast<WelfareMediator*>(facade->RetrieveMediator(WelfareMediator::NAME));
    }

    // Opens the window on the tab and waits until it has laid its tabs out.
    WelfareView* Open(std::int32_t tab) {
        Say(N::SHOW_FULI_VIEW, tab);
        EXPECT_TRUE(FramesUntil([this] { return Window().view() != nullptr; }));
        Frames(3);
        return Window().view();
    }
    // Waits until the tab's screen has loaded and was handed on.
    BaseUIView* Screen(int tab) {
        EXPECT_TRUE(FramesUntil([&] { return Window().TabScreen(tab) != nullptr; }));
        return Window().TabScreen(tab);
    }

    int Count(const std::string& name) const {
        int count = 0;
        for (const auto& h : facade->heard) count += h.name == name;
        return count;
    }
    template <class T>
    const T* Last(const std::string& name) const {
        for (auto it = facade->heard.rbegin(); it != facade->heard.rend(); ++it)
            if (it->name == name) return std::any_cast<T>(&it->body);
        return nullptr;
    }
    // A tap on a control through its click event.
    template <class Control>
    static void Press(Control* control) {
        ASSERT_NE(control, nullptr);
        control->onClick.Invoke();
    }

    static bool IsWelfareRequest(std::int32_t id) {
        for (std::int32_t request : {17204, 17205, 17207, 17208, 29001, 29002, 15200, 15201, 25001, 26001})
            if (id == request) return true;
        return false;
    }
    // The welfare requests sent since the last call, framed as on the wire.
    std::vector<Bytes> Sent() {
        std::vector<Bytes> framed;
        for (const realm::Bytes& payload : loopback.UntilMarker(&IsWelfareRequest))
            framed.push_back(realm::Frame(payload));
        return framed;
    }

    std::set<std::int32_t> openSystems;
    RealmReports loopback;
};

}  // namespace welfare_window_test
