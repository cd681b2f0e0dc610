#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "ui/list/MultiSizeVerticalListRender.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class Image;
class Text;
}  // namespace host
struct FriendVO;

// One row of the sworn tab's friend list: a friend by friendliness, highest first; a click opens
// the operation menu on him.
class LoopItem_SwornView : public DeclaredCell<LoopItem_SwornView, LoopItem> {
public:
    static constexpr const char* kType = "LoopItem_SwornView";

    host::Image* Image_Head = nullptr;
    host::Text* Text_Lv = nullptr;
    host::Text* Text_Name = nullptr;
    host::Image* Image_Camp = nullptr;
    host::Text* Text_Degree = nullptr;
    std::shared_ptr<const FriendVO> mVo;

    static auto Widgets() {
        using V = LoopItem_SwornView;
        return std::array{
            Widget<&V::Image_Head>("Image_Head"),   Widget<&V::Text_Lv>("Text_Lv"),
            Widget<&V::Text_Name>("Text_Name"),     Widget<&V::Image_Camp>("Image_Camp"),
            Widget<&V::Text_Degree>("Text_Degree"),
        };
    }

    void ScrollCellIndex(std::int32_t idx) override;
    void OnClick();

protected:
    void Awake() override;
};
