#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// A window that asks to confirm a deletion with the text it is given; confirming closes it and
// reports its type. The friend window asks with dialogs instead and sets no action here.
class DeleteFriendView : public DeclaredView<DeleteFriendView> {
public:
    static constexpr const char* kAssetName = "DeleteFriendView";

    host::Button* m_btnSure = nullptr;
    host::Button* m_btnCancel = nullptr;
    host::Text* m_content = nullptr;

    static auto Widgets() {
        using V = DeleteFriendView;
        return std::array{
            Widget<&V::m_btnSure>("ButtonSet/ButtonSure"),
            Widget<&V::m_btnCancel>("ButtonSet/ButtonCancel"),
            Widget<&V::m_content>("Content"),
        };
    }

    std::int32_t m_type = 0;
    std::function<void(std::int32_t type, std::int32_t value)> m_actDelFri;

    void ResetValue(const std::string& name, std::int32_t type);
    void Close();

private:
    bool wired_ = false;
};
