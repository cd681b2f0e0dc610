#pragma once

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

// The robot test window's one action: fake players around the hero. It keeps no data.
class PerformanceControllerProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "PerformanceControllerProxy";
    static constexpr int kRobots = 29;
    static constexpr int kRobotKind = 13;
    static constexpr float kRange = 10;

    PerformanceControllerProxy();
    void Reset() override {}

#if CLIENT_DEV_TOOLS
    // 29 robots of kind 13 within 10 world units of the hero; nothing without a hero.
    void SendToCreateRobot();
#endif
};
