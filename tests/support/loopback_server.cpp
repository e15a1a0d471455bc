/*
 * Records each request and then answers it from a table of handlers keyed by path, on the threads
 * of an httplib server. `Serve` is a `Handle` whose handler returns a fixed answer, and one mutex
 * guards both the table and the record against the test's thread. `Stop` raises a flag that frees
 * stalled answers before the server's thread is joined.
 */
#include "support/loopback_server.h"

#include <httplib.h>

namespace tests {

struct LoopbackServer::State {
    Answer AnswerTo(const Request& request) {
        std::unique_lock lock(mutex);
        requests.push_back(request);
        const auto found = handlers.find(request.path);
        if (found == handlers.end()) return {.status = 404};
        const auto handler = found->second;
        // The handler runs unlocked, so it may itself call `Handle` or `Requests`, and from a
        // copy, so replacing it meanwhile does no harm.
        lock.unlock();
        return handler(request);
    }

    void Respond(const httplib::Request& in, httplib::Response& out) {
        const Answer answer =
            AnswerTo({in.method, in.path, in.target, {in.headers.begin(), in.headers.end()}, in.body});
        out.status = answer.status;
        if (!answer.location.empty()) out.set_header("Location", answer.location);
        if (answer.delivery == Delivery::Whole) return out.set_content(answer.body, answer.contentType);
        // The full length is announced but half is written: of 10 bytes, 5. Returning false then
        // makes httplib drop the connection.
        out.set_content_provider(answer.body.size(), answer.contentType,
                                 [this, answer](size_t, size_t, httplib::DataSink& sink) {
                                     sink.write(answer.body.data(), answer.body.size() / 2);
                                     if (answer.delivery == Delivery::Stall) stopping.wait(false);
                                     return false;
                                 });
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::atomic<bool> stopping = false;

    std::mutex mutex;
    std::map<std::string, std::function<Answer(const Request&)>> handlers;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
    const auto respond = [this](const httplib::Request& in, httplib::Response& out) {
        state->Respond(in, out);
    };
    state->server.Get(".*", respond).Post(".*", respond).set_keep_alive_max_count(1);
    state->port = state->server.bind_to_any_port("127.0.0.1");
    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    while (!state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    Stop();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state->port) + path;
}

void LoopbackServer::Serve(const std::string& path, Answer answer) {
    Handle(path, [answer](const Request&) { return answer; });
}

void LoopbackServer::Handle(const std::string& path, std::function<Answer(const Request&)> handler) {
    const std::lock_guard lock(state->mutex);
    state->handlers[path] = std::move(handler);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(const std::string& path) const {
    const std::lock_guard lock(state->mutex);
    std::vector<Request> matching = state->requests;
    std::erase_if(matching, [&](const Request& request) { return !path.empty() && request.path != path; });
    return matching;
}

void LoopbackServer::Stop() {
    // The destructor calls this again after an explicit stop, and joining a thread twice throws.
    if (state->stopping.exchange(true)) return;
    // Stalled answers must wake first: the listening thread waits for its workers as it ends, so
    // `join` would otherwise hang.
    state->stopping.notify_all();
    state->server.stop();
    state->thread.join();
}

}  // namespace tests
