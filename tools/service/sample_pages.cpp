/*
 * Answers requests for the service's pages with made-up ads, notices and short plain texts. The
 * path selects a page function, which reads the query through `Fields` and assembles HTML from
 * small helpers: `line` is the base of tiles and icons, `link` wraps them, and `html` adds the
 * frame and shared styles. An ad links to a page about its app, which is answered here as well.
 * Nothing is kept between requests.
 */
#include "service/sample_pages.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>

namespace service {
namespace {

using std::string;
using std::to_string;

struct App {
    string id;
    /// One letter, which is its icon.
    string mark;
    /// At most seven letters, which the narrowest ad has room for.
    string name;
    // The sentence shown under the name, and again on the app's own page.
    string line;
    // Hex digits without the `#`, which the code using them puts in front. This is the strong
    // colour of tiles and borders; `pale` is for backgrounds.
    string color;
    string pale;
};

// A load with `xram` 9 gets entry 9 % 8 = 1, "stars". The size is written out, so a removed row
// would still compile and leave an app with empty texts; change both together.
const std::array<App, 8> apps{{
    {"bakery", "麦", "こむぎパン工房", "やきたてパンのお店をひらこう", "E39A4C", "FDF1DC"},
    {"stars", "星", "ほしぞら手帳", "今夜の星座をさがしてみよう", "5B6FB5", "E6EAF8"},
    {"garden", "花", "ベランダ花だん", "一日ひとつ、花をそだてよう", "DD7C93", "FCE9EE"},
    {"fishing", "魚", "のんびり川づり", "せせらぎを聞いてひと休み", "4FA3C4", "E2F3F9"},
    {"tea", "茶", "おちゃのじかん", "おいしい三分をはかるタイマー", "6FA35C", "EAF5E2"},
    {"train", "旅", "各駅停車のたび", "小さな駅でスタンプあつめ", "C9654F", "FBE9E2"},
    {"words", "言", "ことばつみき", "ひらがなをつんであそぶパズル", "9573B8", "F0E9F8"},
    {"weather", "空", "そらもよう日記", "今日の空を一行でのこそう", "3FA89B", "E0F5F1"},
}};

/// The smallest text on any page.
constexpr int min_type = 20;

string px(int length) {
    return to_string(length) + "px";
}

/// The query's fields, with nothing in them that could be taken for markup.
class Fields {
public:
    // Keeps a reference, so the query must outlive this object.
    explicit Fields(const Query& query) : query_(query) {}

    // Replaces the opening angle bracket and the ampersand, but not quotes, so the result belongs
    // in an element's text and not in an attribute. A missing field gives an empty text. Going
    // byte by byte does no harm to Japanese, since no byte of a multi-byte UTF-8 character equals
    // either sign.
    string text(const string& name) const {
        const auto field = query_.find(name);
        string safe;
        for (const char letter : field != query_.end() ? field->second : "") {
            safe += letter == '<' ? "&lt;" : letter == '&' ? "&amp;" : string(1, letter);
        }
        return safe;
    }
    // Accepts 1 to 9999. `strtol` gives 0 for a missing field or for text that does not start with
    // a number, so those get `otherwise` too.
    int number(const string& name, int otherwise) const {
        const long value = std::strtol(text(name).c_str(), nullptr, 10);
        return value > 0 && value < 10'000 ? static_cast<int>(value) : otherwise;
    }
    // Only hex digits may reach the CSS; a value with any other character becomes grey. The length
    // is not checked.
    string color(const string& name) const {
        const string digits = text(name);
        return digits.find_first_not_of("0123456789ABCDEFabcdef") == string::npos ? digits : "808080";
    }
    /// Each load has its own random number, and so its own ad.
    const App& app() const { return apps.at(number("xram", 1) % apps.size()); }

private:
    const Query& query_;
};

// `background` comes without its `#`. Links are positioned so that the absolutely placed boxes
// inside them are measured from the link's corner. The end tags are left to the browser, which
// HTML allows for `body` and `html`.
Answer html(const string& title, const string& background, const string& body) {
    return {"<!DOCTYPE html><html lang=ja><meta charset=utf-8><title>" + title + "</title><style>" +
            "html { background: #" + background + " } body { margin: 0; color: #4D3424 }" +
            "a[href] { display: block; position: relative; color: inherit; text-decoration: none }" +
            "a div { position: absolute; white-space: nowrap }" + "</style><body>" + body};
}

Answer plain(const string& text) {
    return {text, "text/plain; charset=utf-8"};
}

/// One line of text in a box of its own height. `place` is CSS.
string line(const string& text, int size, const string& place) {
    // `place` has to come last: in CSS the later declaration wins, and `tile` and `wide` rely on
    // that to replace the line height.
    return "<div style='font-size:" + px(size) + ";line-height:" + px(size) + ";" + place + "'>" + text + "</div>";
}

string at(int left, int top) {
    return "left:" + px(left) + ";top:" + px(top) + ";";
}

string centred(int top) {
    return at(0, top) + "width:100%;text-align:center;";
}

// A line height equal to the tile's height centres the single line vertically.
string tile(const App& app, const string& text, int width, int height, int size, const string& place) {
    return line(text, size,
                place + "width:" + px(width) + ";line-height:" + px(height) + ";border-radius:" + px(height / 4) +
                    ";text-align:center;color:#FFF;background:#" + app.color);
}

// The mark takes three fifths of the side, rounded down: 45 for a side of 76.
string icon(const App& app, int side, int left, int top) {
    return tile(app, app.mark, side, side, side * 3 / 5, at(left, top));
}

// The height must be given, because the absolutely placed content adds none to the link.
string link(const App& app, int height, const string& content, const string& style = "") {
    return "<a href='/apps/" + app.id + "' style='height:" + px(height) + ";" + style + "'>" + content + "</a>";
}

/// An icon with three lines beside it, 100 high.
string row(const App& app) {
    // The icon's 76 with 12 above and below makes the 100; the texts start 16 to the right of it.
    return icon(app, 76, 12, 12) + line("サンプル広告", 20, at(104, 9)) + line(app.name, 26, at(104, 33)) +
           line(app.line, 20, at(104, 66));
}

string row_with_button(const App& app) {
    return row(app) + tile(app, "みてみる", 128, 52, 22, "right:16px;top:24px;");
}

Answer ad(const App& app, const string& background, int height, const string& content, const string& style = "") {
    return html("サンプル広告：" + app.name, background, link(app, height, content, style));
}

Answer banner(const Fields& fields) {
    return ad(fields.app(), fields.app().pale, 100, row_with_button(fields.app()));
}

Answer feed(const Fields& fields) {
    return ad(fields.app(), fields.color("bgcolor"), 100, row(fields.app()), "color:#" + fields.color("textcolor"));
}

/// Six wide to five high. `width` sets the sizes; it is centred in whatever view it gets.
Answer rectangle(const App& app, int width) {
    // Converts a length from a design 600 wide. At a width of 480, 180 becomes 144 and the height
    // of 500 becomes 400.
    const auto part = [width](int of_600) { return of_600 * width / 600; };
    // No text is smaller than 20, however narrow the view.
    const auto type = [&](int of_600) { return std::max(min_type, part(of_600)); };
    // Centres a box of known width: its left edge goes to the middle, then back by half the width.
    const auto middle = [&](int top, int wide) {
        return "left:50%;top:" + px(part(top)) + ";margin-left:" + px(-part(wide) / 2) + ";";
    };
    return ad(app, app.pale, part(500),
              line("サンプル広告", type(26), at(part(18), part(18))) +
                  tile(app, app.mark, part(180), part(180), part(108), middle(66, 180)) +
                  line(app.name, type(52), centred(part(272))) + line(app.line, type(32), centred(part(340))) +
                  tile(app, "みてみる", part(260), part(72), type(34), middle(400, 260)));
}

Answer wide(const Fields& fields) {
    const App& app = fields.app();
    // At the default of 150 the height is 90: the name takes a strip of 22 at the bottom, and the
    // icon of 44 sits in the 68 above it, 12 from the top.
    const int width = fields.number("width", 150);
    const int height = width * 3 / 5;
    return ad(app, app.pale, height,
              icon(app, 44, 10, (height - 66) / 2) + line("サンプル", min_type, at(64, height / 2 - 33)) +
                  line("広告", min_type, at(64, height / 2 - 11)) +
                  line(app.name, min_type,
                       centred(height - 22) + "line-height:22px;background:#" + fields.color("bgcolor") + ";color:#" +
                           fields.color("textcolor")));
}

Answer lone_icon(const Fields& fields) {
    const int side = fields.number("width", 100);
    return ad(fields.app(), fields.color("bgcolor"), side, icon(fields.app(), side, 0, 0));
}

// Shows every app, whatever the query says; the parameter is there to fit the table of pages.
Answer wall(const Fields& /*fields*/) {
    string body = "<p style='margin:20px;font-size:20px;text-align:center'>どれも見本のための、架空のアプリです。</p>";
    for (const App& app : apps) {
        body += link(app, 100, row_with_button(app),
                     "margin:0 14px 14px;padding:0;border-radius:22px;border:2px solid #" + app.color +
                         ";background:#" + app.pale);
    }
    return html("おすすめアプリ（サンプル）", "F7F3E6", body);
}

// Both texts are inserted as they are, so anything from a query must come through `Fields::text`.
// `pre-line` makes line breaks in `text` visible.
Answer notice(const string& title, const string& text) {
    return html(
        title, "F7F3E6",
        "<div style='margin:24px;font-size:22px'><h2>" + title + "</h2><p style='white-space:pre-line'>" + text);
}

}  // namespace

Answer sample_page(const string& host, const string& path, const Query& query) {
    const Fields fields(query);
    // Each is known by how its path ends.
    const std::map<string, std::function<Answer(const Fields&)>> pages{
        {"_fotter.php", banner},
        {"_header.php", banner},
        {"_feed.php", feed},
        {"_300_180.php", wide},
        {"_icon.php", lone_icon},
        {"_600_500.php", [](const Fields& f) { return rectangle(f.app(), f.number("width", 540)); }},
        {"/app_cm/300x250_disp_ver2.php", [](const Fields& f) { return rectangle(f.app(), 480); }},
        {"/prof/index.php", wall},
        {"/prof/app_pro.php", wall},
        {"/api_v1/ad_ng_list.php", [](const Fields&) { return plain("/inside/\r\nframe.example\r\n"); }},
        {"/api_v1/get_movie_urlstall.php", [&](const Fields&) { return plain("http://" + host + "/movie"); }},
        {"_install.php", [](const Fields&) { return plain("OK"); }},
        {"/APN/regist.php", [](const Fields&) { return plain("OK"); }},
        {"/api_v1/review.php", [](const Fields&) { return notice("レビュー（サンプル）", "ありがとうございます！"); }},
        {"/api_v1/tw_common.php", [](const Fields& f) { return notice("シェア（サンプル）", f.text("in_msg")); }},
        {"/movie", [](const Fields&) { return notice("紹介ムービー（サンプル）", "ここに動画が入ります。"); }},
        {"/bl-mewcrest", [](const Fields&) { return notice("みゃおらん", "島のねこたちと、なかよくなろう。"); }},
    };
    // The endings are tried in the map's sorted order and the first that fits wins, so a new one
    // should not be the end of another.
    for (const auto& [ending, page] : pages) {
        if (path.ends_with(ending)) return page(fields);
    }
    // These are the targets of the ads' links, and here the whole path must be equal.
    for (const App& app : apps) {
        if (path == "/apps/" + app.id) return notice(app.name, app.line + "\nこれは見本のための、架空のアプリです。");
    }
    return error_page(404);
}

// Only 404 has a title of its own; other statuses share the general one. The status is set
// afterwards, as `notice` does not take one.
Answer error_page(int status) {
    Answer page = notice(status == 404 ? "Error 404 Not Found" : "エラー：ページが表示できません", "");
    page.status = status;
    return page;
}

}  // namespace service
