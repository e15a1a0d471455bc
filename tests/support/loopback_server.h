#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tests {

/// A real HTTP server on a free loopback port. A path without an answer gives 404.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string target;  ///< Path and query, as sent.
        std::map<std::string, std::string> headers;
        std::string body;
    };

    /// `Stall` and `Cut` send half the body, and then hang or close the connection.
    enum class Delivery { Whole, Stall, Cut };

    struct Answer {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
        std::string location;
        Delivery delivery = Delivery::Whole;
    };

    LoopbackServer();
    ~LoopbackServer();

    std::string Url(const std::string& path = "") const;

    /// For GET and POST; replaces an earlier answer. A handler runs on the server's thread.
    void Serve(const std::string& path, Answer answer);
    void Handle(const std::string& path, std::function<Answer(const Request&)> handler);

    /// Those received so far; with a path, only those for it.
    std::vector<Request> Requests(const std::string& path = "") const;

    /// Connections are refused from now on.
    void Stop();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace tests
