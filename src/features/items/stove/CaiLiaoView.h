#pragma once

#include <cstdint>

#include "host/scene/Component.h"

struct NewItemPo;
namespace host {
class Image;
class Text;
}  // namespace host

// A material cell standing on its own: the item's quality frame and the count held against the
// count needed, with the add and grey pictures over it while too few are held.
class CaiLiaoView : public host::Component {
public:
    host::Image* Quality = nullptr;
    host::Image* Icon = nullptr;
    host::Image* AddPic = nullptr;
    host::Image* GrayPic = nullptr;
    host::Text* text = nullptr;

    void SetData(const NewItemPo& po, std::int32_t curNum, std::int32_t ItemNeedCount);
};
