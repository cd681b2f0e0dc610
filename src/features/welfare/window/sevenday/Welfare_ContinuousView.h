#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "features/welfare/window/WelfareUIPaths.h"
#include "features/welfare/window/sevenday/SevenDayVo.h"
#include "host/widgets/PointerEvents.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

class Welfare_sevenDayView;
namespace host {
class GameObject;
class Image;
class RawImage;
}  // namespace host

// The seven-day login tab: seven day boxes and the preview of the player riding the reward mount,
// which a drag turns.
class Welfare_ContinuousView : public DeclaredView<Welfare_ContinuousView>,
                               public host::IBeginDragHandler,
                               public host::IDragHandler {
public:
    static constexpr const char* kAssetName = "Welfare_Panel_qiriqiandao";
    static constexpr const char* kPath = UIType::Welfare_Panel_qiriqiandao;
    static constexpr std::array<const char*, 7> kDayBoxes{"oneDay",  "twoDay", "threeDay", "fourDay",
                                                          "fiveDay", "sixDay", "sevenDay"};

    host::Image* Img_sevenDayAward = nullptr;
    host::Image* Img_zuoqi = nullptr;
    host::Image* Img_name = nullptr;
    host::RawImage* m_HeroModel = nullptr;
    host::GameObject* curWelfareModelView = nullptr;

    static auto Widgets() {
        using V = Welfare_ContinuousView;
        return std::array{
            Widget<&V::Img_sevenDayAward>("Img_sevenDayAward"),
            Widget<&V::Img_zuoqi>("Img_zuoqi"),
            Widget<&V::Img_name>("Img_name"),
            Widget<&V::m_HeroModel>("m_HeroModel"),
            ObjectAt<&V::curWelfareModelView>("curWelfareModelView"),
        };
    }
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    // The day boxes, obj1 to obj7 in day order.
    std::vector<Welfare_sevenDayView*> list;
    // The preview's model object, taken from the cached render at the first drag.
    host::Handle<host::GameObject> obj;

    // The widgets and the seven boxes (their indexes 0 to 6), found or built. Once.
    void BindParts();
    // Every box drawn for the state.
    void setData(const SevenDayVo& vo);

    void OnBeginDrag(host::PointerEventData& data) override;
    void OnDrag(host::PointerEventData& data) override;
};
