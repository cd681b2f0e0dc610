#pragma once

#include "ui/list/DynamicInfinityItem.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host

// A row of the guild's applicants: name, level, career and power.
class GangApplicationInfo : public DynamicInfinityItem {
public:
    static constexpr const char* kType = "GangApplicationInfo";

    host::Button* btn_onClick = nullptr;
    host::Image* img_selected = nullptr;
    host::Text* txt_name = nullptr;
    host::Text* txt_level = nullptr;
    host::Text* txt_job = nullptr;
    host::Text* txt_fightNum = nullptr;

    void Bind();

protected:
    void Start() override { Bind(); }
    void OnRenderer() override;

private:
    bool bound_ = false;
};
