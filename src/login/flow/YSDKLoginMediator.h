#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The Tencent channel's choice: WeChat or QQ.
class YSDKLoginView : public DeclaredView<YSDKLoginView> {
public:
    static constexpr const char* kAssetName = "YSDKLogin";
    host::Button* btnWxLogin = nullptr;
    host::Button* btnQqLogin = nullptr;
    static auto Widgets() {
        return std::array{
            Widget<&YSDKLoginView::btnWxLogin>("BtnWxLogin"),
            Widget<&YSDKLoginView::btnQqLogin>("BtnQqLogin"),
        };
    }
};

// Shows the choice with the two login actions the adapter hands over, and repeats the choice
// stored after the last successful channel login.
class YSDKLoginMediator : public host::TableMediator<YSDKLoginMediator> {
public:
    static constexpr const char* NAME = "YSDKLoginMediator";
    static constexpr const char* YSDK_LOGIN_TYPE = "YSDK_LOGIN_TYPE";
    static constexpr double kBusySeconds = 3;
    using Action = std::function<void()>;
    // Item 0 the WeChat login, item 1 the QQ login.
    using Actions = std::vector<Action>;

    YSDKLoginMediator();
    ~YSDKLoginMediator() override;
    static host::InterestTable<YSDKLoginMediator> Interests();

    YSDKLoginView* View() const { return view_.Get(); }

private:
    void OnShow(const Actions& actions);
    void showView(Action wxLogin, Action qqLogin);
    void hideView();
    void autoLogin(const Action& wxLogin, const Action& qqLogin);
    static void BusyForAWhile();

    host::Handle<YSDKLoginView> view_;
    std::shared_ptr<YSDKLoginMediator*> self_;
};
