/*
 * Hands a quest coroutine to the render texture kit when one exists, otherwise to the current
 * engine.
 */
#include "features/quests/executors/QuestRoutines.h"

#include <utility>

#include "host/scene/Engine.h"
#include "ui/preview/RenderTextureKit.h"

std::optional<host::Coroutine> StartQuestRoutine(host::Task task) {
    // The task is moved in one branch only, because each branch returns at once.
    if (RenderTextureKit* kit = RenderTextureKit::GetInstance()) return kit->StartCoroutine(std::move(task));
    if (host::Engine* engine = host::Engine::Current()) return engine->StartCoroutine(std::move(task));
    return std::nullopt;
}

void StopQuestRoutine(host::Coroutine routine) {
    if (host::Engine* engine = host::Engine::Current()) engine->StopCoroutine(routine);
}
