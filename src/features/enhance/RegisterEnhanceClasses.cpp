/*
 * Connects the enhancement feature to the rest of the program. It adds the feature's proxies,
 * message decoders, mediators and commands to the catalog, and fills function slots on four shared
 * seam objects through which other features ask about gems, levels, stages and red points. The
 * proxy-backed functions look their proxy up at call time and answer with an empty, null, zero or
 * false value when it is absent. They capture nothing, so no seam holds a pointer to a proxy.
 */
#include "features/enhance/RegisterEnhanceClasses.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "core/facade/ClassCatalog.h"
#include "core/records/GemVO.h"
#include "features/enhance/AdvancedMessage.h"
#include "features/enhance/AdvancedViewCommond.h"
#include "features/enhance/AdvancedViewProxy.h"
#include "features/enhance/GemCommand.h"
#include "features/enhance/GemMessage.h"
#include "features/enhance/GemProxy.h"
#include "features/enhance/MakeViewMessage.h"
#include "features/enhance/StrengthenProxy.h"
#include "features/enhance/StrengthenViewCommand.h"
#include "features/enhance/StrengthenViewMessage.h"
#include "features/enhance/StrengthenViewProxy.h"
#include "features/enhance/advanced/AdvancedViewMediator.h"
#include "features/enhance/gems/GemMediator.h"
#include "features/enhance/gems/GemQuickUpLevelMediator.h"
#include "features/enhance/gems/synthesis/ChooseGemMediator.h"
#include "features/enhance/gems/synthesis/GemSynthesisMediator.h"
#include "features/enhance/gems/synthesis/OrdinarySynthesisMediator.h"
#include "features/enhance/gems/synthesis/QuickSynthesisMediator.h"
#include "features/enhance/strengthen/StrengthenViewMediator.h"
#include "features/enhance/workshop/EquipMakeViewMediator.h"
#include "features/enhance/workshop/MakeViewCommond.h"
#include "features/enhance/workshop/MakeViewMediator.h"
#include "features/enhance/workshop/MakeViewProxy.h"
#include "features/enhance/workshop/RefineCommond.h"
#include "features/enhance/workshop/RefineMediator.h"
#include "features/enhance/workshop/RefineMessage.h"
#include "features/enhance/workshop/RefineProxy.h"
#include "features/enhance/workshop/WashEquipViewCommand.h"
#include "features/enhance/workshop/WashEquipViewMediator.h"
#include "features/enhance/workshop/WashEquipViewMessage.h"
#include "features/enhance/workshop/WashEquipViewProxy.h"
#include "features/temperament/GrowStrongerSeams.h"
#include "hud/entries/EntrysSeams.h"
#include "role/RoleSeams.h"
#include "role/screens/RoleScreenSeams.h"

void RegisterEnhanceClasses(ClassCatalog& catalog) {
    // The slot message handler needs both StrengthenViewProxy and GemProxy: if either cannot be
    // found it drops the whole message, levels and gems alike.
    catalog.AddProxy<StrengthenProxy>();
    catalog.AddProxy<AdvancedViewProxy>();
    catalog.AddProxy<StrengthenViewProxy>();
    catalog.AddProxy<GemProxy>();
    catalog.AddProxy<MakeViewProxy>();
    catalog.AddProxy<WashEquipViewProxy>();
    catalog.AddProxy<RefineProxy>();
    // The registration functions are passed as pointers and not called here. The ones for slots
    // and making each enter their opcodes in the command table they are given.
    catalog.AddDecoders(&Message::StrengthenViewMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::GemMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::AdvancedMessage::RegisterDecoders);
    // The workshop's replies: the one-key strengthening's outcome and the making's.
    catalog.AddDecoders(&Message::MakeViewMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::WashEquipViewMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::RefineMessage::RegisterDecoders);
    RoleSeams& enhance = RoleSeams::Instance();
    // The list holds pointers into GemProxy's own array, which the proxy keeps owning; callers
    // must not delete them or use them after the proxy is gone.
    enhance.getGemBaseInfo = [] {
        const GemProxy* gems = GemProxy::Current();
        return gems ? gems->getGemBaseInfo() : std::vector<const GemVO*>{};
    };
    // A null answer has two meanings, no proxy or a slot outside the range, and the caller cannot
    // tell them apart.
    enhance.getGemVOByType = [](std::int32_t slot) {
        const GemProxy* gems = GemProxy::Current();
        return gems ? gems->getGemVOByType(slot) : nullptr;
    };
    // Looks in the map directly because LevelOf would turn a missing slot into 0. Here nullopt
    // means the level is not known yet, while 0 is a real level of a slot that was never
    // strengthened.
    enhance.slotStrengthenLevel = [](std::int32_t slot) -> std::optional<std::int32_t> {
        const StrengthenViewProxy* strengthen = StrengthenViewProxy::Current();
        if (!strengthen) return std::nullopt;
        const auto it = strengthen->Dic_Slot_LV.find(slot);
        if (it == strengthen->Dic_Slot_LV.end()) return std::nullopt;
        return it->second;
    };
    // Collects the addresses of the entries in List_Data, not copies, so the result should be used
    // at once and not kept across a change of that list.
    enhance.advancedStages = [] {
        std::vector<const AdvanvedData*> stages;
        if (const AdvancedViewProxy* advanced = AdvancedViewProxy::Current())
            for (const AdvanvedData& stage : advanced->List_Data) stages.push_back(&stage);
        return stages;
    };
    GrowStrongerSeams& stronger = GrowStrongerSeams::Instance();
    // Gives the levels alone, in ascending slot order because the map is sorted: slot 1 at 12 and
    // slot 2 at 7 come out as 12, 7. Before the proxy's Init has run the list is empty.
    stronger.strengthenLevels = [] {
        std::vector<std::int32_t> levels;
        if (const StrengthenViewProxy* strengthen = StrengthenViewProxy::Current())
            for (const auto& [slot, level] : strengthen->Dic_Slot_LV) levels.push_back(level);
        return levels;
    };
    // Without the proxy the sum is 0, the same answer as for holes with no gems.
    stronger.allGemLevel = [] {
        const GemProxy* gems = GemProxy::Current();
        return gems ? gems->allGemLevel() : 0;
    };
    RoleScreenSeams& roleScreens = RoleScreenSeams::Instance();
    // The null test comes first, so a missing proxy means no red point and the scan of the bag is
    // not reached.
    roleScreens.strengthenShowRedPoint = [] {
        const StrengthenViewProxy* strengthen = StrengthenViewProxy::Current();
        return strengthen && strengthen->ShowRedPoint();
    };
    roleScreens.advancedShowRedPoint = [] { return AdvancedViewMediator::ShowRedPoint(); };
    EntrysSeams& entries = EntrysSeams::Instance();
    // Asks the same question as the role screen's function above. A change to the rule belongs in
    // StrengthenViewProxy::ShowRedPoint, so that both places keep agreeing.
    entries.strengthenShowRedPoint = [] {
        const StrengthenViewProxy* strengthen = StrengthenViewProxy::Current();
        return strengthen && strengthen->ShowRedPoint();
    };
    // Shares its test with the role screen's advancement red point, so the two light up under the
    // same condition.
    entries.advancedNextStageReady = [] { return AdvancedViewMediator::ShowRedPoint(); };
    catalog.AddMediator<StrengthenViewMediator>();
    catalog.AddMediator<AdvancedViewMediator>();
    catalog.AddMediator<MakeViewMediator>();
    catalog.AddMediator<EquipMakeViewMediator>();
    catalog.AddMediator<WashEquipViewMediator>();
    catalog.AddMediator<RefineMediator>();
    catalog.AddMediator<GemMediator>();
    catalog.AddMediator<GemQuickUpLevelMediator>();
    catalog.AddMediator<GemSynthesisMediator>();
    catalog.AddMediator<OrdinarySynthesisMediator>();
    catalog.AddMediator<QuickSynthesisMediator>();
    catalog.AddMediator<ChooseGemMediator>();
    catalog.AddCommand<GemCommand>();
    catalog.AddCommand<AdvancedViewCommond>();
    // This command sends the strengthening request for one slot. The resulting level comes back
    // through the StrengthenViewMessage decoder added above, not through the command.
    catalog.AddCommand<StrengthenViewCommand>();
    catalog.AddCommand<MakeViewCommond>();
    catalog.AddCommand<WashEquipViewCommand>();
    catalog.AddCommand<RefineCommond>();
}
