#pragma once

#include "ui/list/DynamicInfinityItem.h"

namespace host {
class Image;
class Text;
}  // namespace host

// A tab of the titles screen: its name, and an image that shows whether it is chosen and takes
// the tap that chooses it.
class TitleTabRender : public DynamicInfinityItem {
public:
    static constexpr const char* kType = "TitleTabRender";

    host::Text* m_TxtName = nullptr;
    host::Image* m_Img = nullptr;

    // Finds or builds the parts and wires the tap; once.
    void Bind();

protected:
    void Start() override { Bind(); }
    void OnRenderer() override;

private:
    bool bound_ = false;
};
