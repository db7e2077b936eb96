#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace hv {

enum class LogType { Error, Assert, Warning, Log, Exception };

struct ConsoleLine {
    LogType type;
    std::string text;
    /// The call stack, for errors and exceptions.
    std::string stack;
};

/// The platform's log. It can be written from any thread, and listeners are called on the writer's.
class Console {
public:
    using Listener = std::function<void(const ConsoleLine&)>;

    /// Listens for as long as it lives.
    class [[nodiscard]] Subscription {
    public:
        explicit Subscription(Listener listener);
        ~Subscription();
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;

    private:
        Listener _listener;
    };

    static void Write(LogType type, std::string text);

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Log, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    /// Runs `work`; what it throws is logged as an exception and goes no further. Returns whether it ran through.
    template <class F>
    static bool Guard(F&& work) {
        try {
            work();
            return true;
        } catch (...) {
            WriteCurrentException();
            return false;
        }
    }
    static void WriteCurrentException();
    /// The callers of this function, one a line.
    static std::string CallStack();

    enum class Echo { Nothing, Problems, Everything };
    /// What also goes to standard error; at first, problems (warnings and worse).
    static void SetEcho(Echo echo);
};

}  // namespace hv
