/*
 * Exercises the photo proxy from stored settings through template slots and character visibility
 * to a saved screen capture. Tests seed Prefs or the scene, let Proxy() register the proxy on
 * first use, then check what lands in Prefs, in the slots, on the characters or among the recorded
 * notifications. The role id set in SetUp is the prefix of the slot keys, so it has to be in place
 * before templates are requested. PhotoVisibilityTest builds on the same fixture and adds a scene
 * with players, NPCs, a monster and a collection character.
 */
#include "features/circle/photo/TakePhotoProxy.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/net/NotificationCapture.h"
#include "core/records/NewMonsterPo.h"
#include "features/circle/CircleFixture.h"
#include "features/circle/photo/PhotoSeams.h"
#include "features/circle/photo/PlayerDataIO.h"
#include "features/circle/photo/TakePhotoVisiblePlayerEnum.h"
#include "features/circle/photo/template/PtPhotoDecorateTemplateList.h"
#include "host/android/AndroidBridge.h"
#include "host/capture/Capture.h"
#include "host/capture/Pictures.h"
#include "host/prefs/Prefs.h"
#include "host/scene/Screen.h"
#include "role/RoleInfoProxy.h"
#include "support/TestFolder.h"
#include "ui/preview/RenderTextureKit.h"
#include "world/TableScene.h"
#include "world/characters/CharacterMgr.h"
#include "world/characters/NPC.h"
#include "world/characters/Player.h"
#include "world/characters/RoleType.h"

namespace {

using N = NotificationConstant;
using V = TakePhotoVisiblePlayerEnum;

// The result depends on nothing but the name and the entry count, so tests call this again with
// the same arguments to get the expected bytes of a stored key. Entry ids run upward from 34001,
// so 30 entries end at 34030.
std::vector<std::uint8_t> TemplateBytes(const std::string& name, int entries = 1) {
    PtPhotoDecorateTemplateList list;
    list.SetTemplateName(name);
    list.SetTemplatePic("pic_" + name);
    list.SetIsStatic(true);
    list.SetFilterType(31003);
    for (int i = 0; i < entries; ++i) {
        PtPhotoDecorateTemplate entry;
        entry.SetID(34001 + i);
        list.mutable_list().push_back(entry);
    }
    return PtPhotoDecorateTemplateList::Write(list);
}

class TakePhotoProxyTest : public circle_test::CircleTest {
protected:
    // Stored settings and bridge calls are cleared before anything is registered, so no value from
    // an earlier test is read as this test's own.
    void SetUp() override {
        CircleTest::SetUp();
        host::Prefs::ResetForTests();
        host::AndroidBridge::ResetForTests();
        facade = std::make_unique<NotificationCapture>(std::vector<std::string>{
            N::Refresh_Photo_Template, N::DELETE_PHOTO_TEMPLATE_OK, N::SHARE_TO_CIRCLE});
        facade->RegisterProxy(std::make_unique<RoleInfoProxy>());
        // Slot keys are built from this id: slot 1 is stored under 7001photo1, slot 6 under
        // 7001photo6.
        RoleInfoProxy::Current()->roleBaseInfo().roleid = 7001;
    }
    // GoogleTest runs TearDown before it destroys the fixture's members, so CharacterMgr is reset
    // while the scene that PhotoVisibilityTest lends it still exists.
    void TearDown() override {
        facade.reset();
        CharacterMgr::ResetForTests();
        host::Prefs::ResetForTests();
        host::AndroidBridge::ResetForTests();
        host::Pictures::SetFolder({});
        CircleTest::TearDown();
    }
    // Registers the proxy on the first call and returns the same one afterwards. A test can
    // therefore write Prefs first and have the proxy start on top of them.
    TakePhotoProxy& Proxy() {
        if (!TakePhotoProxy::Current()) facade->RegisterProxy(std::make_unique<TakePhotoProxy>());
        return *TakePhotoProxy::Current();
    }
    // Gives one name per slot in slot order, with "-" for an empty slot, so a single comparison
    // checks both content and position.
    std::vector<std::string> SlotNames() {
        std::vector<std::string> names;
        for (const auto& slot : Proxy().Templates())
            names.push_back(slot->HoldsTemplate() ? slot->GetItemName() : "-");
        return names;
    }
    std::unique_ptr<NotificationCapture> facade;
};

TEST_F(TakePhotoProxyTest, SettingsReadTheirDefaultsOnAFreshDeviceAndKeepWhatWasStored) {
    // A stored -1 differs from a missing key: the missing key falls back to the default, which for
    // this setting is on, while -1 means off.
    host::Prefs::SetInt("Setting_FQ", -1);
    host::Prefs::SetInt("Setting_NPC", 2);
    TakePhotoProxy& proxy = Proxy();
    EXPECT_FALSE(proxy.Setting_FQ()) << "a stored -1 is never replaced by the default";
    EXPECT_EQ(host::Prefs::GetInt("Setting_FQ"), -1);
    EXPECT_FALSE(proxy.Setting_NPC()) << "only 1 reads on";
    EXPECT_EQ(host::Prefs::GetInt("Setting_NPC"), 2);
    // None of these keys was written, so the values are the defaults: these five are on, and the
    // two checked after the loop are off.
    for (bool on : {proxy.Setting_JY(), proxy.Setting_BZ(), proxy.Setting_HY(), proxy.Setting_INFO(),
                    proxy.Setting_VIEW()})
        EXPECT_TRUE(on);
    EXPECT_FALSE(proxy.Setting_LR());
    EXPECT_FALSE(proxy.Setting_DCODE());
    proxy.Setting_DCODE(true);
    proxy.Setting_VIEW(false);
    // The setters store on as 1 and off as -1, not 0.
    EXPECT_EQ(host::Prefs::GetInt("Setting_DCODE"), 1);
    EXPECT_EQ(host::Prefs::GetInt("Setting_VIEW"), -1);
    proxy.Reset();
    EXPECT_TRUE(proxy.Setting_DCODE() && !proxy.Setting_VIEW()) << "settings outlive logins";
}

TEST_F(TakePhotoProxyTest, StoredBytesGoAsBase64AndDamagedTextReadsAsNone) {
    const std::vector<std::uint8_t> bytes{0x00, 0x01, 0xFE, 0xFF};
    PlayerDataIO::SetByteArray("k", bytes);
    // The first three bytes 00 01 FE split into the six-bit values 0, 0, 7, 62, giving "AAH+". The
    // lone FF gives 63 and 48, giving "/w", and two "=" fill the group of four.
    EXPECT_EQ(host::Prefs::GetString("k"), "AAH+/w==");
    EXPECT_EQ(PlayerDataIO::GetByteArray("k"), bytes);
    // The damaged forms include lengths that are no multiple of four (3 and 9 characters), a
    // character outside the alphabet, padding in the middle and padding with no data. Each has to
    // be refused whole, with no partly decoded bytes returned.
    for (const char* text : {"", "AAH", "A*H+/w==", "AA=H+/w=", "====", "AAH+/w==="}) {
        host::Prefs::SetString("k", text);
        EXPECT_FALSE(PlayerDataIO::GetByteArray("k")) << text;
    }
    PlayerDataIO::Delete("k");
    EXPECT_FALSE(host::Prefs::HasKey("k"));
    EXPECT_FALSE(PlayerDataIO::GetByteArray("absent"));
}

TEST_F(TakePhotoProxyTest, SixSlotsOfThirtyEntriesRoundTripUnderTheRoleKeys) {
    for (int slot = 1; slot <= 6; ++slot)
        PlayerDataIO::SetByteArray("7001photo" + std::to_string(slot),
                                   TemplateBytes("t" + std::to_string(slot), 30));
    TakePhotoProxy& proxy = Proxy();
    proxy.RequestGetTemplate();
    EXPECT_EQ(facade->Heard().size(), 6u) << "one refresh per loaded slot";
    EXPECT_EQ(SlotNames(), (std::vector<std::string>{"t1", "t2", "t3", "t4", "t5", "t6"}));
    for (const auto& slot : proxy.Templates()) {
        ASSERT_TRUE(slot->Template());
        EXPECT_EQ(slot->Template()->list().size(), 30u);
        EXPECT_EQ(slot->Template()->FilterType(), 31003);
    }
    // With six slots filled there is no free one, and the answer is a null pointer that callers
    // have to check.
    EXPECT_EQ(proxy.GetEmptyTemplateData(), nullptr);
}

TEST_F(TakePhotoProxyTest, ADamagedSlotStaysEmptyAndTheOthersLoad) {
    // Slots 1 and 2 fail at different stages. The first text is not base64 at all; the second
    // decodes to the bytes 1, 2, 3, which are no readable template list.
    host::Prefs::SetString("7001photo1", "not base64!");
    host::Prefs::SetString("7001photo2", PlayerDataIO::ToBase64(std::vector<std::uint8_t>{1, 2, 3}));
    PlayerDataIO::SetByteArray("7001photo3", TemplateBytes("good"));
    Proxy().RequestGetTemplate();
    EXPECT_EQ(SlotNames(), (std::vector<std::string>{"-", "-", "good", "-", "-", "-"}));
    // A slot that fails to load sends no refresh, so the one notification belongs to slot 3.
    EXPECT_EQ(facade->Heard().size(), 1u);
    // The free slot offered is the lowest one, here 1, even though a later slot is filled. Index
    // counts from 1, while the vector from Templates() counts from 0.
    EXPECT_EQ(Proxy().GetEmptyTemplateData()->Index, 1);
}

TEST_F(TakePhotoProxyTest, DeletingASlotMovesTheLaterOnesDownAndRewritesTheirKeys) {
    for (int slot = 1; slot <= 4; ++slot)
        PlayerDataIO::SetByteArray("7001photo" + std::to_string(slot),
                                   TemplateBytes("t" + std::to_string(slot)));
    TakePhotoProxy& proxy = Proxy();
    proxy.RequestGetTemplate();
    // Loading sent its own refreshes; dropping them lets the counts below cover the deletions
    // alone.
    facade->ClearHeard();
    proxy.DeleteTemplate(2);
    EXPECT_EQ(SlotNames(), (std::vector<std::string>{"t1", "t3", "t4", "-", "-", "-"}));
    // The move has to reach storage as well as memory, otherwise the next load would bring the old
    // order back.
    EXPECT_EQ(PlayerDataIO::GetByteArray("7001photo2"), TemplateBytes("t3"));
    EXPECT_EQ(PlayerDataIO::GetByteArray("7001photo3"), TemplateBytes("t4"));
    // Key 4 must go because its template now lives under key 3; left behind, it would load as a
    // second t4. Keys 5 and 6 were never written.
    for (const char* key : {"7001photo4", "7001photo5", "7001photo6"})
        EXPECT_FALSE(host::Prefs::HasKey(key)) << key;
    ASSERT_EQ(facade->Heard().size(), 1u);
    EXPECT_EQ(facade->Heard()[0].Name(), N::DELETE_PHOTO_TEMPLATE_OK);
    // The body carries the number of the deleted slot, not of the slot that became empty at the
    // end.
    EXPECT_EQ(*facade->Heard()[0].BodyAs<std::int32_t>(), 2);

    // Slot 6 is in range but empty: the names stay as they are, yet the deletion is still
    // announced. That is the second notification counted below, while 0 and 7 add none.
    proxy.DeleteTemplate(6);
    EXPECT_EQ(SlotNames(), (std::vector<std::string>{"t1", "t3", "t4", "-", "-", "-"}));
    proxy.DeleteTemplate(0);
    proxy.DeleteTemplate(7);
    EXPECT_EQ(facade->Heard().size(), 2u) << "a slot out of 1 to 6 deletes nothing";

    // Three templates remain, so slot 4 is the first free one. The save writes the given bytes
    // unchanged under its key.
    proxy.RequestSaveTemplate(4, TemplateBytes("new"));
    EXPECT_EQ(Tips(), std::vector<std::string>{"保存模板成功"});
    EXPECT_EQ(PlayerDataIO::GetByteArray("7001photo4"), TemplateBytes("new"));

    // Slots 1 to 4 are filled at this point, so edit mode reaches the first slot and passes over
    // the sixth.
    proxy.EnableEditTemplateClose(true);
    EXPECT_TRUE(proxy.Templates()[0]->GetCloseEnable());
    EXPECT_FALSE(proxy.Templates()[5]->GetCloseEnable()) << "an empty slot shows no delete button";
    // Resetting twice shows that the six slots are rebuilt or cleared, not appended to: a second
    // reset must not leave twelve.
    proxy.Reset();
    proxy.Reset();
    EXPECT_EQ(proxy.Templates().size(), 6u);
    EXPECT_EQ(SlotNames(), (std::vector<std::string>(6, "-")));
    EXPECT_FALSE(proxy.GetIsEditTemplateMode());
    for (int i = 0; i < 6; ++i) EXPECT_EQ(proxy.Templates()[i]->Index, i + 1);
}

// The scene's other characters by relation, against the nine settings.
class PhotoVisibilityTest : public TakePhotoProxyTest {
protected:
    void SetUp() override {
        TakePhotoProxyTest::SetUp();
        StaticDataManager::Instance().UseRowsForTests(NewMonsterPo::XmlParse(
            R"(<RECORDS><R id="500" showNpc="1"/><R id="501" showNpc="0"/></RECORDS>)"));
        // Ids are handed out from 2 upward because Add increments nextId before using it, so no
        // added character shares the hero's id 1.
        scene.hero = 1;
        CharacterMgr::getInstance().setScene(&scene);
        // Role ids stand for relations: 11 lover, 12 sworn, 13 guild member, 14 both guild member
        // and friend. 15 matches none of the four and is the stranger.
        seams.Set(PhotoSeams::Instance().checkIsLover, [](std::int64_t id) { return id == 11; });
        seams.Set(PhotoSeams::Instance().isSworn, [](std::int64_t id) { return id == 12; });
        seams.Set(PhotoSeams::Instance().isGangMember, [](std::int64_t id) { return id == 13 || id == 14; });
        seams.Set(PhotoSeams::Instance().checkIfFriend, [](std::int64_t id) { return id == 14; });
        lover = &AddPlayer(11);
        sworn = &AddPlayer(12);
        member = &AddPlayer(13);
        friendInGuild = &AddPlayer(14);
        stranger = &AddPlayer(15);
        npc = &Add<NPC>(RoleType::NPC, 500);
        hiddenNpc = &Add<NPC>(RoleType::NPC, 501);
        monster = &Add<Character>(RoleType::MONSTER, 0);
        // This is an NPC component with the COLLECTION type, which shows that the NPC switch goes
        // by the character type and not by the class.
        collection = &Add<NPC>(RoleType::COLLECTION, 0);
        // The NPCs carry their monster rows, as the scene gives them.
        npc->monsterPo.showNpc = 1;
        hiddenNpc->monsterPo.showNpc = 0;
        hiddenNpc->setVisibel(false);
    }
    // The value object is filled in before addCharacter, so the scene never receives a character
    // without its id and type.
    template <class T>
    T& Add(std::int32_t type, std::int32_t monsterTemplateId, std::int64_t roleId = 0) {
        auto& object = host::GameObject::Create("character");
        T& character = object.template AddComponent<T>();
        character.characterVo = std::make_shared<CharacterVo>();
        character.characterVo->id = ++nextId;
        character.characterVo->type = type;
        character.characterVo->roleId = roleId;
        character.characterVo->monsterTemplateId = monsterTemplateId;
        scene.addCharacter(character);
        return character;
    }
    // The weapon starts inactive on purpose: a player whose weapon is active is passed over when
    // visibility is given back.
    Player& AddPlayer(std::int64_t roleId) {
        Player& player = Add<Player>(RoleType::PLAYER, 0, roleId);
        host::GameObject& weapon = host::GameObject::Create("weapon", &player.GetGameObject());
        weapon.SetActive(false);
        player.goWeapon = &weapon;
        return player;
    }
    // Each setting as given, then the rule; the visibility of each character in fixture order.
    std::vector<bool> Shown(std::vector<bool> six) {
        TakePhotoProxy& proxy = Proxy();
        // Keys are written straight to Prefs because the setters reapply the rule on each write.
        // This way the rule runs once, with the six values in place.
        for (int i = 0; i < 6; ++i) host::Prefs::SetInt(kRelationKeys[i], six[i] ? 1 : -1);
        for (Character* c : All()) {
            // Everyone starts visible with weapons off, so the outcome of one case cannot carry
            // over into the next. The null check matters for the test that takes the weapons away.
            c->setVisibel(true);
            if (auto* p = dynamic_cast<Player*>(c); p && p->goWeapon) p->goWeapon->SetActive(false);
        }
        hiddenNpc->setVisibel(false);
        proxy.UpdateRoleVisibleSettingInfo();
        std::vector<bool> shown;
        for (Character* c : All()) shown.push_back(c->visibel);
        return shown;
    }
    // The order is that of the columns in the expected tables; changing it means changing those
    // rows too.
    std::vector<Character*> All() {
        return {lover, sworn, member, friendInGuild, stranger, npc, hiddenNpc, monster, collection};
    }
    // The order matches the six settings passed to Shown, which pairs them by index.
    static constexpr const char* kRelationKeys[6] = {"Setting_FQ", "Setting_JY", "Setting_BZ",
                                                     "Setting_HY", "Setting_LR", "Setting_NPC"};
    TableScene scene;
    std::int32_t nextId = 1;
    Player* lover = nullptr;
    Player* sworn = nullptr;
    Player* member = nullptr;
    Player* friendInGuild = nullptr;
    Player* stranger = nullptr;
    NPC* npc = nullptr;
    NPC* hiddenNpc = nullptr;
    Character* monster = nullptr;
    NPC* collection = nullptr;
};

TEST_F(PhotoVisibilityTest, EachRelationSwitchShowsItsCharacters) {
    // FQ JY BZ HY LR NPC -> lover sworn member friend+guild stranger npc npc(showNpc 0) monster collection
    struct Case {
        std::vector<bool> settings;
        std::vector<bool> shown;
    };
    // Relations add up: the friend in the guild shows when either BZ or HY is on. LR alone shows
    // all five players, the lover included, even with FQ off. The monster and the NPC with showNpc
    // 0 stay hidden in every row, and the collection character stays visible.
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 1}}, {{1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 1}},
        {{0, 1, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 0, 0, 1}}, {{0, 0, 1, 0, 0, 0}, {0, 0, 1, 1, 0, 0, 0, 0, 1}},
        {{0, 0, 0, 1, 0, 0}, {0, 0, 0, 1, 0, 0, 0, 0, 1}}, {{0, 0, 0, 0, 1, 0}, {1, 1, 1, 1, 1, 0, 0, 0, 1}},
        {{0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 1, 0, 0, 1}}, {{1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        const std::vector<bool> shown = Shown(c.settings);
        EXPECT_EQ(shown, c.shown) << ::testing::PrintToString(c.settings);
    }
    for (Player* p : {lover, sworn, member, friendInGuild, stranger})
        EXPECT_FALSE(p->goWeapon->ActiveSelf()) << "shown players hide their weapons";
}

TEST_F(PhotoVisibilityTest, GivingEveryoneBackLeavesTheHiddenNpcAndShowsMonsters) {
    Shown({0, 0, 0, 0, 0, 0});
    // Unlike the settings rule, this call also brings the monster back.
    Proxy().SetRoleVisible(V::ALL, true, true);
    EXPECT_TRUE(npc->visibel && monster->visibel && collection->visibel && stranger->visibel);
    EXPECT_FALSE(hiddenNpc->visibel) << "an NPC whose row has showNpc 0 is left alone";
    // A player whose weapon already shows keeps its state.
    stranger->setVisibel(false);
    // The same call showed the stranger a moment ago with the weapon inactive; with it active,
    // visibel stays false.
    stranger->goWeapon->SetActive(true);
    Proxy().SetRoleVisible(V::ALL, true, true);
    EXPECT_FALSE(stranger->visibel);
}

TEST_F(PhotoVisibilityTest, APlayerWithoutAWeaponIsHiddenAndGivenBackToo) {
    // The realm's players come without a weapon object: the mode's switch still reaches them, and
    // closing the mode shows them again.
    for (Player* p : {lover, stranger}) p->goWeapon = nullptr;
    const std::vector<bool> shown = Shown({0, 0, 0, 0, 0, 0});
    EXPECT_FALSE(shown[0] || shown[4]) << "hidden with every relation switch off";
    Proxy().SetRoleVisible(V::ALL, true, true);
    EXPECT_TRUE(lover->visibel && stranger->visibel);
}

TEST_F(PhotoVisibilityTest, WritingARelationSettingReappliesTheRule) {
    Shown({0, 0, 0, 0, 0, 0});
    // No explicit update follows: the setter stores the value and applies the rule itself, so the
    // NPC appears at once.
    Proxy().Setting_NPC(true);
    EXPECT_TRUE(npc->visibel);
    EXPECT_EQ(host::Prefs::GetInt("Setting_NPC"), 1);
    // INFO is no relation switch, and writing it must not disturb who is visible.
    Proxy().Setting_INFO(false);
    EXPECT_TRUE(npc->visibel);
}

TEST_F(TakePhotoProxyTest, APictureIsCapturedAtTheScreenSizeAndSavedWithAMediaScan) {
    host::Screen::SetResolution(64, 36);
    host::GameObject::Create("Kit").AddComponent<RenderTextureKit>();
    engine_.Step();
    PhotoTexture taken;
    Proxy().TakePic([&](const PhotoTexture& picture) { taken = picture; });
    // The picture arrives through the callback, possibly some frames later, so the loop steps up
    // to four frames and stops as soon as it is there.
    for (int i = 0; i < 4 && !taken; ++i) engine_.Step();
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->width, 64);
    EXPECT_EQ(taken->height, 36);

    const auto folder = test::OwnTempPath("photo_proxy_gallery");
    test::RemoveTree(folder);
    host::Pictures::SetFolder(folder);
    const auto path = Proxy().SavePhotoInLocalDisk(taken);
    ASSERT_FALSE(path.empty());
    const auto back = host::Capture::ReadPng(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 64);
    EXPECT_EQ(back->height, 36);
    const auto scans = host::AndroidBridge::CallsOf("scanFile");
    ASSERT_EQ(scans.size(), 1u);
    ASSERT_EQ(scans[0].arguments.size(), 1u);
    EXPECT_EQ(std::get<std::string>(scans[0].arguments[0]), path.string());
    EXPECT_EQ(Tips(), std::vector<std::string>{"保存成功"});

    // A folder that cannot be written: no tip, no scan.
    std::filesystem::permissions(folder,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Removing the write permission does not stop a privileged user such as root, so a probe file
    // finds out whether the folder is really closed. If it can still be written, the failure
    // checks are skipped.
    const bool writable = std::ofstream(folder / "probe").good();
    if (!writable) {
        EXPECT_TRUE(Proxy().SavePhotoInLocalDisk(taken).empty());
        // Both counts are still those of the first, successful save.
        EXPECT_EQ(Tips().size(), 1u);
        EXPECT_EQ(host::AndroidBridge::CallsOf("scanFile").size(), 1u);
    }
    // The owner needs write access again before the folder's content can be removed.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    test::RemoveTree(folder);
    host::Screen::ResetForTests();
}

}  // namespace
