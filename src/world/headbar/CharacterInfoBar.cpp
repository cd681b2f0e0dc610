#include "world/headbar/CharacterInfoBar.h"
#include "util/sound/SoundUtil.h"

#include <algorithm>
#include <cmath>

#include "base/sprite/SpriteLoader.h"
#include "base/text/LocalizationText.h"
#include "core/data/StaticDataManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/NewMonsterPo.h"
#include "core/records/PvpGradePo.h"
#include "core/wire/ByteArray.h"
#include "host/mvc/FacadeLookup.h"
#include "host/physics/Colliders.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Hierarchy.h"
#include "host/scene/Renderer.h"
#include "host/scene/Screen.h"
#include "host/scene/Transform.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/RichText.h"
#include "host/widgets/ScreenProjection.h"
#include "role/TitelPo.h"
#include "role/TitleViewProxy.h"
#include "role/TitleVo.h"
#include "util/color/ColorUtil.h"
#include "util/kit/KitLite.h"
#include "util/sceneobject/SceneObjectUtil.h"
#include "util/sceneobject/WorldCameraSeams.h"
#include "util/string/StringUtil.h"
#include "util/timer/TimerController.h"
#include "world/WorldSeams.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/characters/Horse.h"
#include "world/characters/MonsterRow.h"
#include "world/characters/Player.h"
#include "world/characters/RoleType.h"
#include "world/headbar/GradientAssembly.h"
#include "world/headbar/HeadBarSeams.h"
#include "world/headbar/HeadBarWalk.h"
#include "world/headbar/HpFraction.h"
#include "world/scene/SceneController.h"
#include "world/scene/SceneItemRootController.h"

namespace {

constexpr const char* kEnemyColor = "<color=#fa0000>";
constexpr const char* kPlayerColor = "<color=#d1f4ff>";
constexpr const char* kNpcColor = "<color=#e09b01>";
constexpr const char* kEnd = "</color>";
// Bubble lines: at most 202 px wide, 23 px high.
constexpr float kBubbleLine = 202;
constexpr float kBubbleLineHeight = 23;

host::GameObject& Part(host::GameObject& parent, const char* name) {
    if (host::GameObject* found = parent.FindChild(name)) return *found;
    host::GameObject& made = host::GameObject::Create(name, &parent);
    made.AddComponent<host::RectTransform>();
    return made;
}

template <class W>
W& PartWidget(host::GameObject& parent, const char* name) {
    host::GameObject& object = Part(parent, name);
    if (W* found = object.GetComponent<W>()) return *found;
    return object.AddComponent<W>();
}

std::optional<host::Sprite> MainSprite(const std::string& name) {
    return SpriteLoader::LoadSprite(CharacterInfoBar::ATLAS, name);
}

void SetActive(host::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
template <class W>
void SetActive(const host::Handle<W>& widget, bool active) {
    if (widget) widget->GetGameObject().SetActive(active);
}
template <class W>
bool Active(const host::Handle<W>& widget) {
    return widget && widget->GetGameObject().ActiveSelf();
}

CharacterVo* HeroRecord() {
    SceneController* controller = SceneController::instance();
    Hero* hero = controller ? controller->hero() : nullptr;
    return hero && hero->characterVo ? hero->characterVo.get() : nullptr;
}

Character* SceneCharacter(std::int32_t id) {
    SceneController* controller = SceneController::instance();
    return controller ? controller->getCharacter(id) : nullptr;
}

std::int32_t SceneType() { return SceneController::curScenePo ? SceneController::curScenePo->type : 0; }
std::int32_t PkType() { return SceneController::curScenePo ? SceneController::curScenePo->pkType : 0; }

// Names, titles and other texts that come from players: shown as typed, never as markup.
std::string Outside(const std::string& text) { return host::RichText::Escape(text); }

// A screen point's place under a bar's parent: the overlay point it maps to, through the parent's
// world-to-local matrix.
struct Placing {
    glm::vec3 origin{0, 0, 0};
    glm::vec3 perX{0, 0, 0};
    glm::vec3 perY{0, 0, 0};
    glm::vec3 At(const glm::vec3& screen) const { return origin + screen.x * perX + screen.y * perY; }
};

// The overlay camera's ray origin for a screen point, worked out as ScreenPointToRay does, with
// the camera's position and axes kept while its chain, its settings and the screen stay the same:
// a thousand bars that follow their heads ask for it a thousand times a frame.
class OverlayPoint {
public:
    // False when there is no overlay camera.
    bool Map(const glm::vec3& screen, glm::vec3& point) {
        if (!Prepare()) return false;
        point = Mapped(screen);
        return true;
    }
    // Takes the overlay camera's state again when it changed; false when there is no overlay
    // camera. Mapped then maps under that state.
    bool Prepare() {
        if (!camera_) {
            if (host::GameObject* object = host::GameObject::Find("UI Camera"))
                camera_ = object->GetComponent<host::Camera>();
            known_ = false;
        }
        const host::Camera* camera = camera_.Get();
        if (!camera) return false;
        const int width = host::Screen::width();
        const int height = host::Screen::height();
        const std::uint64_t stamp = camera->GetTransform().WorldChangeStamp();
        if (!known_ || of_ != camera || stamp_ != stamp || width_ != width || height_ != height ||
            orthographic_ != camera->orthographic || size_ != camera->orthographicSize ||
            near_ != camera->nearClipPlane || fieldOfView_ != camera->fieldOfView) {
            Note(*camera, stamp, width, height);
        }
        return true;
    }
    // Counts the times the overlay camera's state was taken anew.
    std::uint64_t Notes() const { return notes_; }
    glm::vec3 Mapped(const glm::vec3& screen) const {
        const float x = width_ > 0 ? screen.x / static_cast<float>(width_) * 2 - 1 : 0;
        const float y = height_ > 0 ? screen.y / static_cast<float>(height_) * 2 - 1 : 0;
        glm::vec3 point = at_ + x * right_ + y * up_ + ahead_;
        point.z = 0;
        return point;
    }
    // Mapped followed by `toLocal`, as one sum: every step is affine in the screen point, so
    // they fold into a point and two axes, worked out in double and rounded once.
    Placing Through(const glm::mat4& toLocal) const {
        const glm::dmat4 to(toLocal);
        const double perX = width_ > 0 ? 2.0 / static_cast<double>(width_) : 0;
        const double perY = height_ > 0 ? 2.0 / static_cast<double>(height_) : 0;
        const double fromX = width_ > 0 ? -1 : 0;
        const double fromY = height_ > 0 ? -1 : 0;
        auto flat = [](glm::dvec3 v) {
            v.z = 0;
            return v;
        };
        const glm::dvec3 right(right_);
        const glm::dvec3 up(up_);
        const glm::dvec3 origin = flat(glm::dvec3(at_) + fromX * right + fromY * up + glm::dvec3(ahead_));
        Placing placing;
        placing.origin = glm::vec3(glm::dvec3(to * glm::dvec4(origin, 1)));
        placing.perX = glm::vec3(glm::dvec3(to * glm::dvec4(flat(perX * right), 0)));
        placing.perY = glm::vec3(glm::dvec3(to * glm::dvec4(flat(perY * up), 0)));
        return placing;
    }

private:
    void Note(const host::Camera& camera, std::uint64_t stamp, int width, int height) {
        ++notes_;
        known_ = true;
        of_ = &camera;
        stamp_ = stamp;
        width_ = width;
        height_ = height;
        orthographic_ = camera.orthographic;
        size_ = camera.orthographicSize;
        near_ = camera.nearClipPlane;
        fieldOfView_ = camera.fieldOfView;
        const float aspect =
            height > 0 && width > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1;
        const host::Transform& transform = camera.GetTransform();
        const glm::quat rotation = transform.Rotation();
        at_ = transform.Position();
        if (orthographic_) {
            right_ = rotation * glm::vec3(size_ * aspect, 0, 0);
            up_ = rotation * glm::vec3(0, size_, 0);
            ahead_ = rotation * glm::vec3(0, 0, near_);
        } else {
            const float halfHeight = std::tan(glm::radians(fieldOfView_) / 2);
            right_ = rotation * glm::vec3(halfHeight * aspect * near_, 0, 0);
            up_ = rotation * glm::vec3(0, halfHeight * near_, 0);
            ahead_ = rotation * glm::vec3(0, 0, near_);
        }
    }

    host::Handle<host::Camera> camera_;
    std::uint64_t notes_ = 0;
    bool known_ = false;
    const host::Camera* of_ = nullptr;
    std::uint64_t stamp_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool orthographic_ = false;
    float size_ = 0;
    float near_ = 0;
    float fieldOfView_ = 0;
    glm::vec3 at_{0, 0, 0};
    glm::vec3 right_{0, 0, 0};
    glm::vec3 up_{0, 0, 0};
    glm::vec3 ahead_{0, 0, 0};
};

OverlayPoint& Overlay() {
    static OverlayPoint overlay;
    return overlay;
}

// What every bar's frame reads of the world camera, the screen, the overlay camera and the bars'
// parent, taken by the first bar that follows its character in a frame: a thousand bars then look
// up the camera, check its view and the overlay's and work out the parent's matrix once a frame,
// not each. What changes later in the same frame reaches the bars in the next.
struct FrameView {
    const host::Engine* engine = nullptr;
    long long frame = -1;
    // Empty when there is no world camera, and then taken again at every bar.
    host::Handle<host::Camera> camera;
    bool cameraTaken = false;
    long long cameraId = 0;
    std::uint64_t view = 0;
    host::ScreenProjection projection;
    // The frustum test is the camera's own, not the camera controller's.
    bool ownTest = true;
    bool overlay = false;
    std::uint64_t overlayNotes = 0;
    // Drawn anew whenever the camera, the screen, whose frustum test decides, the overlay or the
    // parent below (with its place) changed, not the view: a bar placed or tested under the same
    // key and view reads the same of the frame. Never 0, which a bar placed outside the frame's
    // work keeps.
    std::uint64_t key = 0;
    // The parent the matrix was made for, by its own change stamp (a parent made at a freed one's
    // address draws a new one), with its object, which tells at the next frame whether it is
    // still there to be read.
    const host::Transform* parent = nullptr;
    host::Handle<host::GameObject> parentObject;
    std::uint64_t parentStamp = 0;
    glm::mat4 toParent{1};
    // That parent's world stamp, taken with the matrix, and a screen point's place under it
    // (with the overlay).
    std::uint64_t parentWorld = 0;
    Placing placing;

    void TakeParent(const host::Transform& of) {
        if (parent == &of && parentStamp == of.ChangeStamp()) return;
        parent = &of;
        parentObject = &of.GetGameObject();
        parentStamp = of.ChangeStamp();
        parentWorld = of.WorldChangeStamp();
        toParent = of.WorldToLocalMatrix();
        if (overlay) placing = Overlay().Through(toParent);
        NewKey();
    }
    void NewKey() {
        static std::uint64_t keys = 0;
        key = ++keys;
    }
    // The parent taken in an earlier frame, let go when it is gone or it or its chain moved.
    void CheckParent() {
        if (!parent) return;
        if (parentObject.Get() && parent->ChangeStamp() == parentStamp &&
            parent->WorldChangeStamp() == parentWorld)
            return;
        parent = nullptr;
        parentObject.Reset();
        NewKey();
    }
};

FrameView& TakeFrame(FrameView& taken, const host::Engine* engine, long long frame);

// Every walking bar asks, and all but the first of a frame find it taken.
inline FrameView& ThisFrame() {
    static FrameView taken;
    const host::Engine* engine = host::Engine::Current();
    const long long frame = engine ? engine->Time().frameCount : -1;
    // A camera taken in this frame is not asked for again; its handle still tells whether it
    // was destroyed at once since.
    if (engine && taken.engine == engine && taken.frame == frame && taken.cameraTaken) [[likely]]
        return taken;
    return TakeFrame(taken, engine, frame);
}

// ThisFrame's taking of the frame's view, apart, so that the question of the others is short.
[[gnu::noinline]] FrameView& TakeFrame(FrameView& taken, const host::Engine* engine, long long frame) {
    taken.engine = engine;
    taken.frame = frame;
    const WorldCameraSeams& cameras = WorldCameraSeams::Instance();
    host::Camera* camera = cameras.CurCamera();
    taken.camera = camera;
    taken.cameraTaken = camera != nullptr;
    bool changed = false;
    if (camera) {
        const host::ScreenProjection projection = host::ScreenProjection::Of(*camera);
        const bool ownTest = !cameras.isVisible.Filled();
        changed = camera->GetInstanceID() != taken.cameraId || projection.width != taken.projection.width ||
                  projection.height != taken.projection.height || ownTest != taken.ownTest;
        taken.cameraId = camera->GetInstanceID();
        taken.view = camera->ViewStamp();
        taken.projection = projection;
        taken.ownTest = ownTest;
    }
    const bool overlay = Overlay().Prepare();
    const std::uint64_t notes = Overlay().Notes();
    if (overlay != taken.overlay || notes != taken.overlayNotes) {
        // The parent's place was worked out through the overlay as it was.
        taken.parent = nullptr;
        taken.parentObject.Reset();
        changed = true;
    }
    taken.overlay = overlay;
    taken.overlayNotes = notes;
    if (changed || taken.key == 0) taken.NewKey();
    taken.CheckParent();
    return taken;
}

// The frame's view while a bar's frame work runs (update), none otherwise: a bar placed from
// elsewhere reads everything as it is then.
FrameView* following = nullptr;

struct Following {
    explicit Following(FrameView& frame) { following = &frame; }
    ~Following() { following = nullptr; }
    Following(const Following&) = delete;
    Following& operator=(const Following&) = delete;
};

// Whether a bar placed at the screen point `from` is to be placed again at `screen`: measured from
// where the bar was placed, not from the last frame, so that a slow drift still moves the bar once it
// adds up to a pixel.
bool MovedOnScreen(const glm::vec3& screen, const glm::vec2& from) {
    return std::abs(screen.x - from.x) >= 1 || std::abs(screen.y - from.y) >= 1;
}

// The frustum answer for `box` under the frame's camera, given the last full test's box and margin
// (taken anew when it tests in full) and its answer `seen`. Under the same planes (`same`), a box of
// the same size that moved less than the margin from where it was last tested in full gets the
// same answer; while the camera controller's test decides, that test at every ask.
bool Sight(const FrameView& frame, const host::Camera& camera, const host::Bounds& box, bool same,
           glm::vec3& center, glm::vec3& size, float& margin, bool seen) {
    if (!frame.ownTest) {
        margin = 0;
        return WorldCameraSeams::Instance().IsVisible(box, camera);
    }
    if (same && margin > 0 && box.size == size) {
        const glm::vec3 moved = glm::abs(box.center - center);
        if (moved.x + moved.y + moved.z < margin) return seen;
    }
    center = box.center;
    size = box.size;
    return frame.projection.frustum.MaySee(box, margin);
}

// Whether a player's anchor rides on its horse.
bool Riding(const Player& rider) { return rider.isRidingHorse && rider.horse; }

// Whether the record holds a step for `self` (filled for it, and not dropped since).
bool Holds(const HeadBarWalk& walk, const Character& self) {
    return walk.ready && walk.follows == host::Handle<Character>::TargetOf(self);
}

// A walking character's step of its bar, taken from the bar's record (CharacterInfoBar::walkFrom):
// false, having done nothing, when the record does not hold for the frame, the bar or the
// character as they are.
bool StepOn(HeadBarWalk& walk, Character& self, const FrameView& frame) {
    if (walk.key != frame.key || walk.view != frame.view) return false;
    // With the generation as then, no component was destroyed since: the bar the record names is
    // there, and the collider the character's handle targets is the one the record was made with.
    if (walk.generation != host::HierarchyGeneration() || self.collider.Target() != walk.colliderOf) return false;
    const host::Camera* camera = frame.camera.Get();
    host::Transform& me = *walk.bar;
    const host::Transform& body = self.Trans();
    if (!camera || walk.barStamp != me.ChangeStamp() || walk.layoutStamp != me.LayoutStamp() ||
        walk.screenWidth != host::Screen::width() || walk.screenHeight != host::Screen::height() ||
        walk.heroId != SceneController::curUid || walk.vo != self.characterVo.get() ||
        (walk.player && Riding(static_cast<const Player&>(self))))
        return false;
    if (host::Collider::LatestShapeStamp() != walk.shapes || body.TurnStamp() != walk.turn) return false;
    // As followCharacter, seen and carriedBounds would take it: a root body that only moved, its
    // collider's box carried along (the generation tells the body is a root still).
    const std::uint64_t stamp = body.ChangeStamp();
    if (stamp != walk.bodyStamp) {
        walk.bodyStamp = stamp;
        walk.ahead = true;
        const glm::vec3& stands = body.LocalPosition();
        const glm::vec3 screen = frame.projection.ToScreen(stands + walk.offset);
        if (MovedOnScreen(screen, walk.screen)) {
            me.SetLocalPosition(frame.placing.At(screen));
            walk.screen = glm::vec2(screen.x, screen.y);
            walk.barStamp = me.ChangeStamp();
        }
        glm::vec3 size = walk.carriedSize;
        walk.seen = Sight(frame, *camera, host::Bounds{walk.fromAt + stands, walk.carriedSize}, true, walk.center,
                          size, walk.margin, walk.seen);
    }
    host::GameObject& object = me.GetGameObject();
    if (object.ActiveSelf() != walk.seen) object.SetActive(walk.seen);
    return true;
}

bool FromPlayer(int type) {
    return type == RoleType::PLAYER || type == RoleType::ROBOT || type == RoleType::MIRROR;
}

// The kind (1 text, 2 picture) of a title the local title model holds, 0 when its row is gone;
// none when the model does not hold it (or there is no title model).
std::optional<int> HeldTitleKind(std::int32_t titleId) {
    const TitleViewProxy* titles = host::Registered<TitleViewProxy>();
    const TitleVo* held = titles ? titles->getTitleVoByID(titleId) : nullptr;
    if (!held) return std::nullopt;
    const TitelPo* row = held->GetPO();
    return row ? row->type : 0;
}

}  // namespace

void CharacterInfoBar::bind() {
    if (bound_) return;
    bound_ = true;
    host::GameObject& root = GetGameObject();
    if (!root.GetComponent<host::RectTransform>()) root.AddComponent<host::RectTransform>();
    // Rows from the top: title, name with its badges, the description line, the hp bar.
    host::GameObject& titleRow = Part(root, "TitleRow");
    host::GameObject& nameRow = Part(root, "NameRow");
    host::GameObject& desRow = Part(root, "DesRow");
    host::GameObject& barRow = Part(root, "BarRow");
    Groups = {&titleRow, &nameRow, &desRow, &barRow};
    rows_.Adopt(Groups, root.GetComponent<host::RectTransform>());
    titleName = &PartWidget<host::Text>(titleRow, "TitleName");
    titleImage = &PartWidget<host::Image>(titleRow, "TitleImage");
    zjIcon = &PartWidget<host::Image>(nameRow, "ZjIcon");
    campIcon = &PartWidget<host::Image>(nameRow, "CampIcon");
    teamIcon = &PartWidget<host::Image>(nameRow, "TeamIcon");
    txtName = &PartWidget<host::Text>(nameRow, "TxtName");
    txtDes = &PartWidget<host::Text>(desRow, "TxtDes");
    host::GameObject& career = Part(barRow, "CareerBg");
    careerBg = &career;
    careerIcon = &PartWidget<host::Image>(career, "CareerIcon");
    gradientAssembly = &PartWidget<GradientAssembly>(barRow, "GradientAssembly");
    gradientAssembly->setDrainWatcher(*this);
    taskSymbolIocn = &PartWidget<host::Image>(root, "TaskSymbol");
    taskSymbolIocn->GetTransform().SetLocalPosition(glm::vec3(0, 40, 0));
    rumorSymbol = &Part(root, "RumorSymbol");
    chatMsgBg = &PartWidget<host::Image>(root, "ChatMsgBg");
    txtChatMsg = &PartWidget<host::Text>(chatMsgBg->GetGameObject(), "TxtChatMsg");
    txtName->GetTransform().SetLocalPosition(glm::vec3(0, 20, 0));
    // What a new bar starts without.
    SetActive(zjIcon, false);
    SetActive(titleImage, false);
    SetActive(titleName, false);
    SetActive(taskSymbolIocn, false);
    SetActive(rumorSymbol.Get(), false);
    SetActive(chatMsgBg, false);
    txtChatMsg->SetEnabled(false);
}

void CharacterInfoBar::Awake() {}

void CharacterInfoBar::refreshTitles() {
    if (CharacterVo* vo = record()) setTitleName(vo->title, vo->titleName);
}

void CharacterInfoBar::Start() {
    bind();
    SetCareerVis(false);
    setCampIcon(0);
    setTeamIcon(isShowTeamIcon);
    init();
    initInfoBar();
    Character* self = character();
    if (self && self->fms && self->fms->currentStatus() == CharacterStatusType::DIE) setHpBarIsShow(false);
}

CharacterInfoBar::CharacterInfoBar() : walk_(&HeadBarWalk::Take()) {}

CharacterInfoBar::~CharacterInfoBar() { HeadBarWalk::Give(*walk_); }

void CharacterInfoBar::OnDestroy() {
    if (timer) TimerController::getInstance().deleteTimer(timer);
    timer.reset();
}

CharacterVo* CharacterInfoBar::record() const {
    Character* self = character();
    return self && self->characterVo ? self->characterVo.get() : nullptr;
}

void CharacterInfoBar::setCharacter(Character* character) {
    character_ = character;
    // The cast is made once per character: a bar follows one character for most of its life.
    player_ = dynamic_cast<Player*>(character);
    markInputs();
    sighted_.known = false;
}

// Placement

void CharacterInfoBar::init() {
    bind();
    Character* self = character();
    if (!self) return;
    if (self->meshRendere) {
        modelHeight = self->meshRendere->GetBounds().size.y;
    } else {
        for (host::MeshRenderer* mesh :
             self->GetGameObject().GetComponentsInChildren<host::MeshRenderer>(true))
            modelHeight = std::max(modelHeight, mesh->GetBounds().size.y);
    }
    CharacterVo* vo = record();
    if (!vo) return;
    std::int32_t nameHigh = 0;
    if (vo->type == RoleType::NPC || vo->type == RoleType::MONSTER) {
        if (const NewMonsterPo* row = MonsterRowOf(vo->monsterTemplateId)) nameHigh = row->namehigh;
    } else if (vo->type == RoleType::KNIGHT) {
        const HeadBarSeams& sources = HeadBarSeams::Instance();
        nameHigh = sources.companionNameHigh(vo->heroId);
    }
    if (nameHigh != 0) modelHeight = static_cast<float>(nameHigh) * 0.01f;
    if (vo->clanId == 5) {
        offset_ = glm::vec3(0, modelHeight - 0.2f, 0);
        offsetHorse_ = glm::vec3(0, modelHeight + 0.5f, 0);
    } else {
        offset_ = glm::vec3(0, modelHeight + 0.2f, 0);
        offsetHorse_ = glm::vec3(0, modelHeight + 0.7f, 0);
    }
    markInputs();
}

Player* CharacterInfoBar::player() const { return character_.Get() ? player_ : nullptr; }

glm::vec3 CharacterInfoBar::anchor() const {
    if (Player* rider = player(); rider && Riding(*rider))
        return rider->horse->Trans().Position() + offsetHorse_ + horseNameHeight_;
    return character()->Trans().Position() + offset_;
}

const host::Transform& CharacterInfoBar::body() const {
    if (Player* rider = player(); rider && Riding(*rider)) return rider->horse->Trans();
    return character()->Trans();
}

void CharacterInfoBar::updateBarPos() {
    settle();
    if (!character()) return;
    const glm::vec3 at = anchor();
    const host::Camera* camera = WorldCameraSeams::Instance().CurCamera();
    if (!camera) {
        updatePos(SceneObjectUtil::worldToUI(at));
        placed_.known = false;
        return;
    }
    const host::Transform& on = body();
    placeAt(*camera, at, camera->WorldToScreenPoint(at), on, on.WorldChangeStamp(), camera->ViewStamp());
}

void CharacterInfoBar::placeAt(const host::Camera& camera, const glm::vec3& at, const glm::vec3& screen,
                               const host::Transform& body, std::uint64_t bodyStamp, std::uint64_t view) {
    FrameView* frame = following && following->camera.Get() == &camera ? following : nullptr;
    const host::Transform* parent = parentNow();
    bool throughPlacing = false;
    // Under a parent, through the overlay: one sum from the screen point, the same in and out of
    // the frame.
    if (parent && (frame ? frame->overlay : Overlay().Prepare())) {
        glm::vec3 local;
        if (frame) {
            frame->TakeParent(*parent);
            local = frame->placing.At(screen);
            throughPlacing = true;
        } else {
            const std::uint64_t stamp = parent->WorldChangeStamp();
            if (toParentOf_ != parent || toParentStamp_ != stamp) {
                toParent_ = parent->WorldToLocalMatrix();
                toParentOf_ = parent;
                toParentStamp_ = stamp;
            }
            local = Overlay().Through(toParent_).At(screen);
        }
        GetTransform().SetLocalPosition(local);
    } else if (frame) {
        moveTo(frame->overlay ? Overlay().Mapped(screen) : SceneObjectUtil::worldToUI(at));
    } else {
        glm::vec3 point;
        moveTo(Overlay().Map(screen, point) ? point : SceneObjectUtil::worldToUI(at));
    }
    // Written in place: a thousand bars placed a frame build no placement to copy. Placed outside
    // the frame's work, the bar keeps no frame's key, and the next frame places it again.
    Placement& placed = placed_;
    placed.known = true;
    placed.throughPlacing = throughPlacing;
    placed.key = frame ? frame->key : 0;
    placed.screen = glm::vec2(screen.x, screen.y);
    placed.barStamp = GetTransform().ChangeStamp();
    if (placed.body != &body || placed.bodyStamp != bodyStamp) placed.rootBody = false;
    placed.body = &body;
    placed.bodyStamp = bodyStamp;
    placed.view = view;
}

inline const host::Transform* CharacterInfoBar::parentNow() {
    const unsigned long long generation = host::HierarchyGeneration();
    if (parentGeneration_ != generation) {
        parent_ = GetTransform().Parent();
        parentGeneration_ = generation;
    }
    return parent_;
}

void CharacterInfoBar::moveTo(const glm::vec3& pos) {
    host::Transform& self = GetTransform();
    const host::Transform* parent = parentNow();
    if (!parent) {
        self.SetPosition(pos);
        return;
    }
    // The same matrix SetPosition would make: the bar lands where SetPosition puts it.
    if (FrameView* frame = following) {
        frame->TakeParent(*parent);
        self.SetLocalPosition(glm::vec3(frame->toParent * glm::vec4(pos, 1)));
        return;
    }
    const std::uint64_t stamp = parent->WorldChangeStamp();
    if (toParentOf_ != parent || toParentStamp_ != stamp) {
        toParent_ = parent->WorldToLocalMatrix();
        toParentOf_ = parent;
        toParentStamp_ = stamp;
    }
    self.SetLocalPosition(glm::vec3(toParent_ * glm::vec4(pos, 1)));
}

void CharacterInfoBar::followCharacter(Character& self, const host::Camera* camera, std::uint64_t view,
                                       unsigned long long generation) {
    const FrameView& frame = *following;
    host::Transform& me = GetTransform();
    // Other code that moved the bar or took it into another layer drew the bar a new stamp, and a
    // move of the layer, a new screen or camera a new frame's key; what the anchor is worked out
    // from, when set through the bar, forgot the placement.
    Placement& last = placed_;
    if (!camera || !last.known || last.key != frame.key || last.barStamp != me.ChangeStamp()) {
        updateBarPos();
        return;
    }
    // Projected again only when the character or the view changed since the last projection: a
    // crowd that stands still under a still camera costs a comparison a bar. The inputs are
    // compared and taken in place, as body and anchor would give them.
    const Player* rider = player_;
    const bool riding = rider && Riding(*rider);
    const host::Transform& body = riding ? rider->horse->Trans() : self.Trans();
    // A root's world stamp and position are its own: read without walking up (most bodies are
    // roots). One that was a root at the same stamp is a root still, as taking a parent draws a
    // new stamp: a standing crowd does not look up its parents at all.
    bool root = last.rootBody && last.body == &body && body.ChangeStamp() == last.bodyStamp;
    if (!root) root = isRoot(body, generation);
    const std::uint64_t bodyStamp = root ? body.ChangeStamp() : body.WorldChangeStamp();
    last.rootBody = root;
    if (last.body == &body && last.bodyStamp == bodyStamp && last.view == view) return;
    last.body = &body;
    last.bodyStamp = bodyStamp;
    last.view = view;
    const glm::vec3 stands = root ? body.LocalPosition() : body.Position();
    const glm::vec3 at = riding ? stands + offsetHorse_ + horseNameHeight_ : stands + offset_;
    const glm::vec3 screen = frame.projection.ToScreen(at);
    // Measured from where the bar was placed, not from the last frame: a slow drift still moves
    // the bar once it adds up to a pixel.
    if (std::abs(screen.x - last.screen.x) < 1 && std::abs(screen.y - last.screen.y) < 1) return;
    if (last.throughPlacing) {
        // The frame holds the parent the bar was placed under, with its place: the key says so.
        me.SetLocalPosition(frame.placing.At(screen));
        last.screen = glm::vec2(screen.x, screen.y);
        last.barStamp = me.ChangeStamp();
        return;
    }
    placeAt(*camera, at, screen, body, bodyStamp, view);
}

bool CharacterInfoBar::seen(const host::Collider& collider, const host::Camera& camera, std::uint64_t view,
                            unsigned long long generation) {
    const host::Transform& at = collider.GetTransform();
    // The placement just before took the stamp of the same transform, mostly: the collider sits
    // on the character.
    const std::uint64_t atStamp = placed_.known && placed_.body == &at && placed_.view == view
                                      ? placed_.bodyStamp
                                      : at.WorldChangeStamp();
    // Asked only by the frame, with the frame's camera.
    const FrameView* frame = following;
    const std::uint64_t shape = collider.ShapeStamp();
    // The world box and the frustum test come out as the last time while nothing they read
    // changed.
    Sighting& last = sighted_;
    const bool same = last.known && last.collider == &collider && last.key == frame->key && last.view == view;
    if (same && sightedAt_ == &at && last.atStamp == atStamp && last.shape == shape) return seen_;
    const host::Bounds box = carriedBounds(collider, generation);
    last.known = true;
    last.collider = &collider;
    sightedAt_ = &at;
    last.atStamp = atStamp;
    last.shape = shape;
    last.key = frame->key;
    last.view = view;
    sight(box, same, camera);
    return seen_;
}

inline void CharacterInfoBar::sight(const host::Bounds& box, bool same, const host::Camera& camera) {
    Sighting& last = sighted_;
    seen_ = Sight(*following, camera, box, same, last.center, last.size, last.margin, seen_);
}

host::Bounds CharacterInfoBar::carriedBounds(const host::Collider& collider, unsigned long long generation) {
    const host::Transform& at = collider.GetTransform();
    Sighting& last = sighted_;
    if (!isRoot(at, generation)) {
        last.carried = false;
        return collider.GetBounds();
    }
    // Every collider's world box is its shape turned and scaled by the transform, then moved to
    // where the transform stands: with the turn, the scale and the shape the same, only the move
    // differs. The box was carried for the collider, transform and shape the last test took.
    const glm::vec3& position = at.LocalPosition();
    if (!last.carried || last.collider != &collider || sightedAt_ != &at ||
        last.shape != collider.ShapeStamp() || last.turn != at.TurnStamp()) {
        const host::Bounds box = collider.GetBounds();
        last.carried = true;
        last.turn = at.TurnStamp();
        last.fromAt = box.center - position;
        last.carriedSize = box.size;
        return box;
    }
    return host::Bounds{last.fromAt + position, last.carriedSize};
}

bool CharacterInfoBar::walkFrom(HeadBarWalk& walk, Character& self) {
    if (!Holds(walk, self)) return false;
    const FrameView& frame = ThisFrame();
    // The tenth frame's work (the quest mark, the zj badge) is the bar's own: its frame takes the
    // step then.
    return frame.engine && frame.frame % 10 != 0 && StepOn(walk, self, frame);
}

HeadBarWalk& CharacterInfoBar::walk() {
    walk_->owner = host::Handle<host::GameObject>::TargetOf(GetGameObject());
    return *walk_;
}

void CharacterInfoBar::offerWalk(Character& self) {
    const FrameView& frame = ThisFrame();
    host::Transform& me = GetTransform();
    const host::Transform& body = self.Trans();
    const Placement& placed = placed_;
    const Sighting& sighted = sighted_;
    if (!frame.camera.Get() || !isShowName_ || self.isHero() || (player_ && Riding(*player_))) return;
    if (!placed.known || !placed.throughPlacing || !placed.rootBody || placed.key != frame.key ||
        placed.view != frame.view || placed.body != &body || placed.barStamp != me.ChangeStamp())
        return;
    // The last test must hold for the body as last placed: a frame that placed the bar without
    // testing it (its name hidden, or its character the hero) left the test behind.
    const host::Collider* collider = self.collider.Get();
    if (!collider || !sighted.known || !sighted.carried || sighted.key != frame.key ||
        sighted.view != frame.view || sighted.atStamp != placed.bodyStamp || sighted.collider != collider ||
        &collider->GetTransform() != &body || sighted.shape != collider->ShapeStamp() ||
        sighted.turn != body.TurnStamp())
        return;
    // The rows as last laid out, with nothing since, and no drain to run.
    std::uint64_t rows = 0;
    int width = 0;
    int height = 0;
    if (!rows_.Settled(me, rows, width, height) || rows != me.LayoutStamp()) return;
    if (drainMayRun_ && !(drainWaits_ && drainWaitStamp_ == me.LayoutStamp())) return;
    const unsigned long long generation = host::HierarchyGeneration();
    if (!isRoot(body, generation)) return;
    HeadBarWalk& walk = this->walk();
    walk.follows = host::Handle<Character>::TargetOf(self);
    walk.colliderOf = self.collider.Target();
    walk.ready = true;
    walk.ahead = false;
    walk.seen = seen_;
    walk.key = frame.key;
    walk.view = frame.view;
    walk.generation = generation;
    walk.bar = &me;
    walk.player = player_ != nullptr;
    walk.heroId = SceneController::curUid;
    walk.vo = self.characterVo.get();
    walk.barStamp = placed.barStamp;
    walk.layoutStamp = rows;
    walk.bodyStamp = placed.bodyStamp;
    walk.turn = sighted.turn;
    walk.shapes = host::Collider::LatestShapeStamp();
    walk.screenWidth = width;
    walk.screenHeight = height;
    walk.screen = placed.screen;
    walk.offset = offset_;
    walk.fromAt = sighted.fromAt;
    walk.carriedSize = sighted.carriedSize;
    // The last full test was of a box of the carried size: a box carried anew is of another size
    // only with a new shape or turn, and seen tests such a box in full.
    walk.center = sighted.center;
    walk.margin = sighted.margin;
}

void CharacterInfoBar::settle() {
    HeadBarWalk& walk = *walk_;
    if (walk.ahead) {
        placed_.bodyStamp = walk.bodyStamp;
        placed_.screen = walk.screen;
        placed_.barStamp = walk.barStamp;
        sighted_.atStamp = walk.bodyStamp;
        sighted_.center = walk.center;
        sighted_.size = walk.carriedSize;
        sighted_.margin = walk.margin;
        seen_ = walk.seen;
        walk.ahead = false;
    }
    walk.ready = false;
}

bool CharacterInfoBar::isRoot(const host::Transform& transform, unsigned long long generation) {
    if (rootSeen_ == &transform && rootGeneration_ == generation) return true;
    if (transform.Parent()) return false;
    rootSeen_ = &transform;
    rootGeneration_ = generation;
    return true;
}

void CharacterInfoBar::updatePos(const glm::vec3& pos) { GetTransform().SetPosition(pos); }

void CharacterInfoBar::initHeroBarPos() {
    const float y = GetTransform().LocalPosition().y;
    if (!(y > 60 && y < 100)) GetTransform().SetLocalPosition(glm::vec3(0, 80, 0));
}

void CharacterInfoBar::setHorseNameHeight(float height) {
    horseNameHeight_.y = height * 0.1f;
    markInputs();
}

void CharacterInfoBar::update() { frameWork(character()); }

void CharacterInfoBar::update(Character& by) { frameWork(character_.Is(by) ? &by : character()); }

void CharacterInfoBar::frameWork(Character* self) {
    // A walk the record holds for is followed from it, and the bar's own work is the tenth frame's.
    if (HeadBarWalk& walk = *walk_; self && Holds(walk, *self)) {
        const FrameView& frame = ThisFrame();
        if (frame.engine && StepOn(walk, *self, frame)) {
            tenthFrameWork(frame.frame);
            return;
        }
    }
    settle();
    bind();
    UpdateVLayoutState();
    // Placing the bar destroys nothing: the character found here stays for the frame's work.
    const FrameView* frameOf = nullptr;
    if (self) {
        FrameView& frame = ThisFrame();
        frameOf = &frame;
        const Following scope(frame);
        const host::Camera* camera = frame.camera.Get();
        // One view for both questions: placing the bar moves nothing the camera hangs on.
        const std::uint64_t view = camera ? frame.view : 0;
        const unsigned long long generation = host::HierarchyGeneration();
        if (self->isHero()) {
            const int status = self->fms ? self->fms->currentStatus() : -1;
            if (status == CharacterStatusType::IDLE || status == CharacterStatusType::Battle)
                followCharacter(*self, camera, view, generation);
        } else {
            followCharacter(*self, camera, view, generation);
            const host::Collider* collider = isShowName_ && camera ? self->collider.Get() : nullptr;
            if (collider) {
                const bool shown = seen(*collider, *camera, view, generation);
                if (GetGameObject().ActiveSelf() != shown) GetGameObject().SetActive(shown);
            }
        }
    }
    if (drainMayRun_ && !(drainWaits_ && drainWaitStamp_ == GetTransform().LayoutStamp())) {
        // A hidden hp bar keeps its drain for when it shows again; one with no drain to run, shown
        // or hidden, is not looked at again until a drain starts. A hidden one in the rows is
        // looked at again once the bar's layout stamp moves, as showing it moves the stamp.
        drainWaits_ = false;
        GradientAssembly* gradient = gradientAssembly.Get();
        if (!gradient || !gradient->startChange) {
            drainMayRun_ = false;
        } else if (hpBarShown()) {
            gradient->update();
            if (!gradient->startChange) drainMayRun_ = false;
        } else if (gradient->GetTransform().WatchedForPlacement() &&
                   gradient->GetGameObject().IsChildOf(GetGameObject())) {
            drainWaits_ = true;
            drainWaitStamp_ = GetTransform().LayoutStamp();
        }
    }
    const host::Engine* engine = frameOf ? frameOf->engine : host::Engine::Current();
    tenthFrameWork(engine ? engine->Time().frameCount : 0);
    if (self) offerWalk(*self);
}

void CharacterInfoBar::tenthFrameWork(long long frame) {
    if (frame % 10 == 0 && record() && record()->type == RoleType::NPC) updateNpcTaskSymbol();
    if (frame % 30 == 0) UpdateZjInfo();
}

void CharacterInfoBar::UpdateVLayoutState() { rows_.Refresh(); }

void CharacterInfoBar::updateNpcTaskSymbol() {
    CharacterVo* vo = record();
    const HeadBarSeams& sources = HeadBarSeams::Instance();
    const bool hasRow = vo && MonsterRowOf(vo->monsterTemplateId);
    const bool show = hasRow && sources.hasStoryTaskEndingAt(vo->monsterTemplateId);
    SetActive(taskSymbolIocn, show);
}

void CharacterInfoBar::UpdateZjInfo() {
    CharacterVo* vo = record();
    const bool none = !vo || vo->zjLv <= 0;
    // Hidden by the last poll, and nothing in the bar changed since (the badge lies in the rows:
    // showing it draws a new layout stamp): hiding it again would change nothing.
    if (none && zjHidden_ && zjHidden_ == zjIcon.Get() && zjHiddenStamp_ == GetTransform().LayoutStamp())
        return;
    zjHidden_ = nullptr;
    SetActive(zjIcon, false);
    const HeadBarSeams& sources = HeadBarSeams::Instance();
    if (none) {
        host::Image* icon = zjIcon.Get();
        if (icon && icon->GetTransform().WatchedForPlacement() &&
            icon->GetGameObject().IsChildOf(GetGameObject())) {
            zjHidden_ = icon;
            zjHiddenStamp_ = GetTransform().LayoutStamp();
        }
        return;
    }
    const std::optional<std::string> picture = sources.taixuanPic(vo->zjLv);
    if (!picture) return;
    SetActive(zjIcon, Active(txtName));
    zjIcon->sprite = KitLite::GetPicByAtlas("ZJT_ui", *picture).value_or(host::Sprite{});
}

// Relation and colours

void CharacterInfoBar::friendly() { setFastFill("hpFastBlue"); }

void CharacterInfoBar::enemy() {
    if (CharacterVo* vo = record(); vo && txtName) {
        const std::string name = FromPlayer(vo->type) ? Outside(vo->name()) : vo->name();
        txtName->SetMarkup(host::Markup::Own(kEnemyColor + name + kEnd));
    }
    setFastFill("hpFastRed");
}

void CharacterInfoBar::setFastFill(const std::string& sprite) {
    if (gradientAssembly && gradientAssembly->ChangeColorFast)
        gradientAssembly->ChangeColorFast->sprite = MainSprite(sprite).value_or(host::Sprite{ATLAS, sprite});
}

std::string CharacterInfoBar::fastFill() const {
    return gradientAssembly && gradientAssembly->ChangeColorFast
               ? gradientAssembly->ChangeColorFast->sprite.name
               : std::string();
}

bool CharacterInfoBar::hpBarShown() const { return Active(gradientAssembly); }

void CharacterInfoBar::initInfoBar() {
    bind();
    CharacterVo* vo = record();
    if (!vo) return;
    setTxtName(vo->name());
    switch (vo->type) {
        case RoleType::PLAYER:
            playersRelation(*vo);
            return;
        case RoleType::ROBOT:
            robotsRelation(*vo);
            return;
        case RoleType::MIRROR: {
            Character* leader = SceneCharacter(vo->leaderId);
            CharacterInfoBar* bar = leader && leader->characterInfoBar
                                        ? leader->characterInfoBar->GetComponent<CharacterInfoBar>()
                                        : nullptr;
            if (bar && bar->fastFill() == "hpFastRed") {
                enemy();
            } else {
                friendly();
            }
            setHpBarIsShow(true);
            return;
        }
        case RoleType::MONSTER: {
            const NewMonsterPo* row = MonsterRowOf(vo->monsterTemplateId);
            const int subType = row ? row->subType : 0;
            CharacterVo* hero = HeroRecord();
            if (subType == RoleType::FLAG_MONSTER && SceneType() == SceneController::SCENE_TYPE_WAR) {
                setFastFill(hero && vo->camp != hero->camp ? "hpFastRed" : "hpFastBlue");
            } else if (subType == RoleType::DEFEND_TARGET) {
                setFastFill("hpFastBlue");
            } else if (subType == RoleType::GEAR) {
                setHpBarIsShow(false);
            } else if (subType == RoleType::MONSTER_ORDINARY) {
                setFastFill("hpFastRed");
                if (gradientAssembly) gradientAssembly->setHpBarSize(0.6f);
                setHpBarIsShow(false);
            } else {
                setFastFill("hpFastRed");
            }
            return;
        }
        case RoleType::KNIGHT:
        case RoleType::PET: {
            const bool own = vo->leaderId == SceneController::curUid;
            setFastFill(own ? "hpFastBlue" : "hpFastRed");
            if (gradientAssembly) gradientAssembly->setHpBarSize(0.6f);
            if (!own) setHpBarIsShow(false);
            return;
        }
        default:
            setHpBarIsShow(false);
            return;
    }
}

void CharacterInfoBar::playersRelation(CharacterVo& vo) {
    CharacterVo* hero = HeroRecord();
    const HeadBarSeams& sources = HeadBarSeams::Instance();
    const int pkType = PkType();
    const bool isHero = character() && character()->isHero();
    const bool teamMate = !isHero && sources.TeamMember(vo.roleId);
    if (isHero) {
        SetCareerVis(true);
    }
    if (!isHero && teamMate) {
        SetCareerVis(true);
        friendly();
        setHpBarIsShow(true);
        if (pkType == 0 || pkType == 1) setOtherIsShow(false);
    } else if (!isHero && SceneType() == SceneController::SCENE_TYPE_GUILD) {
        SetCareerVis(true);
        if (hero && vo.guildName != hero->guildName) {
            enemy();
        } else {
            friendly();
        }
        setHpBarIsShow(true);
        setOtherIsShow(true);
    } else if (pkType != 0) {
        SetCareerVis(true);
        bool hostile = false;
        bool decided = true;
        switch (pkType) {
            case 1:
                hostile = !isHero && hero && vo.pkMode == 1 && hero->pkMode == 1;
                break;
            case 2:
                hostile = hero && vo.joinCamp != hero->joinCamp;
                break;
            case 3:
                hostile = hero && vo.camp != hero->camp;
                break;
            case 4:
                hostile = !isHero;
                break;
            default:
                decided = false;
        }
        if (decided) {
            if (hostile) {
                enemy();
            } else {
                friendly();
            }
        }
        setOtherIsShow(true);
        setHpBarIsShow(teamMate);
    } else {
        friendly();
        if (SceneType() != SceneController::SCENE_TYPE_NORMAL && SceneType() != 0) {
            if (sources.InDungeon()) {
                setHpBarIsShow(false);
                setOtherIsShow(false);
                SetCareerVis(true);
                SetActive(txtName, true);
                return;
            }
            SetCareerVis(true);
            SetActive(txtName, true);
            setHpBarIsShow(true);
        } else {
            setHpBarIsShow(false);
        }
        setOtherIsShow(true);
    }
    if (vo.camp != 0 && isShowOther) SetActive(campIcon, true);
}

void CharacterInfoBar::robotsRelation(CharacterVo& vo) {
    CharacterVo* hero = HeroRecord();
    const HeadBarSeams& sources = HeadBarSeams::Instance();
    if (sources.TeamMember(vo.roleId)) {
        friendly();
        setHpBarIsShow(true);
    } else if (vo.roleId > 0) {
        Character* leader = SceneCharacter(vo.leaderId);
        if (leader && leader->characterVo && hero && PkType() == 1 && leader->characterVo->pkMode == 1 &&
            hero->pkMode == 1 && txtName)
            txtName->SetMarkup(host::Markup::Own(kEnemyColor + Outside(vo.name()) + kEnd));
        setHpBarIsShow(false);
    } else {
        if (hero && vo.camp == hero->camp) {
            friendly();
        } else {
            enemy();
        }
        setHpBarIsShow(true);
    }
    if (vo.camp != 0) SetActive(campIcon, true);
}

// Texts

void CharacterInfoBar::setTxtName(const std::string& nameStr) {
    bind();
    CharacterVo* vo = record();
    if (!vo || !txtName) return;
    switch (vo->type) {
        case RoleType::PLAYER: {
            const std::string name = Outside(nameStr);
            const PvpGradePo* grade = SceneType() == SceneController::SCENE_TYPE_WAR
                                          ? StaticDataManager::Instance().GetStaticData<PvpGradePo>(vo->grade)
                                          : nullptr;
            if (grade) {
                const std::string gradeName = grade->name.substr(0, grade->name.find('|'));
                txtName->SetMarkup(
                    host::Markup::Own("<color=" + PvpGradePo::GetGradeQualityColor(grade->quality) + ">【" +
                                      gradeName + "】</color>" + kPlayerColor + name + kEnd));
            } else if (SceneType() == SceneController::SCENE_TYPE_WAR) {
                txtName->text = name;
            } else {
                txtName->SetMarkup(host::Markup::Own(kPlayerColor + name + kEnd));
            }
            break;
        }
        case RoleType::NPC:
            txtName->SetMarkup(host::Markup::Own(kNpcColor + nameStr + kEnd));
            break;
        case RoleType::TREASURE:
            txtName->SetMarkup(host::Markup::Own("<color=#" + vo->otherValue + ">" + nameStr + kEnd));
            break;
        case RoleType::KNIGHT: {
            Character* leader = SceneCharacter(vo->leaderId);
            if (leader && leader->characterVo) {
                txtName->SetMarkup(host::Markup::Own(Outside(leader->characterVo->name()) +
                                                     LocalizationText::GetText("Tovan_dxk")));
            } else {
                txtName->text = nameStr;
            }
            break;
        }
        default: {
            txtName->text =
                vo->type == RoleType::ROBOT || vo->type == RoleType::MIRROR ? Outside(nameStr) : nameStr;
            if (vo->type != RoleType::MONSTER) break;
            const NewMonsterPo* row = MonsterRowOf(vo->monsterTemplateId);
            if (!row) break;
            if (row->subType == RoleType::CASHCARRIER) {
                // The cart's owner comes back through changeCashCarrierName.
                ByteArray request = ByteArray::Create(ProtocolIn::CMD_GUILDDART_DART_CHANGE_NAME);
                request.WriteInt(vo->id);
                NetMgr::Instance().SendRequest(request);
            } else if (row->subType == RoleType::MONSTER_ELITE && txtDes) {
                std::string joined;
                std::string_view rest = row->speciality;
                for (bool first = true;; first = false) {
                    const auto bar = rest.find('|');
                    if (!first) joined += "  ";
                    joined += rest.substr(0, bar);
                    if (bar == std::string_view::npos) break;
                    rest.remove_prefix(bar + 1);
                }
                txtDes->text = joined;
            }
        }
    }
    CheckTitle();
}

void CharacterInfoBar::showOrHideTxtName(bool visibel) {
    bind();
    SetActive(txtName, visibel);
    if (isShowName_ != visibel) settle();
    isShowName_ = visibel;
}

void CharacterInfoBar::setOtherIsShow(bool isShow) {
    bind();
    isShowOther = isShow;
    SetActive(txtName, isShow);
    SetActive(campIcon, isShow && campIcon && !campIcon->sprite.IsNone());
    CharacterVo* vo = record();
    if (!vo || vo->title == 0) {
        SetActive(titleName, false);
        SetActive(titleImage, false);
        return;
    }
    const std::optional<int> kind = HeldTitleKind(vo->title);
    SetActive(titleName, kind && isShow && *kind == 1);
    SetActive(titleImage, kind && isShow && *kind == 2);
}

void CharacterInfoBar::setHpBarIsShow(bool isShow) {
    bind();
    SetActive(gradientAssembly, isShow);
    if (!isShow) {
        SetCareerVis(false);
    } else if (record() && record()->type == RoleType::PLAYER) {
        SetCareerVis(true);
    }
    CheckTitle();
}

void CharacterInfoBar::SetCareerVis(bool value) {
    bind();
    SetActive(careerBg.Get(), value);
    SetActive(careerIcon, value);
}

void CharacterInfoBar::setCareerIcon(int clanId) {
    bind();
    if (clanId == 0) return;
    SetCareerVis(true);
    const std::string name = "Career_" + std::to_string(clanId);
    careerIcon->sprite = MainSprite(name).value_or(host::Sprite{});
}

void CharacterInfoBar::setTeamIcon(bool isShow) {
    bind();
    isShowTeamIcon = isShow;
    if (isShow) teamIcon->sprite = MainSprite("team").value_or(host::Sprite{ATLAS, "team"});
    SetActive(teamIcon, isShow);
    initInfoBar();
}

void CharacterInfoBar::showIconByName(const std::string& iconName, bool isShow) {
    bind();
    if (!teamIcon) return;
    SetActive(teamIcon, isShow || isShowTeamIcon);
    const std::string sprite = isShow ? iconName : "team";
    teamIcon->sprite = MainSprite(sprite).value_or(host::Sprite{ATLAS, sprite});
}

void CharacterInfoBar::setCampIcon(int camp) {
    bind();
    if (camp == 0) {
        SetActive(campIcon, false);
        return;
    }
    if (camp != 1 && camp != 2) return;
    const std::string sprite = camp == 1 ? "FactionSmallCentral" : "FactionSmallWestern";
    campIcon->sprite = MainSprite(sprite).value_or(host::Sprite{ATLAS, sprite});
    SetActive(campIcon, true);
}

void CharacterInfoBar::setHpValue(std::int64_t hp) {
    bind();
    CharacterVo* vo = record();
    if (!vo || !gradientAssembly) return;
    const float from = HpFraction::Of(vo->batHp, vo->batHpMax);
    const float to = HpFraction::Of(hp, vo->batHpMax);
    gradientAssembly->SetGradientChangeValue(from, to, hpBarShown());
}

void CharacterInfoBar::setRobotHpBar() {
    if (record() && record()->type == RoleType::ROBOT) setFastFill("hpFastRed");
}

void CharacterInfoBar::setfunctionName(const std::string& functionName) {
    bind();
    if (functionName.empty()) return;
    if (CharacterVo* vo = record()) vo->title = 1;
    CheckTitle();
    titleName->SetMarkup(host::Markup::Own(kPlayerColor + functionName + kEnd));
}

void CharacterInfoBar::setTitleName(int title, const std::string& name) {
    bind();
    CheckTitle();
    CharacterVo* vo = record();
    if (title == 0 || !vo || vo->titleNo <= 0) return;
    const TitelPo* row = StaticDataManager::Instance().GetStaticData<TitelPo>(vo->titleNo);
    if (!row) return;
    if (row->type == 1) {
        // The brackets are the title's own, shown as typed like the name inside them.
        titleName->text = Outside("<" + StringUtil::StringOutBoxProcess(name, 10) + ">");
        titleName->color = ColorUtil::getColorByQuality(row->quality);
    } else if (row->type == 2) {
        titleImage->sprite = KitLite::GetPicByAtlas("titlepics_ui", row->resourceID).value_or(host::Sprite{});
    }
    SetActive(titleName, row->type == 1);
    SetActive(titleImage, row->type == 2);
}

void CharacterInfoBar::setTitleName(const std::string& nameStr, const std::string& color) {
    bind();
    CheckTitle();
    titleName->SetMarkup(
        host::Markup::Own(color.empty() ? nameStr : "<color=" + color + ">" + nameStr + kEnd));
}

bool CharacterInfoBar::CheckTitle() {
    bind();
    CharacterVo* vo = record();
    if (!vo || vo->title == 0) {
        SetActive(titleName, false);
        SetActive(titleImage, false);
        return false;
    }
    const std::optional<int> kind = HeldTitleKind(vo->title);
    if (!kind) {
        SetActive(titleName, true);
        return true;
    }
    SetActive(titleName, *kind == 1);
    SetActive(titleImage, *kind == 2);
    return true;
}

void CharacterInfoBar::SetRumorSymbolState(bool value) {
    bind();
    SetActive(rumorSymbol.Get(), value);
}

// The chat bubble

void CharacterInfoBar::showChatMsg(const std::string& chatMsg, float time, float headOffset,
                                   const std::string& voice) {
    bind();
    if (chatMsg.empty()) return;
    if (player() && Active(teamIcon)) return;
    SetActive(chatMsgBg, true);
    txtChatMsg->SetMarkup(host::Markup::Own(kPlayerColor + chatMsg + kEnd));
    const float width = StringUtil::calTextWidth(StringUtil::buildOriginalString(txtChatMsg->text), "",
                                                 static_cast<int>(txtChatMsg->fontSize), 0) +
                        StringUtil::calEmotoinLength(txtChatMsg->text, txtChatMsg->fontSize);
    const glm::vec2 box(std::min(width, kBubbleLine),
                        (std::floor(width / kBubbleLine) + 1) * kBubbleLineHeight);
    txtChatMsg->GetGameObject().GetOrAddComponent<host::RectTransform>().SetSizeDelta(box);
    // The speech plays under the scene's NPC-speaker root, which stops what the NPCs said before.
    if (!voice.empty() && SceneItemRootController::getRootByType(SceneItemRootType::NpcSpeeker)) {
        SoundUtil::stopAllNpcSpeek();
        SoundUtil::playNpcSpeak("Assets/Kelvast/Audio/Voice/" + voice);
    }
    auto& background = chatMsgBg->GetGameObject().GetOrAddComponent<host::RectTransform>();
    if (chatMsg.find("<quad name=100") != std::string::npos ||
        chatMsg.find("<quad name=101") != std::string::npos) {
        SetActive(chatMsgBg, false);
    } else {
        background.SetSizeDelta(box + glm::vec2(10, 10));
    }
    const bool symbol = Active(taskSymbolIocn);
    const float anchorY =
        symbol ? taskSymbolIocn->GetTransform().LocalPosition().y : txtName->GetTransform().LocalPosition().y;
    chatMsgBg->GetTransform().SetLocalPosition(
        glm::vec3(0, headOffset + anchorY + background.SizeDelta().y + (symbol ? 15.0f : 5.0f), 0));
    TimerController& timers = TimerController::getInstance();
    if (timer) timers.deleteTimer(timer);
    txtChatMsg->SetEnabled(true);
    timer = timers.createTimer(time, 1);
    host::Handle<CharacterInfoBar> self(this);
    timer->addTimerCompleteEventListener([self](Timer& done) {
        if (self) self->hideChatMsg(&done);
    });
    timer->start();
}

void CharacterInfoBar::hideChatMsg(Timer*) {
    if (timer) TimerController::getInstance().deleteTimer(timer);
    timer.reset();
    if (txtChatMsg) {
        txtChatMsg->text.clear();
        txtChatMsg->SetEnabled(false);
        SceneObjectUtil::removeAllChild(&txtChatMsg->GetGameObject());
    }
    SetActive(chatMsgBg, false);
}

// Escort carts

void CharacterInfoBar::changeCashCarrierName(const std::string& name) {
    bind();
    CharacterVo* vo = record();
    const HeadBarSeams& sources = HeadBarSeams::Instance();
    if (!vo || !SceneController::curScenePo) return;
    const std::int32_t quality =
        sources.cashCarrierQuality(SceneController::curScenePo->id, vo->monsterTemplateId);
    if (quality < 1 || quality > 6) return;
    // The owner's part of the name is a player's name.
    const std::string coloured = ColorUtil::GetColorStringByQualityBlack(Outside(name), quality);
    vo->name(coloured);
    txtName->text = coloured;
}

void CharacterInfoBar::setCashCarrierHpBar() {
    CharacterVo* hero = HeroRecord();
    CharacterVo* vo = record();
    if (hero && vo && hero->camp == vo->camp) setFastFill("hpFastBlue");
}
