// Every input field the client's screens declare, in one table: each holds no more characters than
// its request can carry, takes a text at its limit whole (one the message writer accepts) and cuts
// one a character longer. The table is held to the source: a field declared in a header and
// missing here fails the walk.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/wire/ByteArray.h"
#include "features/chat/bullet/BulletWordsView.h"
#include "features/chat/envelope/RedEnvelopeSendView.h"
#include "features/chat/envelope/RedEnvelopeTakeView.h"
#include "features/chat/horn/ChatHornView.h"
#include "features/chat/window/ChatView.h"
#include "features/circle/personal/FPersonInfoView.h"
#include "features/circle/photo/bar/TakePhotoInputCtrl.h"
#include "features/companions/island/map/Panel_Message_KnightIsland.h"
#include "features/companions/window/TovanChangeNameUI.h"
#include "features/dungeons/panels/MainDungeonPanelEnterView.h"
#include "features/friends/addfriend/FAddFriendView.h"
#include "features/friends/friend/TalkListView.h"
#include "features/friends/gift/SendGiftsView.h"
#include "features/friends/group/EditGroupView.h"
#include "features/guild/list/GangCreateView.h"
#include "features/guild/notice/GangNoticeView.h"
#include "features/guild/window/GangView.h"
#include "features/marriage/invitation/MarryInvitationView.h"
#include "features/shops/commerce/CommercePanels.h"
#include "features/shops/commerce/CommerceView.h"
#include "features/shops/mall/StoreView.h"
#include "features/shops/market/ShelvesView.h"
#include "features/shops/market/StallSearchView.h"
#include "features/shops/score/ShopView.h"
#include "features/sworn/formation/NewSwornName.h"
#include "features/sworn/legacy/Bottom_Manage_Sworn.h"
#include "features/sworn/legacy/Bottom_Name_Sworn.h"
#include "features/sworn/manage/NewSwornManage.h"
#include "features/sworn/mentorship/setting/TeacherStudentSettingView.h"
#include "features/team/windows/TeamCallPanel.h"
#include "features/welfare/window/questionnaire/Welfare_AnswerView.h"
#include "host/widgets/InputFieldLimit.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/UiDriver.h"
#include "login/flow/UserLoginMediator.h"
#include "login/roles/ChangeNameMediator.h"
#include "login/roles/CreateRoleView.h"
#include "settings/elf/ElfView.h"
#include "settings/elf/Panel_RelationGM_elfView.h"
#include "settings/personal/Setting_CouponPanel.h"
#include "settings/personal/Setting_PersonagePanel.h"
#include "ui/screen/UiFixture.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/InputLimit.h"
#if CLIENT_DEV_TOOLS
#include "map/devtools/GMView.h"
#include "map/devtools/SendRequestView.h"
#include "world/devtools/SetMonsterView.h"
#endif

namespace {

// Header and member, joined by a space, form the key that the source walk looks up. The function
// pointer serves the other test, which builds the field and tries its limit.
struct FieldRow {
    std::string header;  // below src/
    // Spelled exactly as the header declares it, odd spellings such as InputFiedl_Suffix included,
    // since the walk compares it with text taken from the source.
    std::string member;
    // A plain function pointer, so building the table creates no widget. The field it returns
    // belongs to the objects created under the parent and is gone once they are destroyed.
    host::InputField& (*make)(host::GameObject& parent);
};

// The field of a screen or part made bare (no template): its declared widgets built and bound.
template <auto Member>
host::InputField& Made(host::GameObject& parent) {
    using Owner = typename widget_row_detail::MemberOf<decltype(Member)>::View;
    // The owner's type comes from the member pointer alone: &ChatView::inputField creates a
    // ChatView. A member inherited from a base class would give the base here, because the pointer
    // then has the base's type.
    Owner& owner = host::GameObject::Create("Owner", &parent).template AddComponent<Owner>();
    // Chosen at compile time for each owner: one that offers DeclareWidgets is built through it,
    // and any other through Bind. An owner with neither does not compile.
    if constexpr (requires { owner.DeclareWidgets(); })
        owner.DeclareWidgets();
    else
        owner.Bind();
    // The member is a pointer that starts out null, so it may be followed only after the step
    // above has filled it.
    return *(owner.*Member);
}

template <auto Member>
FieldRow Field(const char* header, const char* member) {
    // Each member pointer yields its own instance of Made, so a renamed member stops the build.
    // The pointer and the two strings must name the same field: the compiler checks only the
    // pointer, and the walk reads only the strings.
    return {header, member, &Made<Member>};
}

// The trade window declares its count field by path, for the part that binds it.
host::InputField& CommerceCount(host::GameObject& parent) {
    CommerceView& view = host::GameObject::Create("Owner", &parent).AddComponent<CommerceView>();
    // The count field belongs to the right-hand panel and not to the view, so the parts must be
    // bound before Panel_Right can be followed.
    view.BindParts();
    return *view.Panel_Right->InputField_Num;
}

// Each call returns a fresh list, and both tests that use it go through it whole. The order of
// rows carries no meaning, but every declared field needs a row of its own: GangCreateView has
// three.
std::vector<FieldRow> Table() {
    // The path is that of the header holding the declaration, which need not be named after the
    // view: UserLoginView stands in UserLoginMediator.h.
    std::vector<FieldRow> rows{
        Field<&BulletWordsView::m_input>("features/chat/bullet/BulletWordsView.h", "m_input"),
        Field<&RedEnvelopeSendView::inputKey>("features/chat/envelope/RedEnvelopeSendView.h", "inputKey"),
        Field<&RedEnvelopeTakeView::inputKey>("features/chat/envelope/RedEnvelopeTakeView.h", "inputKey"),
        Field<&ChatHornView::inputField>("features/chat/horn/ChatHornView.h", "inputField"),
        Field<&ChatView::inputField>("features/chat/window/ChatView.h", "inputField"),
        Field<&FPersonInfoView::m_msg>("features/circle/personal/FPersonInfoView.h", "m_msg"),
        Field<&TakePhotoInputCtrl::m_Input>("features/circle/photo/bar/TakePhotoInputCtrl.h", "m_Input"),
        Field<&Panel_Message_KnightIsland::InputField_Des>(
            "features/companions/island/map/Panel_Message_KnightIsland.h", "InputField_Des"),
        Field<&TovanChangeNameUI::Input_Name>("features/companions/window/TovanChangeNameUI.h", "Input_Name"),
        Field<&MainDungeonPanelEnterView::Input_ID>("features/dungeons/panels/MainDungeonPanelEnterView.h",
                                                    "Input_ID"),
        Field<&FAddFriendView::m_textSearch>("features/friends/addfriend/FAddFriendView.h", "m_textSearch"),
        Field<&TalkListView::m_inputMsg>("features/friends/friend/TalkListView.h", "m_inputMsg"),
        Field<&SendGiftsView::m_message>("features/friends/gift/SendGiftsView.h", "m_message"),
        Field<&EditGroupView::m_input>("features/friends/group/EditGroupView.h", "m_input"),
        Field<&GangCreateView::input_create_name>("features/guild/list/GangCreateView.h",
                                                  "input_create_name"),
        Field<&GangCreateView::input_create_xuanyan>("features/guild/list/GangCreateView.h",
                                                     "input_create_xuanyan"),
        Field<&GangCreateView::input_info_find>("features/guild/list/GangCreateView.h", "input_info_find"),
        Field<&GangNoticeView::input_field>("features/guild/notice/GangNoticeView.h", "input_field"),
        Field<&GangView::input_response_hanHua>("features/guild/window/GangView.h", "input_response_hanHua"),
        Field<&MarryInvitationView::m_inputField>("features/marriage/invitation/MarryInvitationView.h",
                                                  "m_inputField"),
        Field<&StoreView::inputField>("features/shops/mall/StoreView.h", "inputField"),
        Field<&ShelvesView::boothName>("features/shops/market/ShelvesView.h", "boothName"),
        Field<&StallSearchView::input>("features/shops/market/StallSearchView.h", "input"),
        Field<&ShopView::Input_BuyNum>("features/shops/score/ShopView.h", "Input_BuyNum"),
        Field<&NewSwornName::m_InputPrefix>("features/sworn/formation/NewSwornName.h", "m_InputPrefix"),
        Field<&NewSwornName::m_InputSuffix>("features/sworn/formation/NewSwornName.h", "m_InputSuffix"),
        Field<&Bottom_Manage_Sworn::InputField>("features/sworn/legacy/Bottom_Manage_Sworn.h", "InputField"),
        Field<&Bottom_Manage_Sworn::InputField_Prefix>("features/sworn/legacy/Bottom_Manage_Sworn.h",
                                                       "InputField_Prefix"),
        Field<&Bottom_Manage_Sworn::InputFiedl_Suffix>("features/sworn/legacy/Bottom_Manage_Sworn.h",
                                                       "InputFiedl_Suffix"),
        Field<&Bottom_Name_Sworn::InputField_Prefix>("features/sworn/legacy/Bottom_Name_Sworn.h",
                                                     "InputField_Prefix"),
        Field<&Bottom_Name_Sworn::InputField_Suffix>("features/sworn/legacy/Bottom_Name_Sworn.h",
                                                     "InputField_Suffix"),
        Field<&NewSwornManage::m_InputField>("features/sworn/manage/NewSwornManage.h", "m_InputField"),
        Field<&NewSwornManage::m_InputPrefix>("features/sworn/manage/NewSwornManage.h", "m_InputPrefix"),
        Field<&NewSwornManage::m_InputSuffix>("features/sworn/manage/NewSwornManage.h", "m_InputSuffix"),
        Field<&TeacherStudentSettingView::inputAnnouncement>(
            "features/sworn/mentorship/setting/TeacherStudentSettingView.h", "inputAnnouncement"),
        Field<&TeamCallPanel::m_InputSpeak>("features/team/windows/TeamCallPanel.h", "m_InputSpeak"),
        Field<&Welfare_AnswerView::inputField>("features/welfare/window/questionnaire/Welfare_AnswerView.h",
                                               "inputField"),
        Field<&UserLoginView::inputFieldName>("login/flow/UserLoginMediator.h", "inputFieldName"),
        Field<&UserLoginView::inputFieldPassword>("login/flow/UserLoginMediator.h", "inputFieldPassword"),
        Field<&ChangeNameView::Input_Name>("login/roles/ChangeNameMediator.h", "Input_Name"),
        Field<&CreateRoleView::InputField_Name>("login/roles/CreateRoleView.h", "InputField_Name"),
        Field<&ElfView::InputField_Question>("settings/elf/ElfView.h", "InputField_Question"),
        Field<&Panel_RelationGM_elfView::title>("settings/elf/Panel_RelationGM_elfView.h", "title"),
        Field<&Panel_RelationGM_elfView::describe>("settings/elf/Panel_RelationGM_elfView.h", "describe"),
        Field<&Panel_RelationGM_elfView::inputname>("settings/elf/Panel_RelationGM_elfView.h", "inputname"),
        Field<&Panel_RelationGM_elfView::phone>("settings/elf/Panel_RelationGM_elfView.h", "phone"),
        Field<&Setting_CouponPanel::input>("settings/personal/Setting_CouponPanel.h", "input"),
        Field<&Setting_PersonagePanel::InputField_Name>("settings/personal/Setting_PersonagePanel.h",
                                                        "InputField_Name"),
    };
    // Written out by hand because Made can only build the class that declares the field, while
    // this one is reached through CommerceView. The path still names CommercePanels.h, where the
    // walk finds the declaration.
    rows.push_back({"features/shops/commerce/CommercePanels.h", "InputField_Num", &CommerceCount});
#if CLIENT_DEV_TOOLS
    // These views' headers are included only when the development tools are built, so their rows
    // sit under the same condition. In other builds the walk passes over headers that mention that
    // condition, which keeps table and source in step.
    rows.push_back(Field<&GMView::commandInputField>("map/devtools/GMView.h", "commandInputField"));
    rows.push_back(Field<&GMView::itemInputField>("map/devtools/GMView.h", "itemInputField"));
    rows.push_back(Field<&GMView::itemNumInputField>("map/devtools/GMView.h", "itemNumInputField"));
    rows.push_back(Field<&GMView::taskInputField>("map/devtools/GMView.h", "taskInputField"));
    rows.push_back(Field<&GMView::monsterInputField>("map/devtools/GMView.h", "monsterInputField"));
    rows.push_back(Field<&GMView::sceneInputField>("map/devtools/GMView.h", "sceneInputField"));
    rows.push_back(Field<&GMView::dungeonInputField>("map/devtools/GMView.h", "dungeonInputField"));
    rows.push_back(Field<&GMView::hourInputField>("map/devtools/GMView.h", "hourInputField"));
    rows.push_back(Field<&GMView::minuteInputField>("map/devtools/GMView.h", "minuteInputField"));
    rows.push_back(Field<&GMView::secondInputField>("map/devtools/GMView.h", "secondInputField"));
    rows.push_back(Field<&GMView::yearInputField>("map/devtools/GMView.h", "yearInputField"));
    rows.push_back(Field<&GMView::monthInputField>("map/devtools/GMView.h", "monthInputField"));
    rows.push_back(Field<&GMView::dayInputField>("map/devtools/GMView.h", "dayInputField"));
    rows.push_back(
        Field<&SendRequestView::requestInputField>("map/devtools/SendRequestView.h", "requestInputField"));
    rows.push_back(Field<&SendRequestView::paramNum>("map/devtools/SendRequestView.h", "paramNum"));
    // This view's header lies below world/devtools and not map/devtools, and its members keep
    // their declared spelling, DalayEnter among them.
    rows.push_back(Field<&SetMonsterView::Monsterid>("world/devtools/SetMonsterView.h", "Monsterid"));
    rows.push_back(Field<&SetMonsterView::Priority>("world/devtools/SetMonsterView.h", "Priority"));
    rows.push_back(Field<&SetMonsterView::DalayEnter>("world/devtools/SetMonsterView.h", "DalayEnter"));
    rows.push_back(Field<&SetMonsterView::DirectTrigger>("world/devtools/SetMonsterView.h", "DirectTrigger"));
    rows.push_back(Field<&SetMonsterView::Groupid>("world/devtools/SetMonsterView.h", "Groupid"));
    rows.push_back(Field<&SetMonsterView::Interval>("world/devtools/SetMonsterView.h", "Interval"));
    rows.push_back(Field<&SetMonsterView::Rotate>("world/devtools/SetMonsterView.h", "Rotate"));
    rows.push_back(Field<&SetMonsterView::MonsterNum>("world/devtools/SetMonsterView.h", "MonsterNum"));
    rows.push_back(Field<&SetMonsterView::MonsterRange>("world/devtools/SetMonsterView.h", "MonsterRange"));
    rows.push_back(Field<&SetMonsterView::Tag>("world/devtools/SetMonsterView.h", "Tag"));
    rows.push_back(
        Field<&SetMonsterView::ActiveRangeSize>("world/devtools/SetMonsterView.h", "ActiveRangeSize"));
    rows.push_back(Field<&SetMonsterView::AiBehaviour>("world/devtools/SetMonsterView.h", "AiBehaviour"));
    rows.push_back(Field<&SetMonsterView::Pathname>("world/devtools/SetMonsterView.h", "Pathname"));
    rows.push_back(Field<&SetMonsterView::PathType>("world/devtools/SetMonsterView.h", "PathType"));
#endif
    return rows;
}

// A text of `count` characters of the kind the field takes, each as long in UTF-8 as one can be.
std::string Longest(const host::InputField& field, int count) {
    using C = host::InputField::ContentType;
    // Four bytes is the most UTF-8 needs for one character, so this gives the longest request a
    // limit allows: 10 characters make 40 bytes. The character also takes two units in UTF-16, so
    // a limit counted in bytes or in such units would cut the text too early.
    const char* one = "\xF0\xA0\x80\x80";  // U+20000, four bytes
    // Number fields get digits only, with no sign or decimal point, so the text stays a plain
    // number at any length. Here one character is one byte.
    if (field.contentType == C::IntegerNumber || field.contentType == C::DecimalNumber) one = "7";
    if (field.contentType == C::Alphanumeric) one = "a";
    std::string text;
    // The count is in characters, not bytes. A count of zero gives an empty text, which would
    // prove nothing about a field.
    for (int i = 0; i < count; ++i) text += one;
    return text;
}

// The default character limit is state shared by all fields, not a property of one, so the fixture
// sets it for each test and clears it afterwards.
class InputFieldLimitsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // A field with no limit of its own falls back on this default. Without it such a field
        // would report 0, and the walk over the table would stop there.
        host::SetDefaultCharacterLimit(kDefaultInputCharacters);
    }
    void TearDown() override {
        // Zero means no default, so tests that run later in the same process do not inherit this
        // one.
        host::SetDefaultCharacterLimit(0);
        UiFixture::TearDown();
    }
};

// Each row is built, filled to its limit, written to a request and then overfilled by one
// character, all under a holder of its own so that no row sees another's widgets.
TEST_F(InputFieldLimitsTest, EveryFieldHoldsWhatItsRequestCanCarry) {
    host::GameObject& layer = UIManager::GetCanvasLayer(CanvasLayerOption::Game)->GetGameObject();
    for (const FieldRow& row : Table()) {
        // All rows share the same checks, so a failure needs the header and member beside it to
        // tell which field it concerns.
        SCOPED_TRACE(row.header + " " + row.member);
        host::GameObject& holder = host::GameObject::Create("Holder", &layer);
        host::InputField& field = row.make(holder);
        // Read once the field has been built, so that a limit set while its widgets are declared
        // or bound is counted.
        const int limit = host::EffectiveCharacterLimit(field);
        // Zero stands for "no limit", so an unbounded field ends the test here. Going on would
        // compare empty texts.
        ASSERT_GT(limit, 0);
        // A screen may ask for less than the default but never gets more.
        EXPECT_LE(limit, kDefaultInputCharacters);

        const std::string whole = Longest(field, limit);
        field.SetText(whole);
        EXPECT_EQ(field.GetText(), whole) << "a text at the limit is kept whole";
        // A new writer for every row, so the text is measured alone and not on top of what earlier
        // rows wrote.
        ByteArray request(1);
        EXPECT_NO_THROW(request.WriteString(field.GetText())) << "and its request carries it";
        // Emptied first so that the next check sees the result of the next call. Otherwise a field
        // that ignored an overlong text would still show the earlier one and pass.
        field.SetText("");
        // The text repeats one character, so cutting the last one must leave exactly the text that
        // was accepted whole.
        field.SetText(Longest(field, limit + 1));
        EXPECT_EQ(field.GetText(), whole) << "one character more is cut";

        // Destroyed at once, so the screens do not pile up in the layer over the whole table. The
        // field goes with its holder, so nothing may use either reference after this.
        host::Engine::DestroyImmediate(holder);
    }
}

// The walk above names every field a header declares, so that a new one cannot go unbounded.
TEST_F(InputFieldLimitsTest, TheTableNamesEveryFieldTheScreensDeclare) {
    // Only lookups are needed, so the rows are reduced to their keys, such as
    // "features/chat/window/ChatView.h inputField".
    std::set<std::string> listed;
    for (const FieldRow& row : Table()) listed.insert(row.header + " " + row.member);
    // The walk reads the source tree while the test runs, so the folder the build passes in must
    // exist on the machine that runs it.
    const std::filesystem::path src = std::filesystem::path(CLIENT_SOURCE_DIR) / "src";
    // A declaration is found by its exact text: "host::InputField* m_input = nullptr" yields
    // m_input. Other spacing, or a field declared without the null initialiser, does not match, so
    // new fields have to keep this form.
    const std::regex member(R"(host::InputField\* (\w+) = nullptr)");
    std::vector<std::string> missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        // Only headers are searched; a field declared inside a .cpp file is not part of this
        // check.
        if (entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // Kept in a named string because the regex iterators point into it and must not outlive
        // it.
        const std::string body = text.str();
        // Relative to src and with forward slashes on every platform, which is how the table
        // writes its paths.
        const std::string header = std::filesystem::relative(entry.path(), src).generic_string();
#if !CLIENT_DEV_TOOLS
        // The header is passed over whole, wherever in it the condition appears, since the rows
        // for such views are not compiled into the table either.
        if (body.find("#if CLIENT_DEV_TOOLS") != std::string::npos) continue;
#endif
        // A default-constructed iterator marks the end of the matches, and group 1 of each match
        // is the member's name.
        for (std::sregex_iterator it(body.begin(), body.end(), member), end; it != end; ++it) {
            const std::string name = header + " " + (*it)[1].str();
            // Gathered and not reported on the spot, so the walk finishes. The key holds no class
            // name, so two classes in one header with a field of the same name share one row.
            if (!listed.count(name)) missing.push_back(name);
        }
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list. It names just the first missing field; others show up once that one has its row.
    EXPECT_TRUE(missing.empty()) << missing.front();
}

// A shipped template's own limit is kept when it is shorter than the default, and cut to it when
// longer.
TEST_F(InputFieldLimitsTest, AFieldsOwnLimitHoldsWithinTheDefault) {
    host::InputField& field = host::GameObject::Create("Field").AddComponent<host::InputField>();
    // Below the default, so the field's own number wins.
    field.characterLimit = 8;
    EXPECT_EQ(host::EffectiveCharacterLimit(field), 8);
    // Nine characters of three bytes each. Eight stay, which is 24 bytes, so the limit counts
    // characters and the cut falls between two of them.
    field.SetText("一二三四五六七八九");
    EXPECT_EQ(field.GetText(), "一二三四五六七八");
    // Far above the default, so the default wins: when both are set, the smaller one applies.
    field.characterLimit = 100000;
    EXPECT_EQ(host::EffectiveCharacterLimit(field), kDefaultInputCharacters);
    // Zero on the field means it has no limit of its own, not that it holds nothing, so the
    // default applies again.
    field.characterLimit = 0;
    EXPECT_EQ(host::EffectiveCharacterLimit(field), kDefaultInputCharacters);
    // With the field's own limit still 0, removing the default leaves nothing to bound it, and the
    // result 0 again reads as "no limit".
    host::SetDefaultCharacterLimit(0);
    EXPECT_EQ(host::EffectiveCharacterLimit(field), 0) << "without a default, none";
}

}  // namespace
