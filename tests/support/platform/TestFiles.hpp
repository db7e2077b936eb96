#pragma once

#include <sys/resource.h>

#include <csignal>
#include <string>

#include "platform/core/OrderedMap.hpp"

namespace hv::test {

/// While it lives, no file of this process can grow past a few bytes.
class FullDisk {
public:
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit limit{8, _before.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _before{};
    void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// A bundle of files, by path, that are each shorter than 256 bytes.
inline std::string PackOf(const OrderedMap<std::string, std::string>& files) {
    const auto number = [](size_t value) { return std::string{static_cast<char>(value), 0, 0, 0}; };
    std::string pack = "HVB1" + number(files.size());
    for (const auto& [path, content] : files) {
        pack += number(path.size());
        pack += path;
        pack += number(content.size());
        pack += content;
    }
    return pack;
}

}  // namespace hv::test
