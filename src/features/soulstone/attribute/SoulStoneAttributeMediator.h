#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/soulstone/attribute/SoulStoneAttributeView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class ItemProxy;
class SoulStoneProxy;
struct AttributePo;
namespace host {
class GameObject;
class Text;
}  // namespace host

// The attribute summary popup of the soul-stone window: every attribute a soul stone can carry,
// in its three groups, with the total the worn stones give at their cells' levels. It reads the
// models each time it is shown and sends nothing.
class SoulStoneAttributeMediator : public host::TableMediator<SoulStoneAttributeMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "SoulStoneAttributeMediator";
    static constexpr float kRowHeight = 35;
    static constexpr float kGroupGap = 50;
    static constexpr float kListMargin = 150;

    SoulStoneAttributeMediator();
    ~SoulStoneAttributeMediator() override;
    static host::InterestTable<SoulStoneAttributeMediator> Interests();

    SoulStoneAttributeView* view() const { return view_.Get(); }
    void Reset() override;

    // The totals of the worn stones by attribute id: each value times its cell's factor, cut to
    // an integer unless the attribute is a percentage.
    std::map<std::int32_t, float> attrKeyValueDic;
    std::vector<const AttributePo*> attributeList;
    std::vector<const AttributePo*> baseAttributeList, batterAttributeList, otherAttributeList;
    std::vector<host::Text*> attrNameList, attrValueList;

    // The value text of a total: percentages are hundredths.
    static std::string ValueText(const AttributePo& row, float total);

private:
    void OnOpen();
    void OnLoaded(SoulStoneAttributeView& loaded);
    void BuildRows();
    void ComputeTotals();
    void ShowValues();

    SoulStoneProxy* soulStoneProxy = nullptr;
    ItemProxy* itemProxy = nullptr;
    host::Handle<SoulStoneAttributeView> view_;
    std::vector<host::Handle<host::GameObject>> rows_;
    bool loading_ = false;
    std::shared_ptr<SoulStoneAttributeMediator*> self_;
};
