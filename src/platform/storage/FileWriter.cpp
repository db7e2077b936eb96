#include "platform/storage/FileWriter.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include <fmt/core.h>

#include "platform/core/BackgroundWork.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/Frame.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Time.hpp"
#include "platform/storage/Files.hpp"

namespace hv::files {
namespace fs = std::filesystem;
namespace {

/// The name under which a file waits, the same however the caller spelled it.
std::string KeyOf(const fs::path& file) {
    std::error_code ignored;
    fs::path absolute = fs::absolute(file, ignored);
    return (absolute.empty() ? file : absolute).lexically_normal().string();
}

/// What one file is to become. It keeps its place in the queue when it is asked again before its turn.
struct Entry {
    std::string key;
    fs::path file;
    /// Nothing for a removal.
    std::optional<std::string> content;
    /// An append is never merged with another request; above zero, the size at which the file is first rolled over.
    bool isAppend = false;
    uintmax_t rollOverAt = 0;
    /// The numbers of the requests that it carries, the first of which gave it its place.
    std::vector<uint64_t> requests;
    bool isBeingWritten = false;
};

/// A request as the game's thread remembers it, until its result has been delivered.
struct Asked {
    uint64_t number = 0;
    int64_t frame = 0;
    WriteDone onDone;
    /// Whether someone was to hear of it when it was asked.
    bool isToldOfResult = false;
};

fs::path RolledOver(const fs::path& file) {
    fs::path rolled = file;
    return rolled.replace_extension(".1" + file.extension().string());
}

Written Append(const Entry& entry) {
    std::error_code error;
    if (entry.file.has_parent_path()) files::MakeFolders(entry.file.parent_path(), error);
    if (const auto size = fs::file_size(entry.file, error); entry.rollOverAt > 0 && !error && size >= entry.rollOverAt)
        fs::rename(entry.file, RolledOver(entry.file), error);
    // Opened so that a program that the game starts meanwhile, such as the opener of links, does not inherit it.
    // Private, as every file that Write makes.
    const int out = ::open(entry.file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    int failure = out < 0 ? errno : 0;
    for (std::string_view rest = entry.content ? std::string_view(*entry.content) : std::string_view();
         failure == 0 && !rest.empty();) {
        const ssize_t written = ::write(out, rest.data(), rest.size());
        if (written < 0 && errno != EINTR) failure = errno;
        rest.remove_prefix(static_cast<size_t>(std::max<ssize_t>(written, 0)));
    }
    if (out >= 0 && ::close(out) != 0 && failure == 0) failure = errno;
    if (failure != 0)
        return {
            fmt::format("Cannot append to '{}': {}", entry.file.string(), std::generic_category().message(failure))};
    return {};
}

Written Perform(const Entry& entry) {
    try {
        if (entry.isAppend) return Append(entry);
        if (entry.content) {
            WriteNow(entry.file, *entry.content);
        } else {
            std::error_code error;
            fs::remove(entry.file, error);
            if (error) return {fmt::format("Cannot remove '{}': {}", entry.file.string(), error.message())};
        }
        return {};
    } catch (const std::exception& error) {
        return {error.what()};
    }
}

class Writer : public Tracked {
public:
    Writer() {
        // A process that ends without ending its run still finds its files on the disk.
        static const bool isWaitedForAtExit = std::atexit([] { WaitForWrites(); }) == 0;
        static_cast<void>(isWaitedForAtExit);
        Frame::Subscribe(FramePhase::Http, {this, &Writer::Deliver});
        // The game's files are background work, at its priority.
        _thread = std::thread([this] {
            BackgroundWork::Join();
            Work();
            BackgroundWork::Leave();
        });
    }

    ~Writer() {
        WaitForAll();
        {
            const std::lock_guard lock(_mutex);
            _isStopping = true;
        }
        _changed.notify_all();
        _thread.join();
        // No frame is left to tell their owners, which are gone by now; a failure still gets its line.
        for (const Asked& asked : _asked) {
            const auto result = _results.find(asked.number);
            if (asked.isToldOfResult && result != _results.end() && !result->second.IsWritten())
                Console::Error("{}", result->second.error);
        }
    }

    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void Ask(const fs::path& file, std::optional<std::string> content, WriteDone onDone, bool isAppend = false,
             uintmax_t rollOverAt = 0) {
        const uint64_t number = ++_lastAsked;
        const bool isToldOfResult = static_cast<bool>(onDone);
        _asked.push_back({number, Time::FrameCount(), std::move(onDone), isToldOfResult});
        std::string key = KeyOf(file);
        {
            const std::lock_guard lock(_mutex);
            // Only the last request waiting can take the new content: one before another request would put the new
            // content ahead of it, and a file that is read with another, such as the settings and the files that they
            // count, could then reach the disk before it.
            Entry* waiting = _queue.empty() ? nullptr : &_queue.back();
            if (waiting && (waiting->key != key || waiting->isBeingWritten || waiting->isAppend)) waiting = nullptr;
            if (waiting && !isAppend) {
                waiting->file = file;
                waiting->content = std::move(content);
                waiting->requests.push_back(number);
            } else {
                _queue.push_back({std::move(key), file, std::move(content), isAppend, rollOverAt, {number}});
            }
        }
        _changed.notify_all();
    }

    /// A file that something waits to be appended to is read from the disk once that is done.
    std::optional<std::optional<std::string>> Pending(const fs::path& file) {
        const std::string key = KeyOf(file);
        {
            const std::lock_guard lock(_mutex);
            const auto newest =
                std::find_if(_queue.rbegin(), _queue.rend(), [&](const Entry& entry) { return entry.key == key; });
            if (newest == _queue.rend()) return std::nullopt;
            if (!newest->isAppend) return newest->content;
        }
        WaitForAll();
        return std::nullopt;
    }

    size_t PendingCount() {
        const std::lock_guard lock(_mutex);
        size_t count = 0;
        for (const Entry& entry : _queue) count += entry.requests.size();
        return count;
    }

    void WaitForAll() { WaitThrough(_lastAsked); }

    void WaitForFile(const fs::path& file) {
        const std::string key = KeyOf(file);
        std::unique_lock lock(_mutex);
        _changed.wait(
            lock, [&] { return std::ranges::none_of(_queue, [&](const Entry& entry) { return entry.key == key; }); });
    }

    double SecondsAwaited() const { return _secondsAwaited; }

private:
    /// Until every request up to that number is done.
    void WaitThrough(uint64_t number) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return _queue.empty() || _queue.front().requests.front() > number; });
    }

    void Work() {
        std::unique_lock lock(_mutex);
        while (true) {
            _changed.wait(lock, [&] { return _isStopping || !_queue.empty(); });
            if (_queue.empty()) return;
            Entry& entry = _queue.front();
            entry.isBeingWritten = true;
            lock.unlock();
            // Nothing else changes an entry that is being written, and the queue's deque keeps it in place.
            const Written result = Perform(entry);
            lock.lock();
            for (const uint64_t number : entry.requests) _results.emplace(number, result);
            _queue.pop_front();
            _changed.notify_all();
        }
    }

    /// The results of the requests of earlier frames. A virtual frame waits for them all, so that each comes back in
    /// the frame after its request.
    void Deliver() {
        const int64_t frame = Time::FrameCount();
        uint64_t lastEarlier = 0;
        for (const Asked& asked : _asked) {
            if (asked.frame >= frame) break;
            lastEarlier = asked.number;
        }
        if (lastEarlier == 0) return;
        if (Clock::IsVirtual()) {
            const auto start = std::chrono::steady_clock::now();
            WaitThrough(lastEarlier);
            _secondsAwaited += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        std::vector<std::pair<Asked, Written>> ready;
        {
            const std::lock_guard lock(_mutex);
            while (!_asked.empty() && _asked.front().number <= lastEarlier) {
                const auto result = _results.find(_asked.front().number);
                if (result == _results.end()) break;
                ready.emplace_back(std::move(_asked.front()), std::move(result->second));
                _results.erase(result);
                _asked.pop_front();
            }
        }
        for (const auto& [asked, result] : ready) {
            if (const WriteDone& onDone = asked.onDone) {
                Console::Guard([&onDone, &written = result] { onDone(written); });
            } else if (asked.isToldOfResult && !result.IsWritten()) {
                Console::Error("{}", result.error);  // Its owner is gone, as at the end of the run.
            }
        }
    }

    // Of the game's thread.
    std::deque<Asked> _asked;
    /// Read by waits on any thread.
    std::atomic<uint64_t> _lastAsked = 0;
    double _secondsAwaited = 0;

    // Shared with the writer's thread.
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Entry> _queue;
    std::map<uint64_t, Written> _results;
    bool _isStopping = false;

    std::thread _thread;
};

/// The writer of the run. The game's thread makes it and ends it with the run; the servers' threads read and write
/// files meanwhile, and hold it under the shared lock while they use it, so that it cannot go from under them.
class CurrentWriter {
public:
    /// For the game's thread, which alone makes and ends it.
    Writer& Get() {
        if (Writer* current = _writer.load()) return *current;
        auto* made = new Writer();
        _writer.store(made);
        OnRunEnd([this] {
            _writer.load()->WaitForAll();  // Until then the other threads still read what waits.
            Writer* ending = nullptr;
            {
                const std::unique_lock lock(_mutex);
                ending = _writer.exchange(nullptr);
            }
            delete ending;
        });
        return *made;
    }

    /// From any thread: `use` is given the writer, or null when this run has made none.
    template <class Use>
    auto With(Use use) {
        const std::shared_lock lock(_mutex);
        return use(_writer.load());
    }

private:
    std::shared_mutex _mutex;
    std::atomic<Writer*> _writer = nullptr;
};

/// Never destroyed, for what reads files as the process ends.
CurrentWriter& TheWriter() {
    static auto* current = new CurrentWriter();
    return *current;
}

}  // namespace

void WriteLater(const fs::path& file, std::string content, WriteDone onDone) {
    TheWriter().Get().Ask(file, std::move(content), std::move(onDone));
}

void RemoveLater(const fs::path& file, WriteDone onDone) {
    TheWriter().Get().Ask(file, std::nullopt, std::move(onDone));
}

void AppendLater(const fs::path& file, std::string text, uintmax_t rollOverAt, WriteDone onDone) {
    TheWriter().Get().Ask(file, std::move(text), std::move(onDone), true, rollOverAt);
}

void WaitForWrites() {
    TheWriter().With([](Writer* current) {
        if (current) current->WaitForAll();
    });
}

void WaitForWritesOf(const fs::path& file) {
    TheWriter().With([&](Writer* current) {
        if (current) current->WaitForFile(file);
    });
}

size_t PendingWrites() {
    return TheWriter().With([](Writer* current) { return current ? current->PendingCount() : 0; });
}

std::optional<std::optional<std::string>> PendingContent(const fs::path& file) {
    return TheWriter().With([&](Writer* current) {
        return current ? current->Pending(file) : std::optional<std::optional<std::string>>();
    });
}

double SecondsAwaited() {
    return TheWriter().With([](const Writer* current) { return current ? current->SecondsAwaited() : 0.0; });
}

}  // namespace hv::files
