#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "host/scene/Bounds.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "world/headbar/HeadBarRows.h"

namespace host {
class Camera;
class Collider;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace host
class Character;
class CharacterVo;
class Player;
class GradientAssembly;
struct HeadBarWalk;
class Timer;

// One character's head bar: coloured name, title, hp bar, badges, quest and rumour marks and the
// chat bubble, placed over the head (or the horse) in the overlay each frame.
//
// The parts are found by name under the bar (the template's), and built where the template has
// none, the first time the bar is used: a template builds its children after its components.
//
// The frame's work is lazy: the rows are laid out again only when what they show changed, and the
// bar is placed again only when its anchor moved on the screen by a pixel or more since it was last
// placed (or the camera, the screen or the bar's own position changed under it). A crowd that
// stands still is neither laid out nor placed again, and a bar is never a pixel off its head. A
// frame that left the bar nothing to do but follow a walk leaves the next step in the bar's record
// (HeadBarWalk), which its character's frame takes without reading the bar.
class CharacterInfoBar : public host::Component {
public:
    CharacterInfoBar();
    ~CharacterInfoBar() override;

    static constexpr const char* TEMPLATE = "UI/HeadInfoView/CharacterInfoBar";
    static constexpr const char* ATLAS = "SpriteSheet/main_ui";

    // The character the bar follows (none once it is gone), and the lifts of its anchor over the
    // character (over the horse while riding). Set only through the bar, which then places itself
    // anew in the next frame: its frame takes them as they were while nothing marked a change.
    Character* character() const { return character_.Get(); }
    void setCharacter(Character* character);
    const glm::vec3& offset() const { return offset_; }
    const glm::vec3& offsetHorse() const { return offsetHorse_; }
    const glm::vec3& horseNameHeight() const { return horseNameHeight_; }
    bool isShowName() const { return isShowName_; }

private:
    // What a bar's frame reads comes first, next to the component's own flags: a crowd's thousand
    // bars are read every frame, each from as few cache lines as can be (a walking crowd's frame
    // is bound by the lines its bars read, not by their sums).
    bool isShowName_ = true;
    bool bound_ = false;
    // False once the hp bar was seen with no drain running, until the hp bar says one started: a
    // crowd whose hp stands still does not look at a thousand hp bars each frame.
    bool drainMayRun_ = true;
    // Set when a drain was left waiting under a hidden hp bar, with the bar's layout stamp then:
    // the hp bar lies in the rows, so showing it again draws a new stamp, and until then the
    // frame does not look at the hp bar.
    bool drainWaits_ = false;
    bool seen_ = false;
    // Never null: the record is the bar's from its making on.
    HeadBarWalk* walk_;
    // The character as a player, cast when it was set.
    Player* player_ = nullptr;
    host::Handle<Character> character_;
    glm::vec3 offset_{0, 0, 0};

    // Where the bar was last placed, and what from: the frame's key then (the camera, the screen,
    // the overlay and the bar's parent with its place; 0 when placed outside the frame's work),
    // the anchor's screen point, the bar's own change stamp once placed (other code that moved the
    // bar, or took it into another layer, drew a new one), and the transform the anchor rides on
    // (the character's, or the horse's) with its change stamp and the view it was projected under.
    // While all read the same, the anchor's point comes out as the last time. Nothing while
    // `known` is false.
    struct Placement {
        bool known = false;
        // The body was a root at its stamp.
        bool rootBody = false;
        // Placed through the frame's one sum from the screen point under the parent.
        bool throughPlacing = false;
        std::uint64_t key = 0;
        glm::vec2 screen{0, 0};
        std::uint64_t barStamp = 0;
        const host::Transform* body = nullptr;
        std::uint64_t bodyStamp = 0;
        std::uint64_t view = 0;
    };

    // The last frustum test: the frame's key and the view it was made under, and the collider (its
    // answer is seen_; the transform its box came from lies further down, with what the frame
    // reads less). The box's centre and size at the last full test, and how far (the sum of the
    // centre's moves along the three axes) a box of that size may move from there with the same
    // answer: a walking crowd tests its boxes against the planes again only once one has gone
    // that far (nothing while `margin` is not positive).
    //
    // With `carried`, the collider's world box less where its root transform stands, kept while
    // the box can only have moved with that transform: the collider sits on a root transform
    // whose turn stamp and the collider's shape are as then. A walking crowd then works no box
    // out again. Nothing while `known` is false.
    struct Sighting {
        bool known = false;
        bool carried = false;
        std::uint64_t key = 0;
        std::uint64_t view = 0;
        const host::Collider* collider = nullptr;
        // The change stamp of the transform the box came from: the answer holds for its place then.
        std::uint64_t atStamp = 0;
        std::uint64_t shape = 0;
        std::uint64_t turn = 0;
        glm::vec3 fromAt{0, 0, 0};
        glm::vec3 carriedSize{0, 0, 0};
        glm::vec3 center{0, 0, 0};
        glm::vec3 size{0, 0, 0};
        float margin = 0;
    };

    Placement placed_;
    // A transform seen to be a root, with the hierarchy's generation then: while it stays, the
    // transform took no parent (a walking crowd's bodies are roots whose own stamps move every
    // frame, so their stamps cannot tell).
    const host::Transform* rootSeen_ = nullptr;
    unsigned long long rootGeneration_ = 0;
    Sighting sighted_;
    // Its frame question reads its first fields only.
    HeadBarRows rows_;

    // The transform the last test's box came from, read by seen and carriedBounds alone.
    const host::Transform* sightedAt_ = nullptr;
    // Read only when the anchor's inputs change.
    glm::vec3 offsetHorse_{0, 0, 0};
    glm::vec3 horseNameHeight_{0, 0, 0};
    std::uint64_t drainWaitStamp_ = 0;
    // The bar's own parent, with the hierarchy's generation then.
    const host::Transform* parent_ = nullptr;
    unsigned long long parentGeneration_ = 0;

public:
    std::vector<host::Handle<host::GameObject>> Groups;
    host::Handle<host::Text> txtName;
    host::Handle<host::Text> titleName;
    host::Handle<host::Image> titleImage;
    host::Handle<host::Text> txtChatMsg;
    host::Handle<host::Text> txtDes;
    host::Handle<host::GameObject> careerBg;
    host::Handle<host::Image> careerIcon;
    host::Handle<host::Image> campIcon;
    host::Handle<host::Image> teamIcon;
    host::Handle<host::Image> taskSymbolIocn;
    host::Handle<host::GameObject> rumorSymbol;
    host::Handle<host::Image> chatMsgBg;
    host::Handle<host::Image> zjIcon;
    host::Handle<GradientAssembly> gradientAssembly;
    float modelHeight = 0;
    std::shared_ptr<Timer> timer;
    bool isShowTeamIcon = false;
    bool isShowOther = true;

    void init();
    void initInfoBar();
    void update();
    // The same, asked by the character whose frame runs: when it is the bar's own character, the
    // bar takes it as it is handed over instead of through its handle.
    void update(Character& by);
    // The bar's frame work for `self`, a character that only walked or stood since the bar's frame
    // left `walk` ready, taken from the record alone (with the character, its body and the bar's
    // transform and object): the placement and frustum answer the bar's frame would give.
    // False, having done nothing, when anything else may have changed: the bar's frame then runs.
    static bool walkFrom(HeadBarWalk& walk, Character& self);
    // The bar's record, which names the bar's object from here on.
    HeadBarWalk& walk();
    // Places the bar at once, whatever moved.
    void updateBarPos();
    void updatePos(const glm::vec3& pos);
    void initHeroBarPos();
    void setHorseNameHeight(float height);
    void setTxtName(const std::string& nameStr);
    void showOrHideTxtName(bool visibel);
    void setOtherIsShow(bool isShow);
    void setHpBarIsShow(bool isShow);
    void SetCareerVis(bool value);
    void setCareerIcon(int clanId);
    void setTeamIcon(bool isShow);
    void showIconByName(const std::string& iconName, bool isShow);
    void setCampIcon(int camp);
    void setHpValue(std::int64_t hp);
    void setRobotHpBar();
    void setfunctionName(const std::string& functionName);
    void setTitleName(int title, const std::string& name);
    void setTitleName(const std::string& nameStr, const std::string& color);
    bool CheckTitle();
    void SetRumorSymbolState(bool value);
    void showChatMsg(const std::string& chatMsg, float time, float headOffset, const std::string& voice);
    void hideChatMsg(Timer* timer);
    void changeCashCarrierName(const std::string& name);
    void setCashCarrierHpBar();

    // Whether the hp bar shows.
    bool hpBarShown() const;
    // The fast fill's sprite name ("hpFastBlue" friend, "hpFastRed" enemy).
    std::string fastFill() const;
    // The titles are refreshed once a second from the bar's making on, shown or hidden: the layer
    // counts the second down for every bar (one pass, not a task per bar) and calls refreshTitles
    // when it is out. The time left is kept here while the layer does not count it.
    void refreshTitles();
    float titleWait() const { return titleWait_; }
    void setTitleWait(float seconds) { titleWait_ = seconds; }
    // Binds (or builds) the parts; every operation does it first.
    void bind();
    // The hp bar's trailing fill began to drain: the frame drives it until it is down.
    void noteDrainStarted() {
        settle();
        drainMayRun_ = true;
        drainWaits_ = false;
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The frame's work for the character the bar follows (none once it is gone).
    void frameWork(Character* self);
    CharacterVo* record() const;
    glm::vec3 anchor() const;
    // The character as a player (the rider of a horse), or none.
    Player* player() const;
    // The frame's placement: the bar placed again when the anchor moved a pixel or more on the
    // screen. `generation` is the hierarchy's now.
    void followCharacter(Character& self, const host::Camera* camera, std::uint64_t view,
                         unsigned long long generation);
    // Whether the character's collider is in the view of the camera (of that view stamp).
    bool seen(const host::Collider& collider, const host::Camera& camera, std::uint64_t view,
              unsigned long long generation);
    // The frustum answer (seen_) for the collider's box now: kept while a box of the last full
    // test's size moved less than its margin from there under the same planes (`same`), else the
    // planes tested again; while the camera controller's test decides, that test at every ask.
    void sight(const host::Bounds& box, bool same, const host::Camera& camera);
    // The quest mark each tenth frame of the engine's count, the zj badge each thirtieth.
    void tenthFrameWork(long long frame);
    // Leaves the next step in the record when this frame's work left nothing but a walk to follow
    // (placed and tested under the frame's key, the rows as laid out, no drain to run).
    void offerWalk(Character& self);
    // Takes back what steps moved on in the record and drops the record: before the bar's own work
    // reads or changes what a step reads.
    void settle();
    void friendly();
    void enemy();
    void setFastFill(const std::string& sprite);
    void updateNpcTaskSymbol();
    void UpdateZjInfo();
    void UpdateVLayoutState();
    void playersRelation(CharacterVo& vo);
    void robotsRelation(CharacterVo& vo);

    // The transform the anchor rides on now: the horse's while riding, else the character's.
    const host::Transform& body() const;
    bool isRoot(const host::Transform& transform, unsigned long long generation);
    // The bar's parent transform, looked up again only once the hierarchy changed.
    const host::Transform* parentNow();
    // A change of what the anchor is worked out from, made through the bar: the next frame
    // places it anew.
    void markInputs() {
        settle();
        placed_.known = false;
    }
    // Places the bar over the anchor `at`, which the camera sees at `screen` under `view`,
    // worked out from `body` at its stamp.
    void placeAt(const host::Camera& camera, const glm::vec3& at, const glm::vec3& screen,
                 const host::Transform& body, std::uint64_t bodyStamp, std::uint64_t view);
    // Sets the bar's world position through its parent's world-to-local matrix, kept while the
    // parent's chain is unchanged (a bar's layer hardly ever moves, its bar every frame).
    void moveTo(const glm::vec3& pos);
    // The collider's world box, carried along with its transform when only the position changed.
    host::Bounds carriedBounds(const host::Collider& collider, unsigned long long generation);

    float titleWait_ = 1;
    // The badge the last poll of the zj level left hidden, with the bar's layout stamp then.
    const host::Image* zjHidden_ = nullptr;
    std::uint64_t zjHiddenStamp_ = 0;
    // The parent moveTo's matrix was made for, with its world stamp then.
    const host::Transform* toParentOf_ = nullptr;
    std::uint64_t toParentStamp_ = 0;
    glm::mat4 toParent_{1};
};
