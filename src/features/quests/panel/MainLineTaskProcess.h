#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"

class MoveCurveScript;
struct NewTaskPo;
namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// The main line's progress toward the companion island, in the task panel: a titled bar that
// fills in steps when the held main-line task's progress changes, sparks that fly into it, and a
// button (and, once full, an automatic opening) of the island's entrance. Its parts are found by
// name below its object, or made there when the layout has none.
class MainLineTaskProcess : public host::Component {
public:
    static constexpr const char* kTitleAtlas = "SpriteSheet/common_ui";
    static constexpr const char* kTitlePrefix = "tovanzf_";
    static constexpr const char* kSparkEffect = "UI_tovandaojindu";
    static constexpr const char* kFull = "立即前往";
    static constexpr int kDefaultSparks = 3;
    static constexpr int kRefreshFrames = 10;
    // TovanDaoEnterType::Go: straight onto the island.
    static constexpr std::int32_t kEnterGo = 0;

    // The two entries of a task row's knightIslandRate: the title's sprite suffix and the percent.
    struct Rate {
        std::string titleKey;
        std::int32_t percent = 0;
    };
    // The row's progress; an empty text, fewer than two entries or a percent that is no integer is
    // a table error, logged with the task id, and gives none.
    static std::optional<Rate> ReadKnightIslandRate(const NewTaskPo& row);

    host::Handle<host::Image> m_ImgTitle;
    host::Handle<host::Image> m_ImgBar;
    host::Handle<host::GameObject> m_GoBarLight;
    host::Handle<host::Text> m_TxtRate;
    host::Handle<host::Button> m_ImgBtn;
    host::Handle<host::GameObject> m_NewEffect;
    std::vector<host::Handle<MoveCurveScript>> m_CurvesScript;
    host::Handle<host::GameObject> m_GoRedPoint;
    // Set once the widget has been shown; the task model is then asked on every refresh, so that a
    // facade torn down under a live widget is never read.
    bool m_TaskProxyFetched = false;
    std::int32_t m_Rate = 0;
    std::int32_t framecount = 40;
    std::int32_t currentframe = 0;

    // Plays the sparks one after another on the client-wide routine host.
    void MoveEffect();
    // One refresh against the held main-line task, as every tenth frame runs it.
    void Refresh();
    // The fill and the text of a fraction of the full bar.
    void SetBarValue(float value);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void FindParts();
    host::Task BarAnimation(std::int32_t from, std::int32_t to);
    void OnSparkArrived();

    host::Coroutine bar_;
    std::int64_t reportedTask_ = -1;
};
