#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>

#include "core/model/IDataModel.h"
#include "features/companions/window/TovanView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class BaseUIView;
class TovanProxy;
struct CommonWidgetData;
namespace host {
class GameObject;
class Notification;
}  // namespace host

// Opens the companion window on a tab, switches its tabs, loads each tab's content the first time
// it is chosen and keeps the red points of the information and recruit tabs.
class TovanViewMediator : public host::TableMediator<TovanViewMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "TovanViewMediator";
    static constexpr std::int32_t kFeature = 5206;
    static constexpr int kTabCount = 6;
    static constexpr int kRecruitTab = 4;

    TovanViewMediator();
    ~TovanViewMediator() override;
    static host::InterestTable<TovanViewMediator> Interests();

    std::int32_t curTabIndex = 0;
    std::any parm;
    std::shared_ptr<CommonWidgetData> cwd;
    bool lastrecruitRed = false;
    bool lastTovanRed = false;

    TovanView* view() const { return view_.Get(); }
    // The loaded content of a tab; none while it is not loaded.
    BaseUIView* Content(int tab) const;

    void OnClickTabToggle(host::GameObject* tab, int index, bool isSelect);
    void CloseView();
    void Reset() override;

private:
    void OnOpenTab(const host::Notification& n);
    void Shown(TovanView& shown);
    void createTab();
    void hiddenAll();
    void LocalizationTextView();
    void StartRedPointRoutine();
    void Fill(int tab);

    TovanProxy* proxy = nullptr;
    host::Handle<TovanView> view_;
    std::array<host::Handle<BaseUIView>, kTabCount> slots_{};
    std::shared_ptr<TovanViewMediator*> self_;
};
