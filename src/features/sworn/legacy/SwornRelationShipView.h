#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "features/sworn/legacy/SwornProxy.h"
#include "host/scene/Object.h"
#include "ui/view/BaseUIView.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class Image;
}  // namespace host

// The list of the player's sworn groups from the older model; choosing one opens the older
// screen's management of it. The rows are copies of a hidden template, rebuilt on every showing.
class SwornRelationShipView : public DeclaredView<SwornRelationShipView> {
public:
    static constexpr const char* kAssetName = "SwornRelationShipView";
    static constexpr const char* kPath = "UI/SwornView/SwornRelationShipView";

    host::Image* GO_Relationship = nullptr;
    host::Image* Grid = nullptr;
    host::Button* Btn_Close = nullptr;
    host::Button* Btn_Mask = nullptr;
    static inline host::Handle<SwornRelationShipView> Instance;
    std::vector<host::Handle<host::GameObject>> List_GO;

    static auto Widgets() {
        using V = SwornRelationShipView;
        return std::array{
            Widget<&V::GO_Relationship>("GO_Relationship"),
            Widget<&V::Grid>("Grid"),
            Widget<&V::Btn_Close>("Btn_Close"),
            Widget<&V::Btn_Mask>("Btn_Mask"),
        };
    }

    static void OpenSworbRelationshipView();
    using BaseUIView::Show;
    void Show();
    void Clear();
    void SetGO(host::GameObject& row, const SwornProxy::SwornData& data);
    void OnClick_Btn(std::int32_t guildid);
    void OnClickBtn_Close();

protected:
    void Awake() override;
};
