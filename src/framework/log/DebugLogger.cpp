/*
 * Sends developer log lines either to an output or to a growing text in memory, depending on
 * whether their tag is in the enabled list. The three public log calls differ only in type and
 * default colour and meet in WriteLog, which makes that choice. The switches, the tag list and the
 * kept text share one state object. Each change to the tag list is also written to the stored
 * settings.
 */
#include "framework/log/DebugLogger.hpp"

#include <algorithm>

#include "platform/core/Console.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Strings.hpp"
#include "platform/storage/StoredSettings.hpp"

namespace hv {
namespace {

struct DeveloperLog {
    std::unique_ptr<ILoggerOutput> output = std::make_unique<ConsoleLoggerOutput>();
    // Starts empty, so once the log is enabled every line is kept in memory until a tag is added.
    std::vector<LogTags> tags;
    bool isEnabled = false;
    bool isColorEnabled = false;
    std::string keptLines;
};

PerRun<DeveloperLog> developerLog;

std::string SetTag(std::string_view text, LogTags tag) { return fmt::format("[{}] {}\n", EnumName(tag), text); }

/// Line by line, because a console shows the first lines of an entry on their own.
std::string SetColor(std::string_view message, LogColor color) {
    const std::vector<std::string> lines = Split(message, '\n');
    std::string coloured;
    for (const std::string& line : lines) {
        coloured += fmt::format("<color={}>{}</color>", LogColorToHex::ToHexColor(color), line);
        // A single line gets no line break here, but with several each one does, the last
        // included: "a\nb" becomes two coloured lines that both end in a break.
        if (lines.size() > 1) coloured += '\n';
    }
    return coloured;
}

}  // namespace

void ConsoleLoggerOutput::LogMessage(LogTypes type, const std::string& message) {
    switch (type) {
        case LogTypes::Debug: Console::Write(LogType::Log, message); break;
        case LogTypes::Warning: Console::Write(LogType::Warning, message); break;
        case LogTypes::Error: Console::Write(LogType::Error, message); break;
    }
}

void DebugLogger::Log(std::string_view message, LogTags tag, LogColor color) {
    WriteLog(LogTypes::Debug, tag, message, color);
}

void DebugLogger::LogWarning(std::string_view message, LogTags tag, LogColor color) {
    WriteLog(LogTypes::Warning, tag, message, color);
}

void DebugLogger::LogError(std::string_view message, LogTags tag, LogColor color) {
    WriteLog(LogTypes::Error, tag, message, color);
}

bool DebugLogger::IsLoggerEnabled() { return developerLog->isEnabled; }

void DebugLogger::SetLoggerEnabled(bool isEnabled) { developerLog->isEnabled = isEnabled; }

bool DebugLogger::IsColorEnabled() { return developerLog->isColorEnabled; }

void DebugLogger::SetColorEnabled(bool isEnabled) { developerLog->isColorEnabled = isEnabled; }

void DebugLogger::AddTag(LogTags tag) {
    // Keeps the list free of duplicates and avoids a needless save.
    if (IsTagAllowable(tag)) return;
    developerLog->tags.push_back(tag);
    SaveChanges();
}

void DebugLogger::RemoveTag(LogTags tag) {
    std::erase(developerLog->tags, tag);
    SaveChanges();
}

bool DebugLogger::IsTagAllowable(LogTags tag) { return std::ranges::count(developerLog->tags, tag) > 0; }

// Tags are stored by number, so Engine and Map give {"tags":[1,4]}. Inserting an enumerator ahead
// of others shifts their numbers away from those already stored.
void DebugLogger::SaveChanges() {
    std::vector<std::string> numbers;
    for (const LogTags tag : developerLog->tags) numbers.push_back(std::to_string(static_cast<int>(tag)));
    StoredSettings::SetString("LoggerTags", R"({"tags":[)" + Join(numbers, ",") + "]}");
}

// Refers to the live text, which later log calls extend; copy it to keep a snapshot.
const std::string& DebugLogger::GetFullLogs() { return developerLog->keptLines; }

void DebugLogger::WriteLog(LogTypes type, LogTags tag, std::string_view message, LogColor color) {
    // While the log is disabled a line is dropped altogether, not kept.
    if (!IsLoggerEnabled()) return;
    if (IsTagAllowable(tag)) {
        // Colour is applied before the tag, so the bracketed tag stays outside the colour markup.
        developerLog->output->LogMessage(type, SetTag(IsColorEnabled() ? SetColor(message, color) : message, tag));
    } else {
        // Kept lines carry neither colour nor their type. SetTag already ends with a line break,
        // so the added one leaves a blank line before the call stack.
        developerLog->keptLines += SetTag(message, tag) + "\n" + Console::CallStack() + "\n";
    }
}

}  // namespace hv
