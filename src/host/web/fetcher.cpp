/*
 * Runs GET requests on one curl multi handle that the transfers share. A Transfer adds its easy
 * handle on construction; Fetcher::step() must then be called again and again, and it feeds bytes
 * to receive() and calls finish() when a transfer ends. The easy handle carries a pointer to its
 * Transfer, so a Transfer must stay where it was made.
 */
#include "host/web/fetcher.h"

#include <curl/curl.h>

#include "platform/web_address.h"

namespace host {
namespace {

constexpr long most_redirects = 10;
constexpr int longest_wait_ms = 2;

// `T` must be the very type that curl writes for `what`, such as long for a status, as it writes
// through a bare pointer.
template <typename T>
T info(CURL* easy, CURLINFO what) {
    T value{};
    curl_easy_getinfo(easy, what, &value);
    return value;
}

std::string text_info(CURL* easy, CURLINFO what) {
    const char* text = info<char*>(easy, what);
    return text != nullptr ? text : "";
}

bool is_on_this_machine(const std::string& url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

}  // namespace

Fetcher::Fetcher() : multi_(nullptr, [](void* multi) { curl_multi_cleanup(multi); }) {}

void Fetcher::step() {
    if (!multi_) return;
    int count = 0;
    curl_multi_perform(multi_.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
        // CURLE_OK means that the transfer came through, whatever the status: a 404 is a whole
        // reply too.
        info<Transfer*>(message->easy_handle, CURLINFO_PRIVATE)->finish(message->data.result == CURLE_OK);
    }
}

void Fetcher::await_activity() {
    if (multi_) curl_multi_poll(multi_.get(), nullptr, 0, longest_wait_ms, nullptr);
}

Transfer::Transfer(Fetcher& fetcher, const std::string& url, std::chrono::milliseconds time_out)
    : fetcher_(fetcher), url_(url), easy_(nullptr, curl_easy_cleanup) {
    // An address that is refused leaves easy_ empty, which makes the transfer done without a
    // reply.
    if (platform::is_web_address(url)) easy_.reset(curl_easy_init());
    done_ = !easy_;
    if (done_) return;

    // curl_easy_setopt is variadic and converts nothing, so numbers must be passed as long.
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, most_redirects);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(time_out.count()));
    set(CURLOPT_USERAGENT, "mewcrest");
    set(CURLOPT_NOSIGNAL, 1L);
    // Or else cancelling would wait for a slow name look-up.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_WRITEFUNCTION, &receive);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_PRIVATE, this);
    if (is_on_this_machine(url)) set(CURLOPT_PROXY, "");

    // A game without a service never gets as far as setting up the network.
    if (!fetcher_.multi_) fetcher_.multi_.reset(curl_multi_init());
    done_ = curl_multi_add_handle(fetcher_.multi_.get(), easy_.get()) != CURLM_OK;
}

Transfer::~Transfer() {
    // Must come before easy_ is cleaned up, which happens after this body.
    if (easy_) curl_multi_remove_handle(fetcher_.multi_.get(), easy_.get());
}

std::size_t Transfer::receive(const char* data, std::size_t size, std::size_t count, void* transfer) {
    std::string& body = static_cast<Transfer*>(transfer)->body_;
    // Refusing the bytes makes curl fail the transfer. The limit is 2 << 20, or 2,097,152 bytes,
    // and a body of just that size still passes.
    if (body.size() + size * count > largest_body) return CURL_WRITEFUNC_ERROR;
    body.append(data, size * count);
    return size * count;
}

void Transfer::finish(bool whole) {
    done_ = true;
    if (!whole) return;
    CURL* easy = easy_.get();
    // Without a redirect, the address is reported just as it was passed in.
    const bool redirected = info<long>(easy, CURLINFO_REDIRECT_COUNT) > 0;
    reply_ = Reply{.status = info<long>(easy, CURLINFO_RESPONSE_CODE),
                   .location = redirected ? text_info(easy, CURLINFO_EFFECTIVE_URL) : url_,
                   .content_type = text_info(easy, CURLINFO_CONTENT_TYPE),
                   .body = std::move(body_)};
}

}  // namespace host
