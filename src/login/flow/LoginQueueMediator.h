#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "ui/view/DeclaredView.h"

// The panel that tells a queued account how many players wait ahead.
class LoginQueueView : public DeclaredView<LoginQueueView> {
public:
    static constexpr const char* kAssetName = "LoginQueuePanel";
    host::Text* numText = nullptr;
    static auto Widgets() { return std::array{Widget<&LoginQueueView::numText>("NumText")}; }
};

// The login queue without a store channel; with a channel the enter-game screen shows the count.
class LoginQueueMediator : public host::TableMediator<LoginQueueMediator> {
public:
    static constexpr const char* NAME = "LoginQueueMediator";

    LoginQueueMediator();
    ~LoginQueueMediator() override;
    static host::InterestTable<LoginQueueMediator> Interests();

    // "前面有 " + count + " 玩家在等待登录，请稍候！"
    static std::string QueueText(std::int32_t count);

    LoginQueueView* View() const { return view_.Get(); }

private:
    void OnQueue(std::int32_t count);
    void hideView();
    void showView(std::int32_t count);
    void showLoginQueue(std::int32_t count);

    host::Handle<LoginQueueView> view_;
    std::shared_ptr<LoginQueueMediator*> self_;
};
