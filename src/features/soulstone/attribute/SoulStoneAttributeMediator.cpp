/*
 * Shows the summed attributes of the worn soul stones in a popup with three titled groups. Opening
 * loads the view once, and OnLoaded has BuildRows lay out the rows; each opening then runs
 * ShowValues, which calls ComputeTotals and writes the texts. The two halves meet in attrNameList
 * and attrValueList: BuildRows adds one slot per attribute, group after group, and ShowValues
 * fills the slots in that same order. The totals live in attrKeyValueDic, keyed by attribute id.
 */
#include "features/soulstone/attribute/SoulStoneAttributeMediator.h"

#include <algorithm>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/AttributePo.h"
#include "core/records/ItemVO.h"
#include "features/items/model/ItemProxy.h"
#include "features/soulstone/SoulStonePopupPlace.h"
#include "features/soulstone/SoulStoneText.h"
#include "features/soulstone/model/SoulStoneProxy.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"

namespace {

using N = NotificationConstant;

host::RectTransform& RectOf(host::GameObject& object) {
    return object.GetOrAddComponent<host::RectTransform>();
}

// The text on a row's child, built when the template lacks it.
host::Text* RowText(host::GameObject& row, std::size_t child) {
    // Missing children are added one by one until the index exists: asking for child 2 of an empty
    // row makes Text0, Text1 and Text2.
    while (row.ChildCount() <= child)
        host::GameObject::Create("Text" + std::to_string(row.ChildCount()), &row);
    return &WidgetOn<host::Text>(row.GetChild(child));
}

}  // namespace

SoulStoneAttributeMediator::SoulStoneAttributeMediator()
    : TableMediator(NAME), self_(std::make_shared<SoulStoneAttributeMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) {
        itemProxy = facade->RetrieveProxy<ItemProxy>();
        soulStoneProxy = facade->RetrieveProxy<SoulStoneProxy>();
    }
    DataModelManager::RegisterDataModel(this);
    UIViewLoader::RegisterView<SoulStoneAttributeView>(SoulStoneAttributeView::kAssetName,
                                                       {SoulStoneAttributeView::kAssetName});
}

SoulStoneAttributeMediator::~SoulStoneAttributeMediator() { *self_ = nullptr; }

host::InterestTable<SoulStoneAttributeMediator> SoulStoneAttributeMediator::Interests() {
    return {{N::OPEN_SOULSTONE_ATTRIBUTE, &SoulStoneAttributeMediator::OnOpen}};
}

// The emptied name list tells OnOpen to build the rows again, and ComputeTotals fetches the
// dropped model anew. The row objects in rows_ are kept on record so that BuildRows can destroy
// them first.
void SoulStoneAttributeMediator::Reset() {
    soulStoneProxy = nullptr;
    attributeList.clear();
    baseAttributeList.clear();
    batterAttributeList.clear();
    otherAttributeList.clear();
    attrNameList.clear();
    attrValueList.clear();
}

// Percent attributes are kept in hundredths of a percent: a total of 1250 reads "12.5%", while a
// plain total of 340 reads "340".
std::string SoulStoneAttributeMediator::ValueText(const AttributePo& row, float total) {
    if (row.isPercent != 0) return soulstone_text::Decimal(total / 100) + "%";
    return soulstone_text::Decimal(total);
}

void SoulStoneAttributeMediator::OnOpen() {
    if (SoulStoneAttributeView* shown = view()) {
        shown->GetGameObject().SetActive(true);
        // A view kept over a new login has lost its rows with the lists: they are built again.
        if (attrNameList.empty()) BuildRows();
        ShowValues();
        SoulStonePopupPlace::Under(*shown);
        return;
    }
    // A second opening while the view is still loading is dropped, so only one load runs at a
    // time.
    if (loading_) return;
    loading_ = true;
    OpenScreenFor<SoulStoneAttributeView>(self_, SoulStoneAttributeView::kPath,
                                          {CanvasLayerOption::Game, false, false, false},
                                          &SoulStoneAttributeMediator::OnLoaded);
}

void SoulStoneAttributeMediator::OnLoaded(SoulStoneAttributeView& loaded) {
    loading_ = false;
    if (!view()) {
        loaded.DeclareWidgets();
        view_ = &loaded;
        BuildRows();
        std::weak_ptr<SoulStoneAttributeMediator*> weak = self_;
        BindClick(loaded.CloseBtn, weak, [](SoulStoneAttributeMediator& m) {
            // Closing only hides the view, which is why OnOpen can find it again.
            if (SoulStoneAttributeView* shown = m.view()) shown->GetGameObject().SetActive(false);
        });
    }
    SoulStoneAttributeView* shown = view();
    ShowValues();
    SoulStonePopupPlace::Under(*shown);
}

void SoulStoneAttributeMediator::BuildRows() {
    SoulStoneAttributeView* shown = view();
    if (!shown || !shown->AttributeParent || !shown->Attribute) return;
    // Old rows go first, or a rebuild would lay new ones over them. A handle whose object is
    // already gone gives null and is passed over.
    for (host::Handle<host::GameObject>& row : rows_)
        if (host::GameObject* old = row.Get()) host::Engine::Destroy(*old);
    rows_.clear();
    attrNameList.clear();
    attrValueList.clear();
    attributeList.clear();
    baseAttributeList.clear();
    batterAttributeList.clear();
    otherAttributeList.clear();
    // The type picks the group: 1 for base, 2 for batter, 3 for other. A row with another type
    // stays in attributeList alone and is not shown.
    for (const AttributePo& row : StaticDataManager::Instance().GetStaticData<AttributePo>()) {
        attributeList.push_back(&row);
        if (row.soulStoneType == 1) baseAttributeList.push_back(&row);
        if (row.soulStoneType == 2) batterAttributeList.push_back(&row);
        if (row.soulStoneType == 3) otherAttributeList.push_back(&row);
    }
    host::GameObject* titles[] = {shown->AttributeTitle1, shown->AttributeTitle2, shown->AttributeTitle3};
    const std::vector<const AttributePo*>* groups[] = {&baseAttributeList, &batterAttributeList,
                                                       &otherAttributeList};
    // The first title keeps its place from the layout, and everything below is measured from it.
    const glm::vec2 first = RectOf(*titles[0]).AnchoredPosition();
    std::size_t totalRows = 0;
    float groupY = first.y;
    for (std::size_t g = 0; g < 3; ++g) {
        if (g > 0) RectOf(*titles[g]).SetAnchoredPosition({first.x, groupY});
        groupY = RectOf(*titles[g]).AnchoredPosition().y;
        const std::size_t count = groups[g]->size();
        // Two attributes share a row, rounded up: five attributes take three rows.
        const std::size_t rows = (count + 1) / 2;
        for (std::size_t i = 0; i < rows; ++i) {
            host::GameObject& row = host::GameObject::Instantiate(*shown->Attribute, nullptr);
            row.SetParent(shown->AttributeParent, false);
            row.SetName(shown->Attribute->Name());
            row.SetActive(true);
            // Positions fall as y shrinks. The title takes the group's first line, so row 0 sits
            // one row height below it.
            RectOf(row).SetAnchoredPosition({0, groupY - kRowHeight * static_cast<float>(i + 1)});
            rows_.emplace_back(&row);
            // A row's children are the left name, right name, left value and right value, in that
            // order, so the left pair is 0 and 2 and the right pair 1 and 3.
            attrNameList.push_back(RowText(row, 0));
            attrValueList.push_back(RowText(row, 2));
            host::Text* rightName = RowText(row, 1);
            host::Text* rightValue = RowText(row, 3);
            // With five attributes the third row has only a left half. Its right texts are hidden
            // and get no slot, so the group adds exactly five slots and the next group's
            // attributes still meet their own texts.
            const bool lastOfOdd = i + 1 == rows && count % 2 == 1;
            SetShown(rightName, !lastOfOdd);
            SetShown(rightValue, !lastOfOdd);
            if (!lastOfOdd) {
                attrNameList.push_back(rightName);
                attrValueList.push_back(rightValue);
            }
        }
        totalRows += rows;
        // The next title goes kGroupGap below this group's last row.
        groupY = groupY - kRowHeight * static_cast<float>(rows) - kGroupGap;
    }
    // The height counts the rows only, so kListMargin is the sole allowance for titles and gaps.
    RectOf(*shown->AttributeParent)
        .SetSizeDelta({0, kRowHeight * static_cast<float>(totalRows) + kListMargin});
}

void SoulStoneAttributeMediator::ComputeTotals() {
    attrKeyValueDic.clear();
    // Reset drops the model, so it is looked up again here.
    if (!soulStoneProxy)
        if (host::Facade* facade = host::Facade::Current())
            soulStoneProxy = facade->RetrieveProxy<SoulStoneProxy>();
    // Leaving here keeps the totals empty, and every attribute then shows zero.
    if (!itemProxy || !soulStoneProxy) return;
    StaticDataManager& tables = StaticDataManager::Instance();
    for (const ItemVOPtr& stone : itemProxy->getEquip_SoulStoneList()) {
        if (!stone) continue;
        // One factor per stone scales both of its attribute lists.
        const float factor = soulStoneProxy->getIncrease(*stone);
        const auto add = [&](const std::vector<EquipmentAttributeVO>& attributes) {
            for (const EquipmentAttributeVO& attribute : attributes) {
                const AttributePo* row = tables.GetStaticData<AttributePo>(attribute.attrKey);
                if (!row) {
                    host::Log::Error("soul-stone attributes: no attribute row " +
                                     std::to_string(attribute.attrKey));
                    // An attribute without a table row is logged and left out, and the rest of the
                    // stone still counts.
                    continue;
                }
                const float scaled = factor * static_cast<float>(attribute.attrValue);
                // Plain values lose their fraction one by one, before they are added. With factor
                // 1.5, values 5 and 7 give 7 + 10 = 17, not the 18 that rounding the sum would
                // give. Percent values keep their fraction.
                attrKeyValueDic[attribute.attrKey] +=
                    row->isPercent != 0 ? scaled : static_cast<float>(static_cast<std::int32_t>(scaled));
            }
        };
        add(stone->soulStoneAttrList);
        add(stone->soulStoneHAttrList);
    }
}

void SoulStoneAttributeMediator::ShowValues() {
    ComputeTotals();
    std::vector<const AttributePo*>* groups[] = {&baseAttributeList, &batterAttributeList,
                                                 &otherAttributeList};
    std::size_t offset = 0;
    for (std::vector<const AttributePo*>* group : groups) {
        // The sort is stable, so attributes with equal soulStoneOrder keep their earlier order. It
        // moves attributes within a group only, which leaves the slot count of each group
        // unchanged.
        std::stable_sort(group->begin(), group->end(), [](const AttributePo* a, const AttributePo* b) {
            return a->soulStoneOrder < b->soulStoneOrder;
        });
        for (std::size_t k = 0; k < group->size(); ++k) {
            // The offset is the size of the groups before: after a first group of five, the second
            // starts at slot 5.
            const std::size_t slot = offset + k;
            if (slot >= attrNameList.size() || slot >= attrValueList.size()) break;
            const AttributePo& row = *(*group)[k];
            const auto found = attrKeyValueDic.find(row.id);
            if (attrNameList[slot]) attrNameList[slot]->text = row.name;
            // An attribute that no worn stone has is still listed, as "0" or "0%".
            if (attrValueList[slot])
                attrValueList[slot]->text =
                    ValueText(row, found == attrKeyValueDic.end() ? 0.0f : found->second);
        }
        offset += group->size();
    }
    std::string line = "soulstone: attributes";
    // The line is built from the texts just written, so it reports the same values as the popup.
    for (std::size_t slot = 0; slot < attrNameList.size() && slot < attrValueList.size(); ++slot)
        if (attrNameList[slot] && attrValueList[slot])
            line += (slot == 0 ? " " : ", ") + attrNameList[slot]->text + " " + attrValueList[slot]->text;
    host::UserLines::Say(line);
}
