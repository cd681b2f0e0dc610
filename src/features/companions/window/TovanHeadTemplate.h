#pragma once

#include <array>

#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

class TovanHeadItem;
namespace host {
class GameObject;
}  // namespace host

// One cell of the companion window's head list: a head in its type-0 look, whose tap announces the
// companion with "SELECT_TOVAN_HEAD".
class TovanHeadTemplate : public DeclaredCell<TovanHeadTemplate, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "TovanHeadTemplate";
    static constexpr const char* kPath = "UI/TovanView/TovanHeadTemplate";

    host::GameObject* headObject = nullptr;
    TovanHeadItem* head = nullptr;

    static auto Widgets() { return std::array{ObjectAt<&TovanHeadTemplate::headObject>("TovanHeadItem")}; }

protected:
    void OnBound() override;
    void Start() override { Bind(); }
    void OnRenderer() override;
};
