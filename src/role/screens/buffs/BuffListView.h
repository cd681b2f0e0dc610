#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "host/scene/Component.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/BufferVO.h"
#include "ui/view/DeclaredView.h"

class GameCD;
namespace host {
class Template;
}

// One row of the buff list: icon, name, description and the time left, which follows the buff's
// cool-down at its ticks.
class BuffListItemView : public host::Component {
public:
    host::Image* icon = nullptr;
    host::Text* txtName = nullptr;
    host::Text* txtTime = nullptr;
    host::Text* txtDes = nullptr;
    std::int32_t buffID = 0;
    std::shared_ptr<GameCD> gameCD;

    // The row drawn from the buff; a buff without a running cool-down destroys the row.
    void showItem(BufferVO* vo);
    // The time text of a cool-down: "永久" when permanent, else "hh:mm:ss" above an hour and
    // "mm:ss" up to it.
    static std::string TimeText(const GameCD& cd);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTick(GameCD& cd);
};

// The popup that lists every shown buff.
class BuffListView : public DeclaredView<BuffListView> {
public:
    static constexpr const char* kAssetName = "BuffListTemplate";
    static constexpr const char* kItemTemplate = "UI/Buff/BuffListItemTemplate";

    host::Button* btnClose = nullptr;
    std::shared_ptr<const host::Template> buffListItemTemplate;

    static auto Widgets() {
        return std::array{
            Widget<&BuffListView::btnClose>("BtnClose"),
        };
    }

    // The child "ItemRoot" that holds the rows, made when the layout has none.
    host::GameObject& root();
    // Rebuilds the rows; an empty or missing list changes nothing.
    void showBuffList(std::vector<BufferVO>* list);

protected:
    void Awake() override;
};
