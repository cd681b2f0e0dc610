#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "host/scene/Object.h"

class GeneralOperationBar;

// The process-wide front of the operation bar. Other parts read currType to know whether an
// operation is under way. A pick-up prompt (-9) is not closed by Hide: it stays until a later Show
// replaces it with a kind whose completion closes the bar.
class GeneralOperationBox {
public:
    using FinishedAction = std::function<void(int32_t selectId, int32_t taskId)>;

    static constexpr int32_t kNovicePickUp = 230000601;
    static constexpr int32_t kNoviceCollect = 230000602;

    static void Show(const std::string& msg, int32_t type, int32_t selectId, int32_t taskId,
                     FinishedAction finishedAction = {}, float time = 1, int32_t novice = -1);
    static void Hide();

    static int32_t currType();
    static bool IsRunning();
    static int32_t selectId();
    static int32_t taskId();
    static GeneralOperationBar* generalOperationBar();
    // Forgets the process-wide state (tests).
    static void ResetForTests();

private:
    static void OnFinished();
};
