#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/circle/tips/CircleTips.h"
#include "host/scene/Object.h"
#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host
struct CommonWidgetData;
class TipCellView;

// The tag chooser over the personal page: four categories of 25 tags on tabs, at most five
// chosen, the chosen ones labelled; closing hands the chosen list back.
class AddPerTipsView : public DeclaredView<AddPerTipsView> {
public:
    static constexpr const char* kAssetName = "AddPerTips";
    static constexpr const char* kPath = "UI/PersonalInfo/AddPerTips";
    static constexpr const char* kLabelPath = "UI/PersonalInfo/TextCellTemplate";
    static constexpr int MaxCount = 5;

    host::Button* m_btnClose = nullptr;
    host::GameObject* m_tabParentNode = nullptr;
    host::GameObject* m_tipParentNode = nullptr;
    host::Text* m_tipCount = nullptr;
    host::GameObject* m_textParentNode = nullptr;

    static auto Widgets() {
        using V = AddPerTipsView;
        return std::array{
            Widget<&V::m_btnClose>("Bg/Title/CommonTitle/BtnClose/Close"),
            ObjectAt<&V::m_tabParentNode>("ToggleGroup"),
            ObjectAt<&V::m_tipParentNode>("ChooseTips/Viewport/Content"),
            Widget<&V::m_tipCount>("Text/Count"),
            ObjectAt<&V::m_textParentNode>("Text"),
        };
    }
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    using Tips = std::vector<std::shared_ptr<CircleTips>>;
    Tips m_aiHao;
    Tips m_teZheng;
    Tips m_hangYe;
    Tips m_XingGe;
    Tips m_choosedTips;
    int m_count = 0;
    std::vector<host::Handle<TipCellView>> m_tipCellList;
    std::function<void(const std::vector<CircleTips>&)> m_actUpdateTips;

    AddPerTipsView();

    void ShowTipsView(const std::vector<CircleTips>& tips);
    std::vector<CircleTips> M_ChoosedTips() const;
    // A category by number, 0 to 3.
    const Tips& Category(int index) const;
    void ShowCategory(int index);
    void OnTipClicked(TipCellView& cell);
    void Close();
    // The tab bar, once shown.
    const std::shared_ptr<CommonWidgetData>& tabs() const { return tabs_; }
    // The labels of the chosen tags, in the order they were made.
    std::vector<std::string> Labels() const;

private:
    void AddLabel(const std::string& text);
    void DestroyLabels(const std::string& text);
    void ShowCount(bool localised);

    std::shared_ptr<CommonWidgetData> tabs_;
    std::vector<host::Handle<host::Text>> labels_;
    // Each label's tag as it was chosen (the label shows it escaped).
    std::vector<std::string> raw_;
};
