/*
 * Runs a coroutine on the component that waits, notifies the facade and then destroys the carrying
 * object.
 */
#include "features/dungeons/MainDungeonTimer.h"

#include <utility>

#include "core/bus/Notify.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Task.h"

namespace {

// Name and body are taken by value because the coroutine outlives the call that started it.
host::Task SendAfter(host::Handle<host::GameObject> carrier, std::string name, std::any body,
                     double seconds) {
    co_await host::WaitForSeconds{seconds};
    if (!carrier) co_return;
    NotifyFacade(name, std::move(body));
    // Checked again because a receiver of the notification may have destroyed the carrier.
    if (carrier) host::Engine::Destroy(*carrier.Get());
}

}  // namespace

void MainDungeonTimer::StartTime(std::string name, std::any body, float seconds) {
    StartCoroutine(SendAfter(host::Handle<host::GameObject>(&GetGameObject()), std::move(name),
                             std::move(body), seconds));
}
