/*
 * Runs the preview kit's shared work: the preview map, the per-frame turn of its child objects,
 * the away-state schedule and the byte cache. Start publishes the instance and launches the
 * schedule as a coroutine. Fetches run on their own threads and touch nothing but the shared cache
 * under its lock, while callbacks are called from LoadAliyunRes or from a coroutine waiting on the
 * cache.
 */
#include "ui/preview/RenderTextureKit.h"

#include <charconv>

#include "base/log/DebugUtil.h"
#include "base/singleton/TestReset.h"
#include "core/model/DataModelManager.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "ui/preview/RenderTextureKitSeams.h"
#include "ui/preview/TeamLeaveState.h"

namespace {

host::Handle<RenderTextureKit>& Current() {
    static host::Handle<RenderTextureKit> current;
    return current;
}

// Prints 400 as "400.0" regardless of locale. A value too long for the buffer falls back to "0.0".
std::string OneDecimal(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0.0");
}

// The world camera in use: the active camera tagged "MainCamera".
// The cameras' own list, not a search through every component of the frame.
host::Camera* CurrentWorldCamera() { return host::Camera::main(); }

host::Task AwayStateSchedule(host::Handle<RenderTextureKit> kit) {
    co_await host::WaitForSeconds{10};
    // The handle is tested again after each wait, so the schedule ends once the kit is gone.
    while (kit) {
        kit->RepeatTeamMemberLeaveState();
        co_await host::WaitForSeconds{1};
    }
}

host::Task WaitForBytes(host::Handle<RenderTextureKit> kit,
                        std::function<void(const RenderTextureKit::Bytes&)> callback,
                        std::function<std::optional<RenderTextureKit::Bytes>()> lookup) {
    while (kit) {
        co_await RenderTextureKit::WaitNextFrame;
        // The outer optional says whether the fetch has finished, the inner one whether it brought
        // data. A finished fetch without data therefore still reaches the callback and ends the
        // wait.
        if (std::optional<RenderTextureKit::Bytes> bytes = lookup()) {
            callback(*bytes);
            co_return;
        }
    }
}

}  // namespace

RenderTextureKit::~RenderTextureKit() {
    // Another kit may have become the current one since, and its registration must stay.
    if (Current().Get() == this) Current().Reset();
    // The fetch threads finish before the cache they fill may go.
    fetches_.clear();
}

RenderTextureKit* RenderTextureKit::GetInstance() { return Current().Get(); }

// One reset for tests reaches this class's state too.
[[maybe_unused]] const bool kRenderTextureKitResetFiled = TestReset::File(&RenderTextureKit::ResetForTests);

void RenderTextureKit::ResetForTests() {
    Current().Reset();
    SceneObjectRenderTexture::s_IntCount = 0;
}

host::Task RenderTextureKit::DoDelayAction(std::function<void()> action, float seconds) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, seconds);
    DebugUtil::log("time:" + std::string(text, ec == std::errc() ? end : text));
    co_await host::WaitForSeconds{seconds};
    // An empty action still logs and waits the full time before the task ends.
    if (!action) co_return;
    try {
        action();
    } catch (const std::exception& error) {
        host::Log::Warning(std::string("delayed action failed: ") + error.what());
    }
}

void RenderTextureKit::Start() {
    // The kit that started last is the one GetInstance returns.
    Current() = this;
    m_DictRenderObj.clear();
    StartCoroutine(AwayStateSchedule(this));
}

void RenderTextureKit::Update() {
    // Runs before the camera check, so data updates go on in frames without a world camera.
    DataModelManager::UpdateCaller();
    host::Camera* camera = CurrentWorldCamera();
    if (!camera) return;
    // Uses the camera's yaw alone, so children stay upright when it tilts: a yaw of 30 turns them
    // to 210.
    const float yaw = camera->GetTransform().EulerAngles().y + 180;
    const glm::quat turn = host::EulerToRotation(glm::vec3(0, yaw, 0));
    host::GameObject& self = GetGameObject();
    for (std::size_t i = 0; i < self.ChildCount(); ++i) self.GetChild(i).GetTransform().SetRotation(turn);
}

std::string RenderTextureKit::SizeKey(glm::vec2 size) {
    return "(" + OneDecimal(size.x) + ", " + OneDecimal(size.y) + ")";
}

std::string RenderTextureKit::SizeKey(glm::vec3 size) {
    return "(" + OneDecimal(size.x) + ", " + OneDecimal(size.y) + ", " + OneDecimal(size.z) + ")";
}

void RenderTextureKit::ClearAll(std::int32_t clearFlag) {
    std::vector<std::string> keys;
    // The keys are copied first because erasing during a walk over the map would invalidate the
    // iterator in use.
    for (const auto& [key, record] : m_DictRenderObj) keys.push_back(key);
    for (const std::string& key : keys) {
        auto it = m_DictRenderObj.find(key);
        if (it == m_DictRenderObj.end() || it->second->clearFlag != clearFlag) continue;
        it->second->Dispose();
        m_DictRenderObj.erase(it);
    }
}

void RenderTextureKit::ClearAllTeamModel() {
    std::vector<std::string> keys;
    for (const auto& [key, record] : m_DictRenderObj) keys.push_back(key);
    for (const std::string& key : keys) {
        // The mark may stand anywhere in the key, and clearFlag plays no part here.
        if (key.find("ROLE_T") == std::string::npos) continue;
        auto it = m_DictRenderObj.find(key);
        it->second->Dispose();
        m_DictRenderObj.erase(it);
    }
}

SceneObjectRenderTexture* RenderTextureKit::GetRoleRenderObject(int roleModel, const std::string& horseID,
                                                                glm::vec2 size, int dressID) {
    // For size 400 by 400, model 5, horse "7" and dress 12 the key is "ROLE_(400.0,
    // 400.0)|5|7|12". Sizes that round to the same tenth share a key. The map keeps ownership of
    // the record found, so the pointer is good only until that record is cleared.
    const std::string key = "ROLE_" + SizeKey(size) + "|" + std::to_string(roleModel) + "|" + horseID + "|" +
                            std::to_string(dressID);
    auto it = m_DictRenderObj.find(key);
    return it == m_DictRenderObj.end() ? nullptr : it->second.get();
}

void RenderTextureKit::UpdateSettings(SceneObjectRenderTexture& record, const CameraSettingParams* camera,
                                      const ModelObjectSettingParams* model) {
    // A null argument puts the defaults back rather than leaving the present settings alone.
    record.UpdateCameraSettingParams(camera ? *camera : CameraSettingParams{});
    record.UpdateModelObjectSettingParams(model ? *model : ModelObjectSettingParams{});
}

TeamLeaveState* RenderTextureKit::GetTeamProxy() {
    if (!teamProxy) {
        host::Facade* facade = host::Facade::Current();
        // A failed lookup leaves null and is tried again on the next call; a found proxy is kept.
        teamProxy = facade ? dynamic_cast<TeamLeaveState*>(facade->RetrieveProxy("TeamProxy")) : nullptr;
    }
    return teamProxy;
}

void RenderTextureKit::RepeatTeamMemberLeaveState() {
    TeamLeaveState* team = GetTeamProxy();
    // Without a team the tick stands still, so a started window resumes where it stopped.
    if (!team || !team->HasMyTeam()) return;
    ++secTick;
    // True on every 15th counted call: the tick goes from 0 to 14 without reporting, then reaches
    // 15 and restarts.
    if (secTick > 14) {
        secTick = 0;
        // Dropping the oldest entry before adding one keeps a list that starts empty at four
        // windows or fewer.
        if (team->ListBlOperate.size() > 3) team->ListBlOperate.erase(team->ListBlOperate.begin());
        team->ListBlOperate.push_back(team->BlSelfOperateIn15sec);
        team->BlSelfOperateIn15sec = false;
        team->RequestTeamRoleLeaveStateSetting(team->GetCurrentLeaveStateSetting());
    } else if (team->BlSelfOperateIn15sec) {
        // The flag stays set until the window closes, so this request repeats on each call until
        // then.
        team->RequestTeamRoleLeaveStateSetting(1);
    }
}

std::optional<RenderTextureKit::Bytes> RenderTextureKit::Cached(const std::string& url) {
    std::lock_guard lock(m_DictAliyunRes->lock);
    auto it = m_DictAliyunRes->bytes.find(url);
    if (it == m_DictAliyunRes->bytes.end()) return std::nullopt;
    return it->second;
}

void RenderTextureKit::LoadAliyunRes(std::function<void(const Bytes&)> callback, const std::string& url) {
    if (!callback) return;
    // On this path the callback runs before LoadAliyunRes returns, so callers must be ready for
    // that.
    if (std::optional<Bytes> bytes = Cached(url)) {
        callback(*bytes);
        return;
    }
    // The thread and the waiting coroutine share ownership of the cache, so neither needs the kit
    // to reach it.
    std::shared_ptr<FetchCache> cache = m_DictAliyunRes;
    StartCoroutine(WaitForBytes(this, std::move(callback), [cache, url]() -> std::optional<Bytes> {
        std::lock_guard lock(cache->lock);
        auto it = cache->bytes.find(url);
        if (it == cache->bytes.end()) return std::nullopt;
        return it->second;
    }));
    fetches_.emplace_back([cache, url] {
        // Fetches before taking the lock, so a slow store does not block lookups of other URLs.
        Bytes fetched = RenderTextureKitSeams::Instance().fetchCloudObject(url);
        std::lock_guard lock(cache->lock);
        // If the same URL was requested twice before it was cached, emplace keeps the bytes that
        // arrived first.
        cache->bytes.emplace(url, std::move(fetched));
    });
}
