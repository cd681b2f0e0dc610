#include "util/log/Logger.h"

#include <exception>
#include <iostream>

#include "base/singleton/TestReset.h"
#include "host/log/LogFile.h"
#include "host/scene/Application.h"

Logger::~Logger() {
    // Never leave a handler behind that points at a freed component.
    if (subscription_ != 0) host::Log::Unsubscribe(subscription_);
}

std::deque<std::string>& Logger::Lines() {
    static std::deque<std::string> lines;
    return lines;
}

std::vector<std::string>& Logger::WaitingTexts() {
    static std::vector<std::string> texts;
    return texts;
}

// One reset for tests reaches this class's state too.
[[maybe_unused]] const bool kResetFiled = TestReset::File(&Logger::ResetForTests);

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
    if (lines.size() >= kMaxLines) lines.pop_front();
    lines.push_back(std::move(line));
}

std::vector<std::string> Logger::ShownLines() {
    std::vector<std::string> shown;
    for (const std::string& line : Lines()) {
        if (line.find("Error") != std::string::npos) {
            shown.push_back("<color=red>" + line + "</color>");
        } else if (line.find("Log") != std::string::npos) {
            shown.push_back("<color=yellow>" + line + "</color>");
        }
    }
    return shown;
}

void Logger::Awake() {
    outpath_ = host::Application::PersistentDataPath() / kFileName;
    host::LogFile(outpath_).EnsureExists();
    subscription_ =
        host::Log::Subscribe([this](const std::string& message, const std::string& stackTrace,
                                    host::LogType type) { HandleLog(message, stackTrace, type); });
}

void Logger::Start() { host::Log::Info(outpath_.string()); }

void Logger::OnApplicationQuit() { host::Log::Info("Quit"); }

void Logger::OnDestroy() {
    if (subscription_ != 0) host::Log::Unsubscribe(subscription_);
    subscription_ = 0;
}

void Logger::HandleLog(const std::string& message, const std::string& stackTrace, host::LogType type) {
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
    if (subscription_ != 0) host::Log::Unsubscribe(subscription_);
    subscription_ = 0;
    host::Log::Info("删除文件");
    host::LogFile(outpath_).Remove();
}
