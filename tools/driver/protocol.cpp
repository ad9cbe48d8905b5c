/*
 * Translates between lines of text and calls on the driver. For each line a `Command` is made,
 * which reads the command's name, looks it up in a table and lets the handler read its own
 * arguments from the rest of the line. Handlers add fields to a reply that starts as a success,
 * while any standard exception replaces it with an error reply. Only the driver carries state from
 * one line to the next.
 */
#include "driver/protocol.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <sstream>

#include "host/web/page_view.h"
#include "stage/text_field.h"

namespace drive {
namespace {

using Json = nlohmann::ordered_json;

/// One command line being carried out. Each command adds its fields to the reply.
class Command {
public:
    Command(Driver& driver, const std::string& line) : driver_(driver), words_(line) {}

    Json run() {
        // Built once, on the first command. The lambdas capture nothing, so they convert to plain
        // function pointers and get the current command as their argument.
        static const std::map<std::string, void (*)(Command&)> commands{
            {"tick", [](Command& c) { c.driver_.tick(c.amount<int>()); }},
            {"play", [](Command& c) { c.play(); }},
            {"wait", [](Command& c) { c.driver_.wait(c.amount<double>()); }},
            {"deactivate", [](Command& c) { c.driver_.deactivate(); }},
            {"activate", [](Command& c) { c.driver_.activate(); }},
            {"exit", [](Command& c) { c.driver_.exit(); }},
            {"press", [](Command& c) { c.driver_.press(c.point()); }},
            {"move", [](Command& c) { c.driver_.move(c.point()); }},
            {"release", [](Command& c) { c.driver_.release(c.point()); }},
            {"find", [](Command& c) { c.list(c.driver_.find(c.next<std::string>("a path"))); }},
            {"tap", [](Command& c) { c.driver_.tap(c.next<std::string>("a path")); }},
            {"buttons", [](Command& c) { c.list(c.driver_.buttons()); }},
            {"texts", [](Command& c) { c.list(c.driver_.texts()); }},
            {"scene", [](Command& c) { c.reply_["scene"] = or_null(c.driver_.scene()); }},
            {"views", [](Command& c) { c.views(); }},
            {"events", [](Command& c) { c.events(); }},
            {"shot", [](Command& c) { c.driver_.shot(c.next<std::string>("a file")); }},
            {"symbols", [](Command& c) { c.symbols(); }},
            {"sheet", [](Command& c) { c.sheet(); }},
        };
        // Reads the first word, which leaves the stream at the arguments the handler expects. A
        // blank line fails here with "expected a command".
        const auto name = next<std::string>("a command");
        const auto command = commands.find(name);
        if (command == commands.end()) throw std::invalid_argument("there is no command \"" + name + "\"");
        command->second(*this);
        return reply_;
    }

private:
    // Lets a reply tell "none" apart from a text, by giving null for an empty one.
    static Json or_null(std::string_view text) { return text.empty() ? Json() : Json(text); }
    static Json sides(const stage::Rect& rect) { return {rect.left, rect.top, rect.width, rect.height}; }

    template <typename T>
    T next(const std::string& what) {
        // Reads one word, split at white space, so a path or file name given to a command cannot
        // contain a space.
        T value{};
        if (!(words_ >> value)) throw std::invalid_argument("expected " + what);
        return value;
    }

    template <typename T>
    T amount() {
        // Zero is accepted: `play 0` replies with an empty list of times.
        const T value = next<T>("a number");
        if (value < 0) throw std::invalid_argument("time cannot run backwards");
        return value;
    }

    // The braces matter: they guarantee evaluation from left to right, so x is read before y.
    // Arguments in an ordinary call have no such order.
    stage::Point point() { return {next<double>("x"), next<double>("y")}; }

    void play() {
        // `ordered_json` keeps its fields in a vector, so adding another key to `reply_` would
        // leave `times` dangling. The same holds for the references taken in the methods below.
        Json& times = reply_["ms"] = Json::array();
        for (int frames = amount<int>(); frames > 0; --frames) {
            // The steady clock is used because changes to the system's time do not affect it. Each
            // entry is the duration of one frame's `play` call.
            const auto start = std::chrono::steady_clock::now();
            driver_.play();
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }

    void list(const Nodes& nodes) {
        Json& found = reply_["found"] = Json::array();
        for (stage::Node* node : nodes) found.push_back(describe(*node));
    }

    // Gives every node the same keys, with null where one does not apply, such as `frame` for a
    // node that is no clip. `overflow` is the exception and appears for text fields alone.
    Json describe(stage::Node& node) const {
        const auto* clip = dynamic_cast<stage::Clip*>(&node);
        const auto* field = dynamic_cast<stage::TextField*>(&node);
        const auto at = driver_.at(node);
        Json object{{"path", path_of(node)},
                    {"symbol", or_null(symbol_of(node))},
                    {"frame", clip != nullptr ? Json(clip->frame()) : Json()},
                    {"text", field != nullptr ? Json(field->text()) : Json()},
                    {"x", node.to_stage().x},
                    {"y", node.to_stage().y},
                    {"bounds", sides(node.stage_bounds())},
                    {"at", at ? Json{at->x, at->y} : Json()}};
        if (field != nullptr) object["overflow"] = field->overflows();
        return object;
    }

    void views() {
        Json& all = reply_["views"] = Json::array();
        for (const host::PageView* view : driver_.host.web.views()) {
            all.push_back({{"url", view->location()}, {"title", view->title()}, {"bounds", sides(view->viewport())}});
        }
    }

    void events() {
        Json& all = reply_["events"] = Json::array();
        for (const host::Event& event : driver_.host.events.take()) {
            Json& entry = all.emplace_back(Json{{"kind", event.kind}});
            for (const auto& field : event.fields) {
                // The visit stores each value under its own JSON type, not as text. A field named
                // "kind" would overwrite the event's kind.
                std::visit([&](const auto& value) { entry[field.first] = value; }, field.second);
            }
        }
    }

    void symbols() {
        stage::Library& library = driver_.host.stage.library();
        Json& all = reply_["symbols"] = Json::object();
        // Maps each symbol's name to its number of frames.
        for (const std::string& name : library.names()) all[name] = library.symbol(name)->frames;
    }

    void sheet() {
        const auto file = next<std::string>("a file");
        // The file's name has to be read first, since the iterator takes all the words that
        // remain. The empty braces are the end iterator.
        driver_.sheet(file, {std::istream_iterator<std::string>(words_), {}});
    }

    Driver& driver_;
    std::istringstream words_;
    Json reply_{{"ok", true}};
};

}  // namespace

std::string answer(Driver& driver, const std::string& line) {
    Json reply;
    try {
        // The reply is assigned only if the command succeeds, so fields gathered before a failure
        // are dropped. What the driver had already done is not undone.
        reply = Command(driver, line).run();
    } catch (const std::exception& error) {
        reply = {{"ok", false}, {"error", error.what()}};
    }
    // An indent of -1 keeps the reply on one line, with line breaks inside strings escaped.
    // Invalid UTF-8 is replaced, because by default `dump` would throw, and this call is outside
    // the `try`.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace drive
