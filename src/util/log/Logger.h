#pragma once

#include <charconv>
#include <deque>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include "host/log/Log.h"
#include "host/scene/Component.h"

// A developer component a scene author places on an object: it copies every message of the host's
// log into "OpenCloseLog.txt" in the persistent data folder and keeps the last lines for an on-screen
// list that opens by itself after an error. The lists are class-wide: a second Logger shares them.
class Logger : public host::Component {
public:
    static constexpr const char* kFileName = "OpenCloseLog.txt";
    // The on-screen list holds at most this many lines.
    static constexpr std::size_t kMaxLines = 21;

    ~Logger() override;

    // Joins the values' texts with ", " and, while the application is playing, adds the result to
    // the on-screen list (dropping the oldest line when the list is full).
    template <class... Values>
    static void Log(const Values&... values) {
        AddLine(Join({Text(values)...}));
    }

    static const std::deque<std::string>& mLines() { return Lines(); }
    static const std::vector<std::string>& mWriteTxt() { return WaitingTexts(); }
    // Forgets both class-wide lists (tests).
    static void ResetForTests();

    const std::filesystem::path& outpath() const { return outpath_; }
    bool openLog = false;
    float scrollPosition[2] = {0, 0};

    // The lines as the on-screen list shows them: a line holding "Error" in red, else one holding
    // "Log" in yellow; other lines are not shown.
    static std::vector<std::string> ShownLines();

    // Stops listening to the host's log, writes "删除文件" to it and deletes the file. Nothing in the
    // client runs it.
    void CleanUp();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    void HandleLog(const std::string& message, const std::string& stackTrace, host::LogType type);
    // The Open/Close area and, while open, the list (developer builds only).
    void OnGUI();
    static void AddLine(std::string line);
    static std::deque<std::string>& Lines();
    static std::vector<std::string>& WaitingTexts();

    static std::string Join(const std::vector<std::string>& texts);
    static std::string Text(const std::string& value) { return value; }
    static std::string Text(const char* value) { return value; }
    template <class Number>
    requires std::is_arithmetic_v<Number>
    static std::string Text(Number value) {
        if constexpr (std::is_same_v<Number, bool>) {
            return value ? "True" : "False";
        } else {
            char buffer[64];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
            return std::string(buffer, result.ptr);
        }
    }

    std::filesystem::path outpath_;
    int subscription_ = 0;
    bool writeFailed_ = false;
};
