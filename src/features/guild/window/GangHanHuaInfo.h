#pragma once

#include "ui/list/DynamicInfinityItem.h"

namespace host {
class Button;
class Text;
}  // namespace host

// A line of the recruitment shout history; a click picks it.
class GangHanHuaInfo : public DynamicInfinityItem {
public:
    static constexpr const char* kType = "GangHanHuaInfo";

    host::Text* txt = nullptr;
    host::Button* btn_onClick = nullptr;

    void Bind();

protected:
    void Start() override { Bind(); }
    void OnRenderer() override;

private:
    bool bound_ = false;
};
