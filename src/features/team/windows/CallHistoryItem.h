#pragma once

#include "ui/list/DynamicInfinityItem.h"

namespace host {
class Text;
}

// One recruiting text used before; a tap hands it to the list's select handler.
class CallHistoryItem : public DynamicInfinityItem {
public:
    static constexpr const char* kType = "CallHistoryItem";

    host::Text* m_Txt = nullptr;

    void Bind();

protected:
    void Start() override { Bind(); }
    void OnRenderer() override;

private:
    bool bound_ = false;
};
