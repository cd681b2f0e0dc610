#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../RoleRoad.h"
#include "base/singleton/TestReset.h"
#include "core/net/CommandManager.h"
#include "core/net/NotificationCapture.h"
#include "features/welfare/NewAreaMessage.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Resources.h"
#include "realm/login/RoleAnswers.h"
#include "role/RoleInfoProxy.h"
#include "role/TitleMessage.h"
#include "role/TitleViewProxy.h"
#include "role/VipProxy.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"

// The role screens against the realm over the loopback: the screen root with the fixture layouts,
// a facade of the role's proxies and the mediators a test hands in, and the realm answering the
// role's requests from the state a test gives.
class RoleScreensRoad : public RoleRoad {
protected:
    static constexpr std::int64_t kRole = 5001;

    void SetUp() override {
        TestReset::All();
        RoleRoad::SetUp();
        host::Resources::ResetForTests();
        host::Resources::Instance().SetRoot(std::filesystem::path(CLIENT_SOURCE_DIR) / "fixtures" / "ui");
        host::Log::BindMainThread();
    }
    void TearDown() override {
        if (HasFailure())
            for (const std::string& line : logs) std::cerr << "  log: " << line << "\n";
        facade.reset();
        RoleRoad::TearDown();
        host::Resources::ResetForTests();
        TestReset::All();
    }

    // Builds the screens, the facade and the realm's answers, and connects. The mediators are made
    // once the proxies are in, as the game facade makes them.
    template <class... Mediators>
    void Start(realm::RoleAnswers::State state) {
        UIRoot::Build();
        Frame();
        const CommandManager::Registration decoders[] = {&Message::NewAreaMessage::RegisterDecoders,
                                                         &Message::TitleMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
        facade = std::make_unique<NotificationCapture>(std::vector<std::string>{
            "ROLE_TITLE_UPDATE", "ROLE_TITLE_CHECK", "OnUpdateVipInfo", "COMMERCETOTALVIEW_OPEN"});
        facade->RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade->RegisterProxy(std::make_unique<VipProxy>());
        facade->RegisterProxy(std::make_unique<TitleViewProxy>());
        (facade->RegisterMediator(std::make_unique<Mediators>()), ...);
        role = facade->RetrieveProxy<RoleInfoProxy>();
        titles = facade->RetrieveProxy<TitleViewProxy>();
        vip = facade->RetrieveProxy<VipProxy>();
        role->roleBaseInfo().roleid = kRole;
        answers = std::make_unique<realm::RoleAnswers>(std::move(state));
        StartServer();
        answers->AttachTo(server);
        Connect();
    }

    std::size_t HeardCount(const std::string& name) const {
        std::size_t count = 0;
        for (const host::Notification& n : facade->Heard()) count += n.Name() == name;
        return count;
    }
    bool Heard(const std::string& name, std::size_t times = 1) {
        return FramesUntil([&] { return HeardCount(name) >= times; });
    }
    // Frames with the clock moving, for the screen loads, the list passes and the scrolls.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Advance(1.0 / 30);
    }
    // How often the realm has read this whole frame (length and payload) so far.
    std::size_t RealmReadCount(const realm::Bytes& frame) const {
        const realm::Bytes stream = server.ReceivedStream();
        std::size_t count = 0;
        for (auto at = stream.begin();
             (at = std::search(at, stream.end(), frame.begin(), frame.end())) != stream.end(); ++at)
            ++count;
        return count;
    }
    // Waits, without a frame step, until the realm has read the frame once more than before.
    bool RealmReads(const realm::Bytes& frame, std::size_t before) {
        const realm::Bytes payload(frame.begin() + 4, frame.end());
        server.WaitUntil(
            [&](const std::vector<realm::Bytes>& received) {
                return static_cast<std::size_t>(std::count(received.begin(), received.end(), payload)) >
                       before;
            },
            kPatience);
        return RealmReadCount(frame) > before;
    }
    // A tap at the centre of the object, through the hit test; whether it reached the object.
    static bool Tap(const host::GameObject& object) {
        const auto* rect = object.GetComponent<host::RectTransform>();
        if (!rect || !object.ActiveInHierarchy()) return false;
        const host::EventSystem::Result result = host::EventSystem::Click(rect->WorldRect().center());
        return result.handler && (result.handler == &object || result.handler->IsChildOf(object) ||
                                  object.IsChildOf(*result.handler));
    }

    std::unique_ptr<NotificationCapture> facade;
    std::unique_ptr<realm::RoleAnswers> answers;
    RoleInfoProxy* role = nullptr;
    TitleViewProxy* titles = nullptr;
    VipProxy* vip = nullptr;
};
