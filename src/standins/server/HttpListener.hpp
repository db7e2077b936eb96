#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "standins/server/Exchange.hpp"

namespace hv::standins {

/// A web server on the loopback interface, with threads of its own, that can be told to misbehave.
class HttpListener {
public:
    using Handler = std::function<ServerAnswer(const ServerRequest&)>;

    /// Port 0 takes a free one. With one worker, requests are handled in the order in which they were sent.
    /// Throws std::runtime_error when the port cannot be had.
    HttpListener(int port, int workers, Handler handler);
    ~HttpListener();

    /// "http://127.0.0.1:<port>".
    std::string Url() const;
    void SetFault(Fault fault);

    /// Starts keeping the requests that are read, faults or not.
    void RecordRequests();
    std::vector<ServerRequest> TakeRequests();

private:
    class Implementation;

    std::unique_ptr<Implementation> _implementation;
};

}  // namespace hv::standins
