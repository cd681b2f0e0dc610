/*
 * Declares the challenge window's widgets with their paths, and setData, which takes the
 * invitation to show.
 */
#pragma once

#include <array>
#include <optional>

#include "features/battle/compete/CompeteRecords.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host

// The challenge: who asks, at what level and clan, with the accept and give-up buttons.
class CompeteInviteView : public DeclaredView<CompeteInviteView> {
public:
    static constexpr const char* kAssetName = "CompeteInviteView";
    static constexpr const char* kPath = "UI/Compete/CompeteInviteView";

    // These stay null until DeclareWidgets has run; the mediator calls it before binding the
    // buttons and before setData.
    host::Button* btnGiveUp = nullptr;
    host::Button* btnAccept = nullptr;
    host::Text* txtInvite = nullptr;
    host::Text* txtLv = nullptr;
    host::Image* imgHead = nullptr;

    static auto Widgets() {
        using V = CompeteInviteView;
        return std::array{
            Widget<&V::btnGiveUp>("BtnGiveUp"), Widget<&V::btnAccept>("BtnAccept"),
            Widget<&V::txtInvite>("TxtInvite"), Widget<&V::txtLv>("TxtLv"),
            Widget<&V::imgHead>("ImgHead"),
        };
    }

    // The argument may be empty: the mediator passes on whatever the proxy holds, including no
    // invitation at all.
    void setData(const std::optional<Message::CompeteInviteInfo>& vo);
};
