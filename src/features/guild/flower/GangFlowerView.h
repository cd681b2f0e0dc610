#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "host/scene/Object.h"
#include "host/scene/Task.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host

struct GuildplantPo;
class ItemCellView;

// One seed of the seed window: its item and name, and a frame that marks the drawn seed.
class GangFlowerCell : public host::Component {
public:
    host::Handle<ItemCellView> m_Cell;
    host::Handle<host::Image> m_Img;
    host::Handle<host::Text> m_TxtName;
    const GuildplantPo* m_Data = nullptr;
    std::int32_t Index = 0;

    void Build();
    void SetData(const GuildplantPo& row, std::int32_t index);
    const GuildplantPo* GetData() const { return m_Data; }
    bool IsSelect() const { return m_IsSelect; }
    void IsSelect(bool value);

private:
    bool m_IsSelect = false;
};

// The guild seed window: six seeds, a start, draw-again and pick button, and the lap effect that
// lands on the drawn seed.
class GangFlowerView : public DeclaredView<GangFlowerView> {
public:
    static constexpr const char* kAssetName = "GangFlowerView";
    static constexpr const char* kPath = "UI/GangView/GangFlowerView";
    static constexpr int kCells = 6;

    host::Button* m_BtnClose = nullptr;
    host::Button* m_BtnRestart = nullptr;
    host::Button* m_BtnPick = nullptr;
    host::Button* m_BtnStart = nullptr;
    host::Image* m_GoNum = nullptr;
    host::Text* m_TxtNum = nullptr;
    host::Image* m_CellParent = nullptr;

    static auto Widgets() {
        using V = GangFlowerView;
        return std::array{
            Widget<&V::m_BtnClose>("BtnClose"), Widget<&V::m_BtnRestart>("BtnRestart"),
            Widget<&V::m_BtnPick>("BtnPick"),   Widget<&V::m_BtnStart>("BtnStart"),
            Widget<&V::m_GoNum>("GoNum"),       Widget<&V::m_TxtNum>("GoNum/TxtNum"),
            Widget<&V::m_CellParent>("Cells"),
        };
    }

    std::vector<GangFlowerCell*> m_Cells;
    bool m_IsFirst = true;
    bool m_IsRunning = false;
    std::int32_t state = 0;

    // Builds the six cells under their parent (once).
    void Prepare();
    void SetState(std::int32_t value);
    void SetRandomSeed(std::int32_t itemID);
    GangFlowerCell* GetCellByItemID(std::int32_t itemID) const;
    void SetSelectID(std::int32_t id);

private:
    void Highlight(std::size_t k);
    host::Task _PlayEffect(std::int32_t selectIndex);
};
