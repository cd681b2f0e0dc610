/*
 * Gives wedding tests a ready client: SetUp writes small item and parameter tables into a
 * temporary folder, builds the UI root and registers the role and item proxies on a capturing
 * facade. A test then seeds the bag, feeds encoded bytes straight to a decoder or drives the
 * screens. It reads the outcome back from the recorded notifications, the waiting tips, the log
 * lines and the requests that reached the loopback realm. TearDown drops this global state again,
 * so that the next test starts from its own.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/wire/ByteArray.h"
#include "features/items/model/ItemProxy.h"
#include "features/marriage/ceremony/MarryingProxy.h"
#include "features/marriage/invitation/MarryInvitationProxy.h"
#include "host/bundle/BundleRegistry.h"
#include "host/widgets/Resources.h"
#include "role/RoleInfoProxy.h"
#include "support/TestFolder.h"
#include "tests/core/data/NormalTables.h"
#include "tests/world/HeroFixture.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "ui/tips/PopTips.h"

// The hero on the test map against a loopback realm, the screens of the fixtures' UI folder, and
// the marriage tables: system parameter 190 with candy 401 and fireworks 402, the congratulation
// gift 403 (parameter 227).
class CeremonyFixture : public HeroFixture {
protected:
    using Bytes = std::vector<std::uint8_t>;
    // These ids repeat literals in the table rows written by SetUp: 401 and 402 are the last two
    // fields of parameter 190, 403 is all of parameter 227. Change both places together.
    static constexpr std::int32_t kCandy = 401;
    static constexpr std::int32_t kFireworks = 402;
    static constexpr std::int32_t kGift = 403;

    void SetUp() override {
        HeroFixture::SetUp();
        // mkdtemp overwrites the six X's in this buffer, so the string must be writable, and
        // afterwards it holds the real path. Each test gets a folder of its own.
        std::string pattern = (std::filesystem::temp_directory_path() / "ceremony_test_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        host::BundleRegistry::SetFolder(folder_);
        std::string error;
        ASSERT_TRUE(WriteNormalTableRows(
            {{"SystemParam",
              R"(<R id="190" param="40|500|520000|100000|999|201004|60|20|30|100|500|301|10|1980|30|60|90|1800|600|401|402"/>)"
              R"(<R id="227" param="403"/>)"},
             {"NewItem", R"(<R id="401" name="喜糖" quality="2"/><R id="402" name="烟花" quality="3"/>)"
                         R"(<R id="403" name="贺礼" quality="4"/>)"}},
            error))
            << error;
        host::Resources::ResetForTests();
        host::Resources::Instance().SetRoot(std::string(CLIENT_FIXTURE_DIR) + "/ui");
        UIManager::ResetForTests();
        UIRoot::Build();
        PopTips::ResetForTests();
        capture = std::make_unique<NotificationCapture>(
            std::vector<std::string>(std::begin(kHeard), std::end(kHeard)));
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<ItemProxy>());
        // Needs the RoleInfoProxy registered above, since Current() is dereferenced here.
        RoleInfoProxy::Current()->roleBaseInfo().roleid = kHeroRole;
    }
    // GoogleTest runs this even when an ASSERT ended SetUp early; capture may then still be null,
    // which reset() accepts. The folder goes last, after everything that was pointed at it.
    void TearDown() override {
        capture.reset();
        PopTips::ResetForTests();
        UIManager::ResetForTests();
        host::Resources::ResetForTests();
        StaticDataManager::ResetForTests();
        host::BundleRegistry::Clear();
        HeroFixture::TearDown();
        test::RemoveTree(folder_);
    }

    // Joins in argument order, and an empty part adds nothing: {1, 2}, {} and {3} give 1, 2, 3.
    static Bytes Cat(std::initializer_list<Bytes> parts) {
        Bytes all;
        for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    }
    // The decoder runs before this returns, with no network involved, so a test can check its
    // effects on the next line.
    template <class Decoder>
    static void Feed(Decoder decoder, const Bytes& bytes) {
        ByteArray msg = ByteArray::Create(bytes);
        decoder(msg);
    }
    // Both lists share one record, so a change to it shows in either. The index is the bag list's
    // size plus one: 1 for the first item, 2 for the second. Putting the same itemId twice makes
    // two stacks, not a merged one.
    void Put(std::int32_t itemId, std::int32_t num) {
        ItemProxy* items = ItemProxy::Current();
        auto item = std::make_shared<ItemVO>();
        item->itemId = itemId;
        item->num = num;
        item->index = static_cast<std::int32_t>(items->parcel_itemList.size()) + 1;
        items->parcel_itemList.push_back(item);
        items->m_itemList.push_back(std::move(item));
    }
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const PoptipData& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }
    std::size_t Heard(const std::string& name) const {
        return static_cast<std::size_t>(
            std::count_if(capture->Heard().begin(), capture->Heard().end(),
                          [&](const host::Notification& n) { return n.Name() == name; }));
    }
    std::vector<std::string> HeardNames() const {
        std::vector<std::string> names;
        for (const host::Notification& n : capture->Heard()) names.push_back(n.Name());
        return names;
    }
    // Counts lines, not occurrences: a line holding the text twice adds one.
    std::size_t Logged(const std::string& part) const {
        return static_cast<std::size_t>(
            std::count_if(logged.begin(), logged.end(),
                          [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }
    // What the realm heard of the wedding's requests since the last call.
    std::vector<realm::Bytes> Sent() {
        // Both ends of the range count, so 23218 passes and 23219 does not.
        return loopback.UntilMarker(
            [](std::int32_t id) { return id == 7004 || id == 20000 || (id >= 23100 && id <= 23218); });
    }

    // SetUp builds the capture from this list; a notification that a new test wants to check
    // belongs here too.
    static constexpr const char* kHeard[] = {
        "MARRY_START",
        "MARRY_WEDDING_REFRESH_TIME",
        "MARRY_WEDDING_CREATE_HONGBAO",
        "MARRY_WEDDING_REFRESH_CANDY",
        "MARRY_WEDDING_VIEW_CLOSE",
        "MARRY_INVITATION_VIEW_SHOW",
        "MARRY_INVITATION_VIEW_CLOSE",
        "SHOW_GET_WAY_VIEW",
        "PLAY_ANIMATION",
        "OPEN_TAKE_PHOTOPANEL",
        "BULLET_WORDS_VIEW_SHOW",
        "ROLE_OPERATION_VIEW_SHOW",
    };

    std::unique_ptr<NotificationCapture> capture;
    std::filesystem::path folder_;
};
