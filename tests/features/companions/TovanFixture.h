/*
 * Sets up the companion model for tests without a server or a window: it writes small companion,
 * training, break and skill tables, registers the proxies in a capturing facade and gives the
 * local role its level. Derived tests place companions in the model's list or items in the bag,
 * then draw a cell or feed message bytes built with the helpers here. They read the result from
 * the model and from the notifications caught. The tables are written before the proxies are
 * registered, and the capture goes before the base fixture is torn down.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/net/NotificationCapture.h"
#include "core/wire/ByteArray.h"
#include "features/companions/model/TovanProxy.h"
#include "features/items/model/ItemProxy.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleTestSupport.h"

// The companion tables of these tests and a facade with the companion model and the local role
// (level 40). Templates: 1001 quality 3, 1002 quality 4 (minimum aptitudes 800, 700, 600, 500,
// 400, 300), 1003 quality 2. Training: rebirth 0 caps at level 60, rebirth 1 at 90.
class TovanTest : public RoleTestBase {
public:
    using Bytes = std::vector<std::uint8_t>;

    static Bytes Cat(std::initializer_list<Bytes> parts) {
        Bytes all;
        for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    }
    // An int64 of a small value, little-endian.
    static Bytes Long(std::uint16_t value) {
        // The parameter is 16 bits wide, so two bytes carry it and six zeros follow: 5001 is
        // 0x1389 and becomes 89 13 and six zeros. Ids above 65535 do not fit.
        return {
            static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8), 0, 0, 0, 0, 0, 0};
    }

protected:
    void SetUp() override {
        RoleTestBase::SetUp();
        WriteTables({{"Hero", Records(kHeroes)},
                     {"HeroTrain", Records(kTraining)},
                     {"HeroBreak", Records(kBreaks)},
                     {"HeroSkill", Records(kSkills)},
                     {"NewLvConfig", Records(R"(<R id="40" usePet="3"/>)")},
                     {"SystemParam", Records(R"(<R id="27" param="106001|106002|106003"/>)"
                                             R"(<R id="238" param="1|30|60"/>)")}});
        // kHeard lists the names to catch; HeardNames() reports on these, so a test that expects
        // silence depends on the list holding the names that matter to it.
        capture = std::make_unique<NotificationCapture>(
            std::vector<std::string>(std::begin(kHeard), std::end(kHeard)));
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<TovanProxy>());
        capture->RegisterProxy(std::make_unique<ItemProxy>());
        capture->RegisterProxy(std::make_unique<ResourcePointProxy>());
        // Matches the id of the one NewLvConfig row, so another level would find no row there.
        RoleInfoProxy::Current()->roleBaseInfo().level = 40;
    }
    void TearDown() override {
        capture.reset();
        RoleTestBase::TearDown();
    }

    TovanProxy& model() { return *TovanProxy::Current(); }

    // A companion put straight into the list.
    TovanProxy::Tovan Add(std::int64_t id, std::int32_t templateId, std::int32_t order = -1,
                          std::int32_t isFight = 0) {
        // The list and the caller share the record, so a test keeps the pointer and watches a
        // decoder change it. Order -1 means no position in the line-up, and level 1 is the start
        // unless the test sets another. An id already in the list is not noticed.
        auto vo = std::make_shared<TovanVO>();
        vo->id = id;
        vo->templateId = templateId;
        vo->order = order;
        vo->isFight = isFight;
        vo->lv = 1;
        model().tovanVOList.push_back(vo);
        return vo;
    }

    // Items in the bag.
    void Put(std::int32_t itemId, std::int32_t num) {
        ItemProxy* items = ItemProxy::Current();
        auto item = std::make_shared<ItemVO>();
        item->itemId = itemId;
        item->num = num;
        // Counts from 1 by the size before the push. No notification is raised, so a cell is drawn
        // after the item is put.
        item->index = static_cast<std::int32_t>(items->parcel_itemList.size()) + 1;
        items->parcel_itemList.push_back(std::move(item));
    }

    std::vector<std::string> HeardNames() const {
        std::vector<std::string> names;
        for (const auto& n : capture->Heard()) names.push_back(n.Name());
        return names;
    }

    static ByteArray Message(const Bytes& bytes) { return ByteArray::Create(bytes); }
    static constexpr const char* kHeard[] = {
        "UPDATE_TOVAN_DATA",
        "UPDATE_TOVAN_REDPOINT",
        "UPDATE_TOVAN_ADDPOINT_SUCCESSED",
        "UPDATE_TOVAN_IS_FIGHT_INFO",
        "UPDATE_TOVAN_HEROLINEUP_SUCCESSED",
        "UPDATE_TOVAN_HEROSETISFIGHT_SUCCESSED",
        "UPDATE_TOVAN_DEAD_INFO",
        "UPDATE_TOVAN_DEAD_MAIN_INFO",
        "UPDATE_TOVAN_DEADLIST_INFO",
        "UPDATE_TOVAN_HEROLOCK_SUCCESSED",
        "UPDATE_TOVAN_ATTRIBUTE",
        "UPDATE_TOVAN_HEROCHANGENAME_SUCCESSED",
    };
    // The three differ in quality, name and piece but share the aptitude minimums, so a different
    // result between them comes from those.
    static constexpr const char* kHeroes =
        R"(<R id="1001" name="甲" quality="3" Piece="2001" attackAptitudeMin="800" defendAptitudeMin="700" fireAptitudeMin="600" lifeAptitudeMin="500" preciseAptitudeMin="400" tenacityAptitudeMin="300"/>)"
        R"(<R id="1002" name="乙" quality="4" Piece="2002" attackAptitudeMin="800" defendAptitudeMin="700" fireAptitudeMin="600" lifeAptitudeMin="500" preciseAptitudeMin="400" tenacityAptitudeMin="300"/>)"
        R"(<R id="1003" name="丙" quality="2" Piece="2003" attackAptitudeMin="800" defendAptitudeMin="700" fireAptitudeMin="600" lifeAptitudeMin="500" preciseAptitudeMin="400" tenacityAptitudeMin="300"/>)";
    static constexpr const char* kTraining =
        R"(<R id="1" Reincarnation="0" Quality="3" Break="2" Mlv="60" Common="2100"/>)"
        R"(<R id="2" Reincarnation="1" Quality="3" Break="2" Mlv="90" Common="2100"/>)"
        R"(<R id="3" Reincarnation="0" Quality="4" Break="3" Mlv="60" Common="2100"/>)";
    static constexpr const char* kBreaks =
        R"(<R id="1" Break="0" Cost1="5" Up="1000" Cost2="106001|2,100002|100"/>)"
        R"(<R id="2" Break="1" Cost1="8" Up="1000" Cost2="106001|2,100002|100"/>)";
    // Skill 11 has a skillId, 14 has 0, and 12 and 13 leave the attribute out; 12 and 13 also
    // share tag 7 at different qualities.
    static constexpr const char* kSkills =
        R"(<R id="11" name="横扫" type="3" quality="2" skillId="9011" tag="1"/>)"
        R"(<R id="12" name="铁壁" type="1" quality="3" tag="7"/>)"
        R"(<R id="13" name="金身" type="1" quality="4" tag="7"/>)"
        R"(<R id="14" name="回春" type="3" quality="2" skillId="0" tag="2"/>)";

    std::unique_ptr<NotificationCapture> capture;
};
