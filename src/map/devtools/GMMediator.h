#pragma once

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"

class GMProxy;

#if CLIENT_DEV_TOOLS

#include <cstdint>
#include <memory>
#include <string>

#include "host/scene/Object.h"
#include "map/devtools/GMView.h"

// The GM tool's shortcuts and window: opens and closes it, runs the search over the five tables,
// and turns its buttons into the proxy's commands. Nothing opens while the developer switch is off.
class GMMediator : public host::TableMediator<GMMediator> {
public:
    static constexpr const char* NAME = "GMMediator";

    GMMediator();
    ~GMMediator() override;
    static host::InterestTable<GMMediator> Interests();

    void onPressEnter();
    void OnOpen();
    void OnActiveItemText(GMView::LIST_TYPE type);
    void OnSelectItem(std::int32_t id);
    void OnHeroCreated();
    void onItemNameChange(const std::string& text);
    void OnFunction(int n);
    void OnActionButton(GMView::LIST_TYPE type, bool hundred);
    void OnTimeButton();
    void OnDateButton();

    GMView* View() const { return gmView.Get(); }

    GMProxy* gmProxy = nullptr;
    host::Handle<GMView> gmView;
    std::int32_t m_id = -1;
    std::int32_t m_itemNum = 0;
    GMView::LIST_TYPE m_currType = GMView::LIST_TYPE::ITEM;

private:
    GMProxy* Proxy();
    void OnLoaded(GMView& view);
    void RegisterKeys();
    void Redraw();

    std::shared_ptr<GMMediator*> self_;
};

#else

// Without the developer tools the row holds a mediator with no shortcut and no window.
class GMMediator : public host::TableMediator<GMMediator> {
public:
    static constexpr const char* NAME = "GMMediator";
    GMMediator();
    static host::InterestTable<GMMediator> Interests() { return {}; }

    GMProxy* gmProxy = nullptr;
};

#endif
