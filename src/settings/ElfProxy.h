#pragma once

#include <cstdint>

#include "host/mvc/Proxy.h"

// The in-game assistant's model. So far only the opening of a screen by its window id, which the
// task executors use.
class ElfProxy : public host::Proxy {
public:
    static constexpr const char* NAME = "ElfProxy";

    ElfProxy() : host::Proxy(NAME) {}

    // Opens the screen bound to a window id (20001 to 20051); an id without a screen shows the
    // tip "没有这个UIID：" + id + ";请通知相关程序添加界面打开ID".
    static void OpenUIByID(std::int32_t id);
};
