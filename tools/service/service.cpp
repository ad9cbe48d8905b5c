/*
 * Runs an HTTP server on the loopback address, with its listener on a thread of its own and its
 * handlers on a pool. GET requests go through one handler, which logs the target, applies the
 * current fault, and otherwise answers with a page set by the caller or a sample page. One mutex
 * guards the fault, the pages and the log, since the caller's thread and the pool share them.
 */
#include "service/service.h"

#include <httplib.h>

#include <utility>

#include "service/sample_pages.h"

namespace service {
namespace {

constexpr const char* loopback = "127.0.0.1";
/// A stalled request holds a thread.
constexpr std::size_t threads = 32;

Answer malformed_page() {
    std::string body = "<title>こわれたページ</title><style>p{color:#;;{{ @media (((</style><table><td colspan=-3><p ";
    for (int i = 0; i < 40; ++i)
        body += "<b><div style='width:-9e9px'><tr></span>\xFF\xC0&#xD800;<img src='%'><a href>";
    // The NUL is appended as a char because a string literal would end at it; the body keeps its
    // full length.
    return {body + '\0' + "<!--"};
}

void send_stream(httplib::Response& response, bool endless) {
    // The provider runs after the handler has returned, so a stream goes out without the mutex
    // held.
    response.set_chunked_content_provider("text/html", [endless](std::size_t, httplib::DataSink& sink) {
        static const std::string piece = "<title>おおきなページ</title>" + std::string(1 << 16, 'x');
        // Returning false cancels the reply before its closing chunk. With `endless`, that happens
        // only once a write fails.
        return sink.write(piece.data(), piece.size()) && endless;
    });
}

void send(httplib::Response& response, const Answer& answer) {
    response.status = answer.status;
    response.set_content(answer.body, answer.type);
    if (!answer.location.empty()) response.set_header("Location", answer.location);
}

}  // namespace

Service::Service(int port) : server_(std::make_unique<httplib::Server>()) {
    int listening = -1;
    // Called while binding, so the captured local is still alive; it keeps the socket for the
    // second `listen` below.
    server_->set_socket_options([&listening](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listening = socket;
    });
    server_->new_task_queue = [] { return new httplib::ThreadPool(threads); };
    server_->set_keep_alive_max_count(1);
    server_->set_tcp_nodelay(true);
    server_->Get(".*", [this](const auto& request, auto& response) { handle(request, response); });

    const int bound = port == 0                               ? server_->bind_to_any_port(loopback)
                      : server_->bind_to_port(loopback, port) ? port
                                                              : -1;
    if (bound < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
    // The library's own queue is shorter than the burst of requests with which the game starts.
    listen(listening, SOMAXCONN);
    host_ = loopback + (":" + std::to_string(bound));
    // Started last, because handlers read `host_`.
    listener_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
}

Service::~Service() {
    // Wakes stalled handlers first; otherwise the join would wait for them forever.
    set_fault(Fault::none);
    server_->stop();
    listener_.join();
}

void Service::set_fault(Fault fault, std::string path_part) {
    const std::scoped_lock lock(mutex_);
    fault_ = fault;
    faulty_paths_ = std::move(path_part);
    fault_changed_.notify_all();
}

void Service::serve(const std::string& path, Answer answer) {
    const std::scoped_lock lock(mutex_);
    answers_[path] = std::move(answer);
}

std::vector<std::string> Service::take_requests() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(requests_, {});
}

void Service::handle(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex_);
    // Logged before any stall, so a request still waiting is already visible to `take_requests`.
    requests_.push_back(request.target);
    const auto fault = [&] { return request.path.find(faulty_paths_) != std::string::npos ? fault_ : Fault::none; };
    // Waiting releases the mutex, so `set_fault` can get in. A stalled request then meets the new
    // fault: after a change to `error` it gets a 500.
    fault_changed_.wait(lock, [&] { return fault() != Fault::stall; });

    switch (fault()) {
        case Fault::error: return send(response, error_page(500));
        case Fault::missing: return send(response, error_page(404));
        case Fault::drop: return send_stream(response, false);
        case Fault::huge: return send_stream(response, true);
        case Fault::malformed: return send(response, malformed_page());
        default: break;
    }
    const auto own = answers_.find(request.path);
    send(response, own != answers_.end() ? own->second : sample_page(host_, request.path, request.params));
}

}  // namespace service
