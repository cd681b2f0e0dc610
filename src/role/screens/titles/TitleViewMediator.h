#pragma once

#include <memory>
#include <vector>

#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"
#include "role/screens/titles/TitleTabVO.h"
#include "ui/list/ListRecord.h"

class DynamicInfinityItem;
class TitleView;
class TitleViewProxy;

// Opens the titles screen from the role panel's title button and keeps it in step with the title
// model: a tab's rows or the owned titles, the worn mark, and the power of the owned titles.
class TitleViewMediator : public host::TableMediator<TitleViewMediator> {
public:
    static constexpr const char* NAME = "TitleViewMediator";

    TitleViewMediator();
    ~TitleViewMediator() override;
    static host::InterestTable<TitleViewMediator> Interests();

    // The screen while it exists.
    TitleView* titleView() const { return titleView_.Get(); }
    const std::vector<std::shared_ptr<TitleTabVO>>& Tabs() const { return tabs_; }

    void OnSelectTitleItem(DynamicInfinityItem* cell);
    void OnSelectTabItem(DynamicInfinityItem* cell);

private:
    void OnOpen();
    void UpdateNowTitle();
    void OnLoaded(TitleView& view);
    void InitData();
    void OnSelectTab(const TitleTabVO& tab);
    void SetOwenTitles();
    void UpdatePower();
    void RefreshTabs();

    TitleViewProxy* Titles() const;

    // Taken when the mediator is made; proxies live as long as the facade.
    TitleViewProxy* titleProxy_ = nullptr;
    host::Handle<TitleView> titleView_;
    std::vector<std::shared_ptr<TitleTabVO>> tabs_;
    std::shared_ptr<ListRecords> tabRecords_;
    std::shared_ptr<TitleViewMediator*> self_;
};
