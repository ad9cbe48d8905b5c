/*
 * Keeps a list of address pieces, taken from the local store and then from the server, and matches
 * locations against it. An attempt ends in _complete, or through a bad reply or the time-out in
 * _error, which starts a repeating timer; that timer makes new attempts until a reply is readable.
 * A changed list replaces the old one both in memory and in the store.
 */
#include "system/ads/ad_ng.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "common/my_util.h"
#include "platform/store.h"
#include "system/hub.h"

namespace mewcrest {
namespace {

constexpr const char* store_name = "ng_ad_string";
constexpr const char* list_key = "ngArray";
constexpr double time_out_ms = 10'000;
constexpr double retry_ms = 15'000;

std::vector<std::string> lines_of(std::string_view text) {
    constexpr std::string_view line_end = "\r\n";
    std::vector<std::string> lines;
    for (auto end = text.find(line_end); end != std::string_view::npos; end = text.find(line_end)) {
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end + line_end.size());
    }
    lines.emplace_back(text);
    return lines;
}

bool is_utf8(const std::string& text) {
    try {
        // dump throws on text that isn't UTF-8, and otherwise gives at least the quotes, so the
        // result is true.
        return !nlohmann::json(text).dump().empty();
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

}  // namespace

AD_NG::AD_NG(Hub& main) : main_(main) {
    main.platform().stores.load(store_name, [this](const nlohmann::json& store) {
        ngArray_ = store.value(list_key, std::vector<std::string>{});
    });
    check_start();
}

bool AD_NG::keeps_inside(std::string_view location) const {
    return ngArray_.empty() || std::ranges::any_of(ngArray_, [&](const std::string& entry) {
               const std::string piece = MyUtil::trim(entry);
               // An empty piece would be found in every location, so blank entries are passed
               // over.
               return !piece.empty() && location.find(piece) != std::string_view::npos;
           });
}

void AD_NG::check_start() {
    const std::string url =
        "http://" + main_.settings.domain + "/api_v1/ad_ng_list.php?xram=" + std::to_string(main_.random(1, 1000));
    request_ = main_.platform().http.get(url, [this](const std::optional<std::string>& reply) {
        const bool readable = reply && is_utf8(*reply);
        readable ? _complete(*reply) : _error();
    });
    time_out_ = main_.stage().after(time_out_ms, [this] { _error(); });
}

void AD_NG::_complete(const std::string& reply) {
    const std::string text = MyUtil::trim(reply);
    request_.reset();
    time_out_.reset();
    retry_.reset();
    // An empty reply counts as an answer: the old list stays and no further attempt is made.
    if (text.empty()) return;

    std::vector<std::string> lines = lines_of(text);
    if (lines == ngArray_) return;
    ngArray_ = std::move(lines);
    main_.platform().stores.flush(store_name, {{list_key, ngArray_}});
}

void AD_NG::_error() {
    request_.reset();
    time_out_.reset();
    if (retry_) return;
    retry_ = main_.stage().every(retry_ms, [this] {
        // With the first failure at 0, attempts start at 15 and 30 seconds; one from 15 without a
        // reply is given up at 25.
        if (!request_) check_start();
    });
}

}  // namespace mewcrest
