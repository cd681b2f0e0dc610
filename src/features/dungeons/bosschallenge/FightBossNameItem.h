#pragma once

#include "ui/list/DynamicInfinityItem.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host

// A boss of the boss window's list: its name, level and head on the selected or the plain tab.
class FightBossNameItem : public DynamicInfinityItem {
public:
    static constexpr const char* kType = "FightBossNameItem";

    host::Button* btn_click = nullptr;
    host::Image* img_bg = nullptr;
    host::Image* img_head = nullptr;
    host::Text* txt_name = nullptr;
    host::Text* txt_level = nullptr;

    void Bind();

protected:
    void Start() override { Bind(); }
    void OnRenderer() override;

private:
    bool bound_ = false;
};
