/*
 * Runs the fashion screens against a loopback realm with real tables and UI fixtures, and gives
 * tests short ways to arrange state, press things and see the results. SetUp writes the tables to
 * a temporary folder, rebuilds the UI singletons and registers the proxies through a notification
 * capture. Tests then fill the bag, balances and marriage record, build looks in memory with Row
 * and Look, and press objects with Tap. Effects come back by three ways: Sent for requests, Tips
 * for messages to the player, and Heard, Last and Novices for notifications. TearDown undoes all
 * this so that the next test starts from empty singletons.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/DressPo.h"
#include "core/wire/ByteArray.h"
#include "features/fashion/model/DressViewProxy.h"
#include "features/items/model/ItemProxy.h"
#include "features/marriage/MarryProxy.h"
#include "host/bundle/BundleRegistry.h"
#include "host/mvc/FacadeLookup.h"
#include "host/widgets/Resources.h"
#include "realm/net/Frames.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "support/TestFolder.h"
#include "tests/core/data/NormalTables.h"
#include "tests/world/HeroFixture.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "ui/tips/PopTips.h"

// The hero on the test map against a loopback realm, the screens of the fixtures' UI folder, and
// the fashion tables: the look item 105601 (霓裳券), the basic look 3009 (parameter 128), the
// looks 3002 (白马) and 3003 (流云) that others name, four treasure-point levels (1 to 4, the last
// the top) with three bonuses, and the models the fashion screens ask.
class FashionScreensFixture : public HeroFixture {
protected:
    using Bytes = std::vector<std::uint8_t>;
    using N = NotificationConstant;
    static constexpr std::int32_t kTicket = 105601;
    static constexpr std::int32_t kCopper = 100002;

    void SetUp() override {
        HeroFixture::SetUp();
        // mkdtemp replaces the six X characters in place, so the path needs a writable string and
        // is stored after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "fashion_test_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        host::BundleRegistry::SetFolder(folder_);
        std::string error;
        ASSERT_TRUE(WriteNormalTableRows(
            {{"SystemParam", R"(<R id="128" param="3009|3010"/>)"},
             {"NewItem", R"(<R id="105601" name="霓裳券" icon="ticket" quality="3" max="999"/>)"},
             {"Dress", R"(<R id="3002" name="白马" type="2" groupid="20" resourceId="201"/>)"
                       R"(<R id="3003" name="流云" type="1" groupid="2" resourceId="102"/>)"},
             {"Attribute", R"(<R id="1" name="攻击"/><R id="2" name="防御"/><R id="3" name="暴击率"/>)"},
             {"TreasurePoint",
              R"(<R id="1" nextLevelNeed="100" cost="105601|3,100002|500" property="1|10,2|20,3|250"/>)"
              R"(<R id="2" nextLevelNeed="200" cost="100002|800" property="1|20,2|40,3|500"/>)"
              R"(<R id="3" nextLevelNeed="300" cost="105601|1" property="1|30,2|60,3|750"/>)"
              R"(<R id="4" nextLevelNeed="0" cost="" property="1|40,2|80,3|1000"/>)"}},
            error))
            << error;
        // The singletons are reset before they are set up, so nothing from an earlier test stays
        // in them, and the resource root is in place before UIRoot is built.
        host::Resources::ResetForTests();
        host::Resources::Instance().SetRoot(std::string(CLIENT_FIXTURE_DIR) + "/ui");
        UIManager::ResetForTests();
        UIRoot::Build();
        PopTips::ResetForTests();
        capture = std::make_unique<NotificationCapture>(
            std::vector<std::string>(std::begin(kHeard), std::end(kHeard)));
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<ItemProxy>());
        capture->RegisterProxy(std::make_unique<ResourcePointProxy>());
        capture->RegisterProxy(std::make_unique<MarryProxy>());
        capture->RegisterProxy(std::make_unique<DressViewProxy>());
        // The local role gets the id of the hero on the map, so the role model and the scene mean
        // the same character.
        RoleInfoProxy::Current()->roleBaseInfo().roleid = kHeroRole;
    }
    void TearDown() override {
        capture.reset();
        PopTips::ResetForTests();
        UIManager::ResetForTests();
        host::Resources::ResetForTests();
        // The loaded tables are dropped as well, or the next test could read this one's rows. The
        // folder goes last, after the registry has let go of it.
        StaticDataManager::ResetForTests();
        host::BundleRegistry::Clear();
        HeroFixture::TearDown();
        test::RemoveTree(folder_);
    }

    static DressViewProxy& Model() { return *host::Registered<DressViewProxy>(); }

    // Puts one shared record into both bag lists, so a later change to its count shows in both.
    // The index counts from 1: the third item put in gets 3.
    void Put(std::int32_t itemId, std::int32_t num) {
        ItemProxy* items = ItemProxy::Current();
        auto item = std::make_shared<ItemVO>();
        item->itemId = itemId;
        item->num = num;
        item->index = static_cast<std::int32_t>(items->parcel_itemList.size()) + 1;
        items->parcel_itemList.push_back(item);
        items->m_itemList.push_back(std::move(item));
    }
    static void Copper(std::int32_t amount) {
        ResourcePointProxy::Current()->SetNumById(kCopper, amount, amount);
    }
    // Hands the record to the proxy's receiving method instead of setting fields on the proxy. The
    // partner's id is a fixed 7.
    void Married(bool married, std::int32_t step) {
        PersonalMarryVO record;
        record.IsMarried = married;
        record.LoverRoleId = 7;
        record.Step = step;
        MarryProxy::Current()->ReceivePersonalMarry(record);
    }

    bool Logged(const std::string& part) const {
        return std::any_of(logged.begin(), logged.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const PoptipData& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }
    // Counts over the whole test so far; nothing is cleared by reading.
    std::size_t Heard(const std::string& name) const {
        return static_cast<std::size_t>(
            std::count_if(capture->Heard().begin(), capture->Heard().end(),
                          [&](const host::Notification& n) { return n.Name() == name; }));
    }
    // Null when the name was not heard. The pointer leads into the capture's own list, so use it
    // before more notifications come in.
    const host::Notification* Last(const std::string& name) const {
        const host::Notification* found = nullptr;
        for (const host::Notification& n : capture->Heard())
            if (n.Name() == name) found = &n;
        return found;
    }
    std::vector<std::int32_t> Novices() const {
        std::vector<std::int32_t> triggers;
        // The pointer form of any_cast gives null for a body of another type, so such a
        // notification is skipped instead of throwing.
        for (const host::Notification& n : capture->Heard())
            if (n.Name() == N::START_DO_NOVICE)
                if (const auto* t = std::any_cast<std::int32_t>(&n.Body())) triggers.push_back(*t);
        return triggers;
    }
    // The fashion requests the realm heard since the last call, framed as on the wire.
    std::vector<Bytes> Sent() {
        // Requests with ids outside 10010 to 10015 are left out, so other traffic does not disturb
        // the comparison. Frame puts the four length bytes in front: a bare two-byte request
        // begins with 00 00 00 02.
        std::vector<Bytes> framed;
        for (const realm::Bytes& payload :
             loopback.UntilMarker([](std::int32_t id) { return id >= 10010 && id <= 10015; }))
            framed.push_back(realm::Frame(payload));
        return framed;
    }
    // A tap as the pointer listener takes it.
    static void Tap(host::GameObject& object) {
        PointerClickListener& listener = PointerClickListener::Get(object);
        // An object without a handler fails here, before an empty function would be called.
        ASSERT_TRUE(listener.onClick);
        // Calls the handler directly; this helper itself does not look at whether the button is
        // visible or interactable.
        listener.onClick(&object);
    }
    static bool Shown(const host::GameObject* object) { return object && object->ActiveSelf(); }
    // For widgets, through their game object. A GameObject pointer fits both overloads equally
    // well, and the plain one is then preferred. A null pointer counts as not shown in both.
    template <class W>
    static bool Shown(const W* widget) {
        return widget && widget->GetGameObject().ActiveSelf();
    }

    // A look of the row with that lock state and worn flag.
    static DressVOPtr Look(const DressPo& row, std::int32_t lock, std::int32_t worn = 0) {
        auto vo = std::make_shared<DressVO>();
        vo->dressId = row.id;
        vo->dressLockState = lock;
        vo->dressState = worn;
        // The look keeps its own copy of the row, so changing the row afterwards does not reach
        // it.
        vo->po = row;
        return vo;
    }
    // Builds the row in memory and does not add it to the Dress table; the name is made from the
    // id, such as 装3001.
    static DressPo Row(std::int32_t id, std::int32_t type, std::string u1, std::string u2, std::string u3,
                       std::int32_t resourceId = 0) {
        DressPo row;
        row.id = id;
        row.name = "装" + std::to_string(id);
        row.type = type;
        row.resourceId = resourceId;
        row.unlockCondition1 = std::move(u1);
        row.unlockCondition2 = std::move(u2);
        row.unlockCondition3 = std::move(u3);
        return row;
    }

    // The names the capture listens for. A notification missing here would look to Heard, Last and
    // Novices as if it had never been sent.
    static constexpr const char* kHeard[] = {
        "START_DO_NOVICE",   "DRESS_BUY_VIEW_OPEN",  "OPEN_PE_SILVER",
        "SHOW_GET_WAY_VIEW", "DRESS_SHOW_RED_POINT", "TREASURE_POINT_LEVEL_UP",
    };

    std::unique_ptr<NotificationCapture> capture;
    std::filesystem::path folder_;
};
