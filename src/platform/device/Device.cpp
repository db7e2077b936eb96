/*
 * Answers questions about the application and the machine from the settings, the system and facts
 * kept for the run, and opens links through the desktop's opener. OpenUrl starts the opener as a
 * child process, and a detached thread waits for it. That thread only notes a failed address in a
 * list under a mutex; the run's OpeningReporter empties the list in the Http phase of a frame and
 * shows the dialog, so prompts are used in the game's thread alone.
 */
#include "platform/device/Device.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/CommandLine.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/Frame.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Settings.hpp"
#include "platform/core/Strings.hpp"
#include "platform/core/Time.hpp"
#include "platform/device/DeviceServices.hpp"
#include "platform/device/Prompts.hpp"
#include "platform/input/Input.hpp"
#include "platform/net/CallLog.hpp"
#include "platform/net/HttpTypes.hpp"
#include "platform/storage/FileWriter.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/Guid.hpp"

namespace hv {
namespace {

struct Facts {
    std::string uniqueId;
    std::string graphicsVendor;
    std::string appLanguage;
    std::string graphicsName;
};

PerRun<Facts> facts;

// A file that is absent or blank gets the new id, written later. If reading throws, the file is
// left as it is and the new id serves this run only, kept in `facts` by UniqueId. A failed write
// is logged, and the id is returned all the same.
std::string LoadOrMakeUniqueId() {
    const std::filesystem::path file = Folders::Persistent() / "device-id";
    std::string id = ReplaceAll(NewGuid(), "-", "");
    try {
        const std::string stored(Trim(files::ReadIfExists(file).value_or("")));
        if (!stored.empty()) return stored;
        files::WriteLater(file, id + "\n", [](const files::Written& result) {
            if (!result.IsWritten()) Console::Error("{}", result.error);
        });
    } catch (const files::FileError& error) {
        Console::Error("{}", error.what());
    }
    return id;
}

utsname SystemNames() {
    utsname names{};
    ::uname(&names);
    return names;
}

// Accepts letters followed directly by a colon: "https:" passes, while "-h", "page" and "a/b:c" do
// not.
bool HasScheme(std::string_view url) {
    const size_t end = ToLowerAscii(url).find_first_not_of("abcdefghijklmnopqrstuvwxyz");
    return end > 0 && end != url.npos && url[end] == ':';
}

constexpr char Opener[] = "xdg-open";

}  // namespace

std::string Device::ReadableMail(std::string_view url) {
    // The scheme's length is cut off unchecked, so the caller must make sure that the address
    // begins with "mailto:", in whatever case.
    url.remove_prefix(std::string_view("mailto:").size());
    const std::size_t query = url.find('?');
    std::string text = "To: " + UnescapeUrl(url.substr(0, query));
    std::string body;
    for (std::string_view rest = query == url.npos ? std::string_view() : url.substr(query + 1); !rest.empty();) {
        const std::size_t end = rest.find('&');
        const std::string_view field = rest.substr(0, end);
        rest = end == rest.npos ? std::string_view() : rest.substr(end + 1);
        const std::size_t equals = field.find('=');
        const std::string name = ToLowerAscii(field.substr(0, equals));
        const std::string value = equals == field.npos ? std::string() : UnescapeUrl(field.substr(equals + 1));
        // The body is kept apart because it goes last, wherever it stands in the query:
        // "?body=Yo&subject=Hi" gives the line "Subject: Hi", an empty line and then "Yo". Of two
        // bodies the later one counts.
        if (name == "body") {
            body = value;
        } else {
            // A field such as "=x" has an empty name; the blank and the min() keep the indexing
            // and the substr within range.
            text += "\n" + std::string(1, static_cast<char>(std::toupper(name.empty() ? ' ' : name[0]))) +
                    name.substr(std::min<std::size_t>(1, name.size())) + ": " + value;
        }
    }
    // Tabs and spaces line the fields up in a mail program; on screen one space reads better.
    std::string spaced;
    for (const char c : body) {
        const bool blank = c == '\t' || c == ' ';
        // Each run of tabs and spaces becomes one space, while line breaks are kept.
        if (!blank || spaced.empty() || spaced.back() != ' ') spaced += blank ? ' ' : c;
    }
    return text + "\n\n" + spaced;
}

namespace {

/// Says on screen, not only in the log, that a link went nowhere. A mail's text is shown readably and can be copied,
/// so that it can still be sent by hand.
void TellCannotOpen(const std::string& url, const std::string& why) {
    Console::Warning("Cannot open {}: {}", url, why);
    IPrompts* prompts = DeviceServices::Current().prompts.get();
    if (!prompts) return;
    if (!ToLowerAscii(url).starts_with("mailto:")) {
        prompts->ShowDialog({.title = "Link not opened", .body = why + "\n\n" + url, .firstButton = "OK"}, {});
        return;
    }
    const std::string mail = Device::ReadableMail(url);
    prompts->ShowDialog({.title = "Mail not sent",
                         .body = "No mail program opened it: Copy takes its text.\n\n" + mail,
                         .firstButton = "Copy",
                         .secondButton = "OK"},
                        [mail](DialogButton answer) {
                            // The answer comes later, so the handler holds its own copy of the
                            // mail.
                            if (answer == DialogButton::First) Keyboard::SetClipboard(mail);
                        });
}

/// The addresses whose opener has failed, written by the threads that wait for the openers. It outlives every run.
struct FailedOpenings {
    std::mutex mutex;
    std::vector<std::string> urls;
};

FailedOpenings& Failures() {
    static FailedOpenings failures;
    return failures;
}

/// Tells of the failed openings in the game's own thread.
struct OpeningReporter : Tracked {
    OpeningReporter() { Frame::Subscribe(FramePhase::Http, {this, &OpeningReporter::Report}); }

    void Report() {
        std::vector<std::string> urls;
        {
            const std::lock_guard lock(Failures().mutex);
            // Takes the whole list and leaves it empty, so each failure is told once. The lock is
            // released before the dialogs, so the waiting threads are not held up by them.
            urls = std::exchange(Failures().urls, {});
        }
        for (const std::string& url : urls)
            TellCannotOpen(url, "This computer found no program to open it, such as a web browser.");
    }
};

PerRun<OpeningReporter> reporter;

void RunOpener(std::string url) {
    std::string program = Opener;
    // The address travels as one argument with no shell in between, so characters such as "&" or
    // ";" in it have no special meaning. The array must end with null.
    char* const arguments[] = {program.data(), url.data(), nullptr};
    // The opener names every browser that it looked for and did not find; the game says once what came of it.
    posix_spawn_file_actions_t quiet{};
    ::posix_spawn_file_actions_init(&quiet);
    ::posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    // Looks the program up in PATH and returns an error number, 0 when the child was started.
    const int failure = ::posix_spawnp(&child, program.c_str(), &quiet, nullptr, arguments, environ);
    ::posix_spawn_file_actions_destroy(&quiet);
    if (failure != 0) {
        return TellCannotOpen(url, fmt::format("This computer has no program to open links: {} is missing (it "
                                               "comes with the package xdg-utils).",
                                               program));
    }
    static_cast<void>(*reporter);  // Made now, in the game's thread.
    // waitpid blocks until the opener ends, which would freeze the game in its own thread. It also
    // collects the child, which would otherwise remain as a zombie. The address is moved in
    // because the thread outlives this call.
    std::thread([child, url = std::move(url)] {
        int status = 0;
        // Only an opener that exits by itself with a status other than 0 counts as failed; one
        // ended by a signal is passed over in silence.
        if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 0) return;
        const std::lock_guard lock(Failures().mutex);
        Failures().urls.push_back(url);
    }).detach();
}

}  // namespace

std::string AppInfo::Version() { return Settings::Get("version", HALVANE_VERSION); }

RuntimePlatform AppInfo::Platform() {
    const std::string name = ToLowerAscii(Settings::Get("platform", "android"));
    if (name == "android") return RuntimePlatform::Android;
    if (name == "ios") return RuntimePlatform::IPhonePlayer;
    if (name == "editor") return RuntimePlatform::Editor;
    throw UsageError("the setting platform must be android, ios or editor");
}

std::string Device::UniqueId() {
    // The setting is asked first on each call, so neither the file nor the kept id is touched
    // while it is there.
    if (Settings::Has("device-id")) return Settings::Get("device-id");
    if (facts->uniqueId.empty()) facts->uniqueId = LoadOrMakeUniqueId();
    return facts->uniqueId;
}

std::string Device::Model() { return fmt::format("PC ({})", SystemNames().machine); }

std::string Device::OperatingSystem() {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

// The product is taken before the shift: 4,194,304 pages of 4,096 bytes make 16,384 megabytes.
int Device::MemoryMegabytes() { return static_cast<int>(::sysconf(_SC_PHYS_PAGES) * ::sysconf(_SC_PAGESIZE) >> 20); }

std::string Device::Locale() {
    std::string locale = Settings::Get("locale");
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The setting wins, then the first variable that is not empty, in the order of the list.
        if (const char* value = std::getenv(variable); value && locale.empty()) locale = value;
    }
    // The encoding goes before the test below: "pt_BR.UTF-8" becomes "pt_BR", and "C.UTF-8"
    // becomes "C" and so "en_US".
    locale = locale.substr(0, locale.find_first_of(".@"));
    return locale.empty() || locale == "C" || locale == "POSIX" ? "en_US" : locale;
}

const std::string& Device::AppLanguage() { return facts->appLanguage; }
void Device::SetAppLanguage(std::string code) { facts->appLanguage = std::move(code); }

std::string Device::GraphicsVendor() { return facts->graphicsVendor; }
std::string Device::GraphicsName() { return facts->graphicsName; }

void Device::SetGraphics(std::string vendor, std::string name) {
    facts->graphicsVendor = std::move(vendor);
    facts->graphicsName = std::move(name);
}

void Device::OpenUrl(const std::string& url) {
    // Without a scheme, the opener would take the text for a file or for one of its options.
    if (!HasScheme(url)) return Console::Warning("Cannot open \"{}\": it is not an address", url);
    CallLog::Record(CallKind::Device, "OpenUrl", {url});
    // The call is recorded before this test, so the log holds it for virtual and real runs alike.
    if (!Clock::IsVirtual()) RunOpener(url);
}

std::string Device::ShippedPageAddress(const std::string& page) {
    std::string address = "file://";
    for (const auto& part : (Folders::Data() / "pages" / page).relative_path())
        address += "/" + EscapeUrl(part.string());
    return address;
}

void Device::Vibrate() { CallLog::Record(CallKind::Device, "Vibrate"); }

}  // namespace hv
