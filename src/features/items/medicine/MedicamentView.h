#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>

#include "core/records/ItemVO.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

struct NewItemPo;
class ItemCellView;

// What an entry's button does: a drug goes into a slot or leaves it, a pool item is used.
enum class DrugType { Wield = 0, Use = 1 };

// One of the three slot buttons: its slot and the drug row it shows (none when empty).
struct MedicamentView_Drug_Wield {
    std::int32_t slot = 0;
    const NewItemPo* mItem = nullptr;
    host::Button* button = nullptr;
    host::Image* background = nullptr;
    host::Image* icon = nullptr;
    host::Text* name = nullptr;

    // Shows the drug (quality background and icon) or, with none, hides and empties the button.
    void Show(const NewItemPo* row);
};

// One entry of the drug or pool list: the item's cell, name, description, action button and the
// "add" picture shown while the bag holds none.
class MedicamentView_Item_Drug : public host::Component {
public:
    static constexpr std::int32_t kNoSlot = 99;

    const NewItemPo* mItemPo = nullptr;
    ItemVOPtr mItenVO;
    DrugType mType = DrugType::Wield;
    std::int32_t mSlot = kNoSlot;
    // The count the entry shows: the bag's, less the pool uses sent since it was last filled.
    std::int32_t shownCount = 0;

    ItemCellView* cell = nullptr;
    host::Text* txtName = nullptr;
    host::Text* txtDescrip = nullptr;
    host::Button* btnAction = nullptr;
    host::Text* txtAction = nullptr;
    host::Image* imgAdd = nullptr;

    // A new entry of the row under the parent, its parts built; `place` is its row in the list and
    // `side` the list's column (-1 left, 1 right) when the panel has no layout of its own.
    static MedicamentView_Item_Drug& Create(const NewItemPo& row, host::GameObject& parent, int place,
                                            int side);
    // Fills the entry from the bag as the given kind in the given slot.
    void SetDrugType(DrugType type, std::int32_t slot);
    void OnAction();
};

// The medicine panel, the role window's second tab: three slot buttons, the drug and pool lists,
// the HP pool's slider and text, and the auto-recover slider with its percentage.
class MedicamentView : public DeclaredView<MedicamentView> {
public:
    static constexpr const char* kAssetName = "MedicamentView";
    static constexpr std::size_t kSlots = 3;

    std::array<MedicamentView_Drug_Wield, kSlots> slots{};
    host::CanvasGroup* drugParent = nullptr;
    host::CanvasGroup* poolParent = nullptr;
    host::Slider* hpSlider = nullptr;
    host::Text* hpText = nullptr;
    host::Slider* autoSlider = nullptr;
    host::Text* autoText = nullptr;

    std::map<std::int32_t, host::Handle<MedicamentView_Item_Drug>> drugItems;
    std::map<std::int32_t, host::Handle<MedicamentView_Item_Drug>> poolItems;

    // Run each time the panel becomes active.
    std::function<void()> onEnable;

    static auto Widgets() {
        using V = MedicamentView;
        return std::array{
            Widget<&V::drugParent>("DrugList/Content"), Widget<&V::poolParent>("HPPoolList/Content"),
            Widget<&V::hpSlider>("HPPool/Slider"),      Widget<&V::hpText>("HPPool/Text"),
            Widget<&V::autoSlider>("Slider"),           Widget<&V::autoText>("Slider/ImgValueBG/TxtValue"),
        };
    }

    // Binds the slot buttons (after the declared widgets).
    void BindSlots();
    // Destroys every entry of both lists.
    void ClearEntries();

protected:
    void OnEnable() override;
};
