#pragma once

#include <array>

#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class Toggle;
}  // namespace host

// The photo settings: which other characters stay in photos, the info and code switches and the
// depth of field, each switch over its stored setting.
class TakePhotoSettingPanel : public DeclaredView<TakePhotoSettingPanel> {
public:
    static constexpr const char* kAssetName = "TakePhotoSettingPanel";
    static constexpr const char* kPath = "UI/TakePhoto/TakePhotoSettingPanel";

    host::Button* m_GoMask = nullptr;
    host::Toggle* m_TogFQ = nullptr;
    host::Toggle* m_TogJY = nullptr;
    host::Toggle* m_TogBZ = nullptr;
    host::Toggle* m_TogHY = nullptr;
    host::Toggle* m_TogLR = nullptr;
    host::Toggle* m_TogNPC = nullptr;
    host::Toggle* m_TogInfo = nullptr;
    host::Toggle* m_TogDCode = nullptr;
    host::Toggle* m_TogView = nullptr;

    static auto Widgets() {
        using V = TakePhotoSettingPanel;
        return std::array{
            Widget<&V::m_GoMask>("Mask"),
            Widget<&V::m_TogFQ>("Panel/TogFQ"),
            Widget<&V::m_TogJY>("Panel/TogJY"),
            Widget<&V::m_TogBZ>("Panel/TogBZ"),
            Widget<&V::m_TogHY>("Panel/TogHY"),
            Widget<&V::m_TogLR>("Panel/TogLR"),
            Widget<&V::m_TogNPC>("Panel/TogNPC"),
            Widget<&V::m_TogInfo>("Panel/TogInfo"),
            Widget<&V::m_TogDCode>("Panel/TogDCode"),
            Widget<&V::m_TogView>("Panel/TogView"),
        };
    }
};
