/*
 * Builds by hand the small scene that the photo decoration code works on, without loading a screen
 * layout: a canvas, three containers, a frame and an effect operator, and the exporter wired to
 * them. Tests act on these objects and read the outcome from the scene, the edit history or the
 * collected error messages. The scene objects are held by borrowed pointers, while the history is
 * owned by the fixture. Singletons are reset first in SetUp and last in TearDown, so no test
 * starts from another's state.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/singleton/TestReset.h"
#include "core/data/StaticDataManager.h"
#include "features/circle/photo/DecoratePo.h"
#include "features/circle/photo/RegisterPhotoComponents.h"
#include "features/circle/photo/decorate/EffectformOperator.h"
#include "features/circle/photo/decorate/ExportPhotoTemplate.h"
#include "features/circle/photo/decorate/RectransformOperator.h"
#include "features/circle/photo/history/PhotoModificationStep.h"
#include "host/log/Log.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Screen.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Template.h"
#include "support/FileText.h"

namespace photo_test {

// The path is relative to the fixtures folder and has no leading slash.
inline std::string Fixture(const std::string& path) {
    return test::ReadFile(std::string(CLIENT_SOURCE_DIR) + "/fixtures/" + path);
}

// A photo canvas on a 1280 x 720 screen (one canvas unit a pixel), with the photo screen's three
// decoration containers (stickers, the frame decoration, the effect decoration and its two
// slots), the export collector over them, the fixture decoration table and one edit history.
class PhotoTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestReset::All();
        host::Log::BindMainThread();
        // The callback holds this, so it must not outlive the fixture; TearDown resets the log
        // before the fixture goes. Only errors are kept, not warnings or plain messages.
        host::Log::Subscribe([this](const std::string& message, const std::string&, host::LogType type) {
            if (type == host::LogType::Error) errors.push_back(message);
        });
        host::Resources::Instance().SetRoot(std::string(CLIENT_SOURCE_DIR) + "/fixtures/ui");
        RegisterPhotoComponents();
        StaticDataManager::Instance().UseRowsForTests(
            DecoratePo::XmlParse(Fixture("resources/normal/Decorate.xml")));
        // The same size is repeated for the canvas, the screen and the containers. Changing it in
        // one place alone breaks the scale of one unit a pixel.
        host::Screen::SetResolution(1280, 720);

        canvas = &host::GameObject::Create("Canvas");
        canvas->AddComponent<host::RectTransform>().SetSizeDelta({1280, 720});
        canvas->AddComponent<host::Canvas>();
        screen = &host::GameObject::Create("Decorate", canvas);
        screen->AddComponent<host::RectTransform>().SetSizeDelta({1280, 720});
        // The exporter is added before its containers exist, so its three container fields are
        // filled at the end of SetUp.
        exporter = &screen->AddComponent<ExportPhotoTemplate>();
        frames = &Container("FrameContent");
        tickets = &Container("Content");
        effects = &Container("EffectContent");
        host::GameObject& frameObject = host::GameObject::Create("Frame", frames);
        // The rect transform goes on before the operator, so it is already there when the operator
        // is added to the same object.
        frameObject.AddComponent<host::RectTransform>();
        frame = &frameObject.AddComponent<RectransformOperator>();
        host::GameObject& effectObject = host::GameObject::Create("Effect", effects);
        effectObject.AddComponent<host::RectTransform>();
        // The slots are children known by name, made before the effect operator is added so that
        // it has them from the start.
        for (const char* slot : {"eff_photo_petal", "eff_photo_snow"})
            host::GameObject::Create(slot, &effectObject);
        effect = &effectObject.AddComponent<EffectformOperator>();
        exporter->m_GoFrameContainer = frames;
        exporter->m_GoTicketContainer = tickets;
        exporter->m_GoEffectContainer = effects;
        history = std::make_unique<PhotoModificationStep>();
    }
    void TearDown() override {
        history.reset();
        host::Resources::ResetForTests();
        host::Screen::ResetForTests();
        host::Log::ResetForTests();
        TestReset::All();
    }

    // Makes a full-size container below the screen object, so it can be called only after SetUp
    // has created screen.
    host::GameObject& Container(const char* name) {
        host::GameObject& made = host::GameObject::Create(name, screen);
        made.AddComponent<host::RectTransform>().SetSizeDelta({1280, 720});
        return made;
    }

    // Lists the types in the order the history holds them, so a test can compare a whole sequence
    // of edits at once.
    std::vector<PhotoModificationType> RecordedTypes() const {
        std::vector<PhotoModificationType> types;
        for (const auto& record : history->Records()) types.push_back(record->MType);
        return types;
    }
    // Compares whole messages, so part of a message does not match, and sees only those logged as
    // errors.
    bool Logged(const std::string& text) const {
        for (const auto& e : errors)
            if (e == text) return true;
        return false;
    }

    // Members are built in declaration order and engine_ takes clock_ in its initializer, so the
    // clock has to stay above it.
    host::ManualClock clock_;
    host::Engine engine_{clock_};
    std::vector<std::string> errors;
    host::GameObject* canvas = nullptr;
    host::GameObject* screen = nullptr;
    host::GameObject* frames = nullptr;
    host::GameObject* tickets = nullptr;
    host::GameObject* effects = nullptr;
    RectransformOperator* frame = nullptr;
    EffectformOperator* effect = nullptr;
    ExportPhotoTemplate* exporter = nullptr;
    std::unique_ptr<PhotoModificationStep> history;
};

}  // namespace photo_test
