#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <glm/glm.hpp>

#include "host/scene/Component.h"
#include "host/scene/Task.h"
#include "ui/preview/SceneObjectRenderTexture.h"

class TeamLeaveState;

// The one preview kit, on an always-active object of the persistent main scene. It keeps the
// stage of model previews, calls the per-frame data updaters, hosts the delayed actions and
// iterator tasks of the whole client, runs the team away-state report and caches bytes fetched by
// URL from the cloud object store.
class RenderTextureKit : public host::Component {
public:
    using Bytes = std::optional<std::vector<std::uint8_t>>;

    ~RenderTextureKit() override;

    // The kit, or nullptr before its first frame.
    static RenderTextureKit* GetInstance();
    // The shared end-of-frame wait.
    static constexpr host::WaitForEndOfFrame WaitNextFrame{};

    // Waits the seconds of game time, then runs the action; an error the action raises is
    // caught and dropped.
    static host::Task DoDelayAction(std::function<void()> action, float seconds);
    // Waits, then calls the action with the stored argument(s); errors reach the host.
    template <class A>
    static host::Task DoDelayAction(std::function<void(A)> action, A data, float seconds) {
        co_await host::WaitForSeconds{seconds};
        if (action) action(data);
    }
    template <class A, class B, class C>
    static host::Task DoDelayAction(std::function<void(A, B, C)> action, A first, B second, C third,
                                    float seconds) {
        co_await host::WaitForSeconds{seconds};
        if (action) action(first, second, third);
    }

    // Releases and forgets every preview of the group.
    void ClearAll(std::int32_t clearFlag = 0);
    // Releases and forgets every team-member preview ("ROLE_T" keys).
    void ClearAllTeamModel();
    SceneObjectRenderTexture* GetRoleRenderObject(int roleModel, const std::string& horseID, glm::vec2 size,
                                                  int dressID);
    void UpdateSettings(SceneObjectRenderTexture& record, const CameraSettingParams* camera,
                        const ModelObjectSettingParams* model);
    void SetObjectVisible(bool) {}

    std::map<std::string, std::unique_ptr<SceneObjectRenderTexture>>& Records() { return m_DictRenderObj; }

    // Hands the URL's bytes to the callback: at once when cached, else at an end of frame after
    // a pool thread fetched them.
    void LoadAliyunRes(std::function<void(const Bytes&)> callback, const std::string& url);

    // Keys of the preview map. Sizes print as "(400.0, 400.0)".
    static std::string SizeKey(glm::vec2 size);
    static std::string SizeKey(glm::vec3 size);

    // The team proxy when the registered "TeamProxy" reports away states; nullptr otherwise.
    TeamLeaveState* GetTeamProxy();
    // One run of the away-state report; the schedule calls it every second after the first 10.
    void RepeatTeamMemberLeaveState();
    std::int32_t secTick = 0;

    static void ResetForTests();

protected:
    void Start() override;
    void Update() override;

private:
    struct FetchCache {
        std::mutex lock;
        std::map<std::string, Bytes> bytes;
    };

    std::optional<Bytes> Cached(const std::string& url);

    std::map<std::string, std::unique_ptr<SceneObjectRenderTexture>> m_DictRenderObj;
    TeamLeaveState* teamProxy = nullptr;
    std::shared_ptr<FetchCache> m_DictAliyunRes = std::make_shared<FetchCache>();
    std::vector<std::jthread> fetches_;
};
