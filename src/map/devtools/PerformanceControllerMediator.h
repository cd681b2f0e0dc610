#pragma once

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"

class PerformanceControllerProxy;

#if CLIENT_DEV_TOOLS

#include <memory>

#include "host/scene/Object.h"
#include "map/devtools/PerformanceControllerView.h"

// Opens the robot test window on "PERFORMANCE_CONTROLLER_SHOW" while the developer switch is on,
// and makes its confirmation add the robots.
class PerformanceControllerMediator : public host::TableMediator<PerformanceControllerMediator> {
public:
    static constexpr const char* NAME = "PerformanceControllerMediator";

    PerformanceControllerMediator();
    ~PerformanceControllerMediator() override;
    static host::InterestTable<PerformanceControllerMediator> Interests();

    void OnShow();
    PerformanceControllerView* View() const { return view_.Get(); }

    PerformanceControllerProxy* m_pcp = nullptr;

private:
    void OnLoaded(PerformanceControllerView& view);

    host::Handle<PerformanceControllerView> view_;
    std::shared_ptr<PerformanceControllerMediator*> self_;
};

#else

// Without the developer tools the row holds a mediator with no window.
class PerformanceControllerMediator : public host::TableMediator<PerformanceControllerMediator> {
public:
    static constexpr const char* NAME = "PerformanceControllerMediator";
    PerformanceControllerMediator() : TableMediator(NAME) {}
    static host::InterestTable<PerformanceControllerMediator> Interests() { return {}; }
};

#endif
