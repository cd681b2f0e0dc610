/*
 * Queues every host log message for a file and keeps a short list of recent lines for the screen.
 * Awake fixes the path and subscribes; HandleLog then fills both class-wide lists, and Update
 * empties the queue into the file. The subscription id is zero while nothing is subscribed, which
 * lets teardown run in more than one place.
 */
#include "util/log/Logger.h"

#include <exception>
#include <iostream>

#include "base/singleton/TestReset.h"
#include "host/log/LogFile.h"
#include "host/scene/Application.h"
#if CLIENT_DEV_TOOLS
#include "host/gui/Gui.h"
#include "host/scene/Screen.h"
#endif

Logger::~Logger() {
    // Never leave a handler behind that points at a freed component.
    if (subscription_ != 0) host::Log::Unsubscribe(subscription_);
}

// Built on first use, so the list exists even for a call made during static initialisation.
std::deque<std::string>& Logger::Lines() {
    static std::deque<std::string> lines;
    return lines;
}

std::vector<std::string>& Logger::WaitingTexts() {
    static std::vector<std::string> texts;
    return texts;
}

// One reset for tests reaches this class's state too.
[[maybe_unused]] const bool kLoggerResetFiled = TestReset::File(&Logger::ResetForTests);

void Logger::ResetForTests() {
    Lines().clear();
    WaitingTexts().clear();
}

std::string Logger::Join(const std::vector<std::string>& texts) {
    std::string line;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) line += ", ";
        line += texts[i];
    }
    return line;
}

void Logger::AddLine(std::string line) {
    if (!host::Application::IsPlaying()) return;
    auto& lines = Lines();
    // Dropping the front before adding keeps the size at kMaxLines: with 21 lines held, the oldest
    // goes and the new one becomes the 21st.
    if (lines.size() >= kMaxLines) lines.pop_front();
    lines.push_back(std::move(line));
}

std::vector<std::string> Logger::ShownLines() {
    std::vector<std::string> shown;
    for (const std::string& line : Lines()) {
        // Tested first, so "Log:Error in table" comes out red although it also holds "Log". A line
        // with neither word still takes up a place in the stored list.
        if (line.find("Error") != std::string::npos) {
            shown.push_back("<color=red>" + line + "</color>");
        } else if (line.find("Log") != std::string::npos) {
            shown.push_back("<color=yellow>" + line + "</color>");
        }
    }
    return shown;
}

void Logger::Awake() {
    // The path must be set before subscribing, since the queued texts are later written to it.
    outpath_ = host::Application::PersistentDataPath() / kFileName;
    host::LogFile(outpath_).EnsureExists();
    subscription_ =
        host::Log::Subscribe([this](const std::string& message, const std::string& stackTrace,
                                    host::LogType type) { HandleLog(message, stackTrace, type); });
#if CLIENT_DEV_TOOLS
    host::Gui::AddDrawer(*this, [this] { OnGUI(); });
#endif
}

void Logger::OnGUI() {
#if CLIENT_DEV_TOOLS
    const float width = static_cast<float>(host::Screen::width());
    const float height = static_cast<float>(host::Screen::height());
    host::Gui::BeginArea({width / 2, 10, width / 10, height / 2});
    // Drawn before the early return, so the button is still there to open a closed list.
    if (host::Gui::Button({width / 2, 10, width / 10, width / 20}, "Open/Close")) openLog = !openLog;
    host::Gui::EndArea();
    if (!openLog) return;
    host::Gui::SetColor({1, 0, 0, 1});
    const glm::vec2 scrolled = host::Gui::BeginScrollView({0, 0, width, height}, {scrollPosition[0], scrollPosition[1]});
    // The view hands back the new offset, which has to be kept for the next draw or the list would
    // not stay scrolled.
    scrollPosition[0] = scrolled.x;
    scrollPosition[1] = scrolled.y;
    const host::GuiStyle style{26, {1, 0, 0, 1}, false};
    float y = 0;
    for (const std::string& line : ShownLines()) {
        host::Gui::Label({0, y, width, 30}, line, style);
        y += 30;
    }
    host::Gui::EndScrollView();
#endif
}

void Logger::Start() { host::Log::Info(outpath_.string()); }

void Logger::OnApplicationQuit() { host::Log::Info("Quit"); }

void Logger::OnDestroy() {
    if (subscription_ != 0) host::Log::Unsubscribe(subscription_);
    // Cleared so that the destructor does not unsubscribe the same id again.
    subscription_ = 0;
}

void Logger::HandleLog(const std::string& message, const std::string& stackTrace, host::LogType type) {
    // Every message adds two entries, the second one empty when there is no trace. Types other
    // than errors, exceptions and plain logs reach the file but not the screen.
    WaitingTexts().push_back(message);
    WaitingTexts().push_back(stackTrace);
    if (type == host::LogType::Error || type == host::LogType::Exception) {
        openLog = true;
        AddLine("Error:" + message);
    } else if (type == host::LogType::Log) {
        AddLine("Log:" + message);
    }
}

void Logger::Update() {
    auto& waiting = WaitingTexts();
    if (waiting.empty()) return;
    try {
        host::LogFile(outpath_).Append(waiting);
        // Reached only when the append did not throw, so a failed write loses nothing from the
        // queue.
        waiting.clear();
        writeFailed_ = false;
    } catch (const std::exception& error) {
        // The texts stay queued for the next frame. Said once per failure, and not through the
        // host's log, which would queue the complaint itself every frame.
        if (!writeFailed_) std::cerr << "Logger: " << error.what() << '\n';
        writeFailed_ = true;
    }
}

void Logger::CleanUp() {
    // Unsubscribing comes first, so this component does not queue the message logged below.
    if (subscription_ != 0) host::Log::Unsubscribe(subscription_);
    subscription_ = 0;
    host::Log::Info("删除文件");
    host::LogFile(outpath_).Remove();
}
