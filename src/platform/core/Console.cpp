/*
 * Hands each log line to standard error, if the echo setting lets it, and then to the subscribed
 * listeners. One lock covers both steps as well as joining and leaving, so lines from several
 * threads reach them in the same order.
 */
#include "platform/core/Console.hpp"

#include <execinfo.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

namespace hv {
namespace {

struct Listeners {
    // Recursive, since a listener may itself write or subscribe while Write holds the lock on the
    // same thread.
    std::recursive_mutex mutex;
    std::vector<const Console::Listener*> all;
};

Listeners& TheListeners() {
    // Never destroyed, so subscriptions and writers that outlast other statics still find it.
    static auto* listeners = new Listeners;
    return *listeners;
}

std::atomic<Console::Echo> currentEcho = Console::Echo::Problems;

}  // namespace

Console::Subscription::Subscription(Listener listener) : _listener(std::move(listener)) {
    const std::lock_guard lock(TheListeners().mutex);
    TheListeners().all.push_back(&_listener);
}

Console::Subscription::~Subscription() {
    // Waits for a Write on another thread to finish, so that thread is no longer inside the
    // listener afterwards.
    const std::lock_guard lock(TheListeners().mutex);
    std::erase(TheListeners().all, &_listener);
}

std::string Console::CallStack() {
    std::array<void*, 24> frames{};
    const int count = backtrace(frames.data(), frames.size());
    const std::unique_ptr<char*, void (*)(void*)> names(backtrace_symbols(frames.data(), count), std::free);
    std::string stack;
    // Frame 0 is CallStack itself. Without memory for the names the result is empty.
    for (int i = 1; names && i < count; ++i) stack.append(names.get()[i]).push_back('\n');
    return stack;
}

void Console::Write(LogType type, std::string text) {
    // Indexed by LogType, so the order must match the enum's.
    constexpr const char* Prefixes[] = {"error: ", "assertion: ", "warning: ", "", "exception: "};
    const bool isFailure = type != LogType::Log && type != LogType::Warning;
    const ConsoleLine line{type, std::move(text), isFailure ? CallStack() : ""};

    Listeners& listeners = TheListeners();
    const std::lock_guard lock(listeners.mutex);
    if (currentEcho == Echo::Everything || (currentEcho == Echo::Problems && type != LogType::Log)) {
        std::fprintf(stderr, "%s%s\n", Prefixes[static_cast<int>(type)], line.text.c_str());
    }
    // By index, because a listener that subscribes another may make the vector reallocate.
    for (size_t i = 0; i < listeners.all.size(); ++i) (*listeners.all[i])(line);
}

void Console::WriteCurrentException() {
    try {
        // Needs an exception in flight, as within a catch block; otherwise rethrowing ends the
        // process.
        throw;
    } catch (const std::exception& exception) {
        Write(LogType::Exception, exception.what());
    } catch (...) {
        Write(LogType::Exception, "unknown exception");
    }
}

void Console::SetEcho(Echo echo) { currentEcho = echo; }

}  // namespace hv
