#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/welfare/newarea/StartSLabelPo.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class BaseUIView;
class DynamicInfinityItem;
class NewAreaActivityPanel;
namespace host {
class Notification;
}

// The new-server event window: one tab per shown row whose event runs, in tag order, without
// the fund, consumption and functional tabs whose every entry is taken; choosing a tab loads the
// page screen of its kind into the page area and hands it on to the page's mediator. The tabs
// are built once per opening.
class NewAreaActivityMediator : public host::TableMediator<NewAreaActivityMediator> {
public:
    static constexpr const char* NAME = "NewAreaActivityMediator";

    NewAreaActivityMediator();
    ~NewAreaActivityMediator() override;
    static host::InterestTable<NewAreaActivityMediator> Interests();

    // The page screen of an event kind; nullptr for a kind without a page.
    static const char* PagePathOf(std::int32_t kind);

    // Selects the tabs of the kind and opens their pages; 0 or less selects the first tab.
    void SelectKind(std::int32_t kind);
    void Close();

    NewAreaActivityPanel* panel() const { return panel_.Get(); }
    const std::vector<std::shared_ptr<StartSLTabData>>& Tabs() const { return tabs_; }

private:
    void OnOpen(const host::Notification& n);
    void Ready(NewAreaActivityPanel& view, std::int32_t kind);
    void BuildTabs();
    void OnTab(DynamicInfinityItem* item);
    void OpenPage(const StartSLabelPo& row);
    void OnPageLoaded(BaseUIView& page, const StartSLabelPo& row);

    host::Handle<NewAreaActivityPanel> panel_;
    std::vector<std::shared_ptr<StartSLTabData>> tabs_;
    std::shared_ptr<NewAreaActivityMediator*> self_;
};
