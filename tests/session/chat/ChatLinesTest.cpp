/*
 * Builds whole chat lines from small JSON templates and checks what they show and what their
 * clicks do. A click on a head or a red envelope leaves the builder as a notification, which
 * passes through the facade to a recording mediator; a voice click goes to a seam that records the
 * clip's key. The last test needs no scene: it copies an item record into its chat form, whose
 * maps are keyed by text.
 */
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/sprite/SpriteLoader.h"
#include "core/seam/SeamOverride.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "session/chat/ChatLineBuilder.h"
#include "session/chat/ChatLineSeams.h"
#include "ui/pointer/PointerClickListener.h"

namespace {

using host::GameObject;

// The builder's functions are templates over the line's type, so this plain struct can stand for
// the real one as long as its field names match. The defaults describe an ordinary text line from
// another player.
struct ChatLine {
    // The builder rewrites the width of the embedded picture, so 1.3 here shows up as 1.4 in the
    // drawn text.
    std::string messageColor2 = "hi<quad name=3 x=23 y=23 width=1.3/>";
    int32_t lv = 12;
    int32_t clan = 4;
    int32_t gender = 1;
    int64_t senderId = 77;
    std::string senderName = "李白";
    // "0" means that the line has no voice clip.
    std::string voiceID = "0";
    std::string voiceSec = "3\"";
    // With 0 the faction picture is hidden.
    int32_t faction = 0;
    int32_t channelId = 1011;
};

class LineView : public host::Component {
public:
    // Keeps the sender's name as proof that the builder handed the line to the view.
    void setData(const ChatLine& line) { shown = line.senderName; }
    std::string shown;
};

class ChatFacade : public host::Facade {
public:
    ChatFacade() { InitializeFacade(); }
};

class Watcher : public host::Mediator {
public:
    Watcher() : host::Mediator("Watcher") {}
    std::vector<std::string> ListNotificationInterests() const override {
        // The facade delivers only the names listed here, so a test that expects another
        // notification has to add it.
        return {"ROLE_OPERATION_VIEW_SHOW", "RED_ENVELOPE_UI_OPEN"};
    }
    void HandleNotification(const host::Notification& n) override {
        // Both lists grow together: the body at an index belongs to the name at the same index. A
        // test that clears only one of them loses that pairing.
        names.push_back(n.Name());
        bodies.push_back(n.Body());
    }
    std::vector<std::string> names;
    std::vector<std::any> bodies;
};

// The builder finds the parts by path, so the names, including "Husbend", must stay exactly as
// they are. The two partner marks start inactive, so a test that sees one active knows the builder
// switched it on.
constexpr const char* kLine =
    R"({"name": "ChatLine", "widgets": ["Button"], "children": [{"name": "Root", "children": [
    {"name": "HeadRoot"}, {"name": "Faction", "widgets": ["Image"]}, {"name": "TxtName", "widgets": ["Text"]},
    {"name": "ChatBG", "widgets": ["VerticalLayout"], "children": [{"name": "Text", "widgets": ["Text"]}]},
    {"name": "HornRoot", "children": [{"name": "Horn"}, {"name": "Text", "widgets": ["Text"]}]},
    {"name": "Husbend", "active": false}, {"name": "Wife", "active": false}]}]})";

constexpr const char* kHead = R"({"name": "LittleHead", "children": [{"name": "Head", "widgets": ["Image"]},
    {"name": "TxtLv", "widgets": ["Text"]}, {"name": "LvBG", "widgets": ["Image"]}]})";

class ChatLinesTest : public ::testing::Test {
protected:
    SeamOverride seams;
    host::ManualClock clock;
    host::Engine engine{clock};
    ChatFacade facade;
    // Only a view of the mediator; the facade owns it, so the pointer is good for as long as it
    // stays registered there.
    Watcher* watcher = nullptr;
    std::vector<std::string> voices;

    void SetUp() override {
        host::Resources::ResetForTests();
        SpriteLoader::ResetForTests();
        host::TweenManager::ResetForTests();
        auto& resources = host::Resources::Instance();
        // All four kinds of line share one template, so any difference a test sees between them
        // comes from the builder.
        for (const char* path : {ChatLineBuilder::kRightChat, ChatLineBuilder::kLeftChat,
                                 ChatLineBuilder::kRightRedChat, ChatLineBuilder::kLeftRedChat}) {
            resources.Add(path, kLine);
        }
        resources.Add(ChatLineBuilder::kLittleHeadLeft, kHead);
        resources.Add(ChatLineBuilder::kLittleHeadRight, kHead);
        resources.AddAtlas("SpriteSheet/common_ui", {"zhangjianMiddle"});
        auto made = std::make_unique<Watcher>();
        // The pointer is taken before the move, which leaves made empty.
        watcher = made.get();
        facade.RegisterMediator(std::move(made));
        // The player's own id is 5, and the default sender is 77, so a line counts as someone
        // else's unless a test changes it.
        seams.Set(ChatLineSeams::Instance().selfRoleId, [] { return int64_t{5}; });
        seams.Set(ChatLineSeams::Instance().playVoice,
                  [this](const std::string& key) { voices.push_back(key); });
    }

    static std::string Text(GameObject& line, const char* path) {
        return line.FindChild(path)->GetComponent<host::Text>()->text;
    }
    // The builder hangs the small head under HeadRoot, which is empty in the template, so the head
    // is its first child.
    static GameObject& Head(GameObject& line) { return line.FindChild("Root/HeadRoot")->GetChild(0); }
    // Calls the handler directly, without a pointer event, so these tests don't depend on layout
    // or hit testing.
    static void Click(GameObject& object) { PointerClickListener::Get(object).onClick(&object); }
};

TEST_F(ChatLinesTest, OrdinaryLineWithoutVoiceShowsNoHorn) {
    ChatLine line;
    LineView& view = ChatLineBuilder::createRightChat<LineView>(line, false);
    GameObject& object = view.GetGameObject();
    EXPECT_EQ(view.shown, "李白");
    EXPECT_EQ(Text(object, "Root/ChatBG/Text"), "hi<quad name=3 x=23 y=23 width=1.4/>");
    EXPECT_EQ(Text(object, "Root/TxtName"), "李白");
    EXPECT_FALSE(object.FindChild("Root/HornRoot")->ActiveSelf());
    // Without a clip the line's button is disabled too, so a tap on the line plays nothing.
    EXPECT_FALSE(object.GetComponent<host::Button>()->IsEnabled());
    // On a right-hand line the level and its badge are moved to x 29 and 30.
    EXPECT_EQ(Head(object).FindChild("LvBG")->GetTransform().LocalPosition(), glm::vec3(30, -22, 0));
    EXPECT_EQ(Head(object).FindChild("TxtLv")->GetTransform().LocalPosition(), glm::vec3(29, -22, 0));
    EXPECT_EQ(Text(Head(object), "TxtLv"), "12");
}

TEST_F(ChatLinesTest, VoiceLinePlaysTheClipAndPulsesTheHorn) {
    ChatLine line;
    line.voiceID = "v123";
    GameObject& object = ChatLineBuilder::createLeftChat<LineView>(line, true).GetGameObject();
    // The line's object takes the clip's id as its name.
    EXPECT_EQ(object.Name(), "v123");
    EXPECT_TRUE(object.FindChild("Root/HornRoot")->ActiveSelf());
    EXPECT_EQ(Text(object, "Root/HornRoot/Text"), "3\"");
    // A voice line gets a top padding of 35 in its bubble.
    EXPECT_EQ(object.FindChild("Root/ChatBG")->GetComponent<host::VerticalLayoutGroup>()->Padding().top, 35);
    // The true passed above asks for a partner mark, and gender 1 selects this one of the two.
    EXPECT_TRUE(object.FindChild("Root/Husbend")->ActiveSelf());
    EXPECT_FALSE(object.FindChild("Root/Wife")->ActiveSelf());
    object.GetComponent<host::Button>()->onClick.Invoke();
    EXPECT_EQ(voices, std::vector<std::string>{"v123"});
    // One tween is running: the pulse of the horn, started by the same click that played the clip.
    EXPECT_EQ(host::TweenManager::Instance().Count(), 1u);
}

TEST_F(ChatLinesTest, HeadsOpenTheSendersMenuExceptThePlayersOwn) {
    ChatLine own;
    own.senderId = 5;
    GameObject& mine = ChatLineBuilder::createRightChat<LineView>(own, false).GetGameObject();
    // The player's own head gets no click listener at all, so there is no menu to open on oneself.
    EXPECT_EQ(Head(mine).GetComponent<PointerClickListener>(), nullptr);

    ChatLine other;
    other.faction = 1;
    GameObject& theirs = ChatLineBuilder::createLeftChat<LineView>(other, false).GetGameObject();
    Click(Head(theirs));
    ASSERT_EQ(watcher->names, std::vector<std::string>{"ROLE_OPERATION_VIEW_SHOW"});
    // any_cast needs the exact type. If the builder sent the id as a 32-bit integer, the cast
    // would throw although the number is the same.
    EXPECT_EQ(std::any_cast<int64_t>(watcher->bodies[0]), 77);
    EXPECT_EQ(theirs.FindChild("Root/Faction")->GetComponent<host::Image>()->sprite.name, "zhangjianMiddle");
    EXPECT_TRUE(theirs.FindChild("Root/Faction")->ActiveSelf());

    ChatLine noFaction;
    GameObject& plain = ChatLineBuilder::createLeftChat<LineView>(noFaction, false).GetGameObject();
    EXPECT_FALSE(plain.FindChild("Root/Faction")->ActiveSelf());
}

TEST_F(ChatLinesTest, RedEnvelopeOfTheGuildChannelOpensTheGuildKind) {
    struct Case {
        int32_t channel;
        int32_t kind;
    };
    // Only channel 1019 gives the guild kind; the other two give the world kind.
    for (const Case& c : {Case{1019, ChatLineBuilder::GUILD}, Case{1011, ChatLineBuilder::WORLD},
                          Case{1012, ChatLineBuilder::WORLD}}) {
        ChatLine line;
        line.channelId = c.channel;
        GameObject& object = ChatLineBuilder::createLeftRedChat<LineView>(line, false).GetGameObject();
        // On the left a fixed invitation replaces the message; the right-hand line at the end of
        // this test keeps its own text.
        EXPECT_EQ(Text(object, "Root/ChatBG/Text"), "快来抢红包啦");
        // The watcher keeps what earlier rounds recorded, so it is emptied to make the count and
        // index 0 refer to this click.
        watcher->bodies.clear();
        Click(*object.FindChild("Root/ChatBG"));
        ASSERT_EQ(watcher->bodies.size(), 1u);
        EXPECT_EQ(std::any_cast<int32_t>(watcher->bodies[0]), c.kind) << c.channel;
    }
    ChatLine shown;
    GameObject& own = ChatLineBuilder::createRightRedChat<LineView>(shown, true).GetGameObject();
    EXPECT_EQ(Text(own, "Root/ChatBG/Text"), "hi<quad name=3 x=23 y=23 width=1.4/>");
}

TEST_F(ChatLinesTest, MissingTemplateStopsTheLine) {
    // Drops the templates that SetUp added, so the builder finds nothing to build from and must
    // throw.
    host::Resources::ResetForTests();
    EXPECT_THROW(ChatLineBuilder::createRightChat<LineView>(ChatLine{}, false), std::runtime_error);
}

}  // namespace

namespace {

struct Attribute {
    int32_t attrId = 0;
    int32_t attrValue = 0;
};
using Attributes = std::shared_ptr<std::vector<Attribute>>;

// The item records as the item and chat features keep them.
template <class Key>
struct ItemRecord {
    int32_t index = 0, itemId = 0, num = 0, enhance = 0, type = 0, subType = 0, equipSlotLv = 0;
    bool bind = false, locked = false, select = false;
    int64_t sellDttm = 0;
    // These are shared pointers, so copying a record copies the pointer and both records then see
    // the same list.
    Attributes equipmentAttrList, equipmentClearAttrList, equipmentRecastAttrList,
        equipmentRecastTempAttrList, equipmentInscriptionAttrList;
    std::shared_ptr<std::vector<int32_t>> equipmentGems;
    // An empty optional means that the record has no such map, which is different from a map
    // without entries.
    std::optional<std::map<Key, int32_t>> equipmentAttrMap, equipmentClearAttrMap,
        equipmentInscriptionAttrMap;
    std::optional<std::map<Key, Attribute>> equipmentRecastAttrMap, equipmentRecastTempAttrMap;
    int32_t recastCount = 0, clearCount = 0, inscriptionItemId = 0, speId = 0;
};

TEST(ChatItem, CopiesFieldsSharesListsAndKeysMapsByText) {
    ItemRecord<int32_t> item;
    item.index = 3;
    item.itemId = 20101;
    item.num = 2;
    item.bind = true;
    // Too large for 32 bits, so a narrowing copy would change the value and be noticed.
    item.sellDttm = 1700000000000;
    item.speId = 9;
    item.equipmentAttrList = std::make_shared<std::vector<Attribute>>(std::vector<Attribute>{{1, 5}});
    // The negative key checks that the sign survives the change to text: -2 becomes "-2".
    item.equipmentAttrMap = std::map<int32_t, int32_t>{{101, 7}, {-2, 1}};
    item.equipmentRecastAttrMap = std::map<int32_t, Attribute>{{5, {5, 50}}};

    // Only the target type is named; the source type is deduced from the argument. The source has
    // integer keys and the target string keys.
    const auto chat = ChatLineBuilder::buildChatItemVoByItemVo<ItemRecord<std::string>>(item);
    EXPECT_EQ(chat.index, 3);
    EXPECT_EQ(chat.itemId, 20101);
    EXPECT_TRUE(chat.bind);
    EXPECT_EQ(chat.sellDttm, 1700000000000);
    EXPECT_EQ(chat.speId, 9);
    EXPECT_EQ(chat.equipmentAttrList, item.equipmentAttrList) << "the same list object";
    ASSERT_TRUE(chat.equipmentAttrMap.has_value());
    EXPECT_EQ(*chat.equipmentAttrMap, (std::map<std::string, int32_t>{{"101", 7}, {"-2", 1}}));
    // In this map only the key is converted: 5 becomes "5", and the attribute arrives with its
    // value of 50. The lookup with at throws if the key is missing.
    EXPECT_EQ(chat.equipmentRecastAttrMap->at("5").attrValue, 50);
    EXPECT_FALSE(chat.equipmentClearAttrMap.has_value()) << "a missing map stays missing";
}

}  // namespace
