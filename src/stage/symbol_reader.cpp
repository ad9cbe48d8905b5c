/*
 * Reads JSON declarations into Symbol trees. Construction loads all files, gathers their shared
 * values and indexes every declared name; read() then builds one symbol on request. For each
 * symbol, trace() follows the chain of definitions it is based on and binds parameters, and
 * build() takes each field from the nearest definition that has it and recurses into the children.
 * Scopes live in a deque for the length of one read, since values refer to them, while shapes are
 * shared across reads.
 */
#include "stage/symbol_reader.h"

#include <stdexcept>

#include "stage/element_fields.h"
#include "stage/html.h"

namespace stage {
namespace {

// Bounds both the chain of bases and the nesting of symbols, so that circular declarations end in
// an error instead of endless recursion.
constexpr int deepest_nesting = 40;

Bindings bindings_of(const Value& object) {
    const auto members = object.members();
    return {members.begin(), members.end()};
}

/// Every combination of the counters in a `for` or a `repeat`; one empty combination when there are none.
std::vector<Bindings> combinations(const Value& counters) {
    // Starting from one empty combination lets each counter multiply the list: counters of 1 to 2
    // and 1 to 3 give six. A range whose first number exceeds its last leaves none.
    std::vector<Bindings> all(1);
    for (const auto& [counter, source] : counters.members()) {
        // The range is read once for each counter, outside the combinations made so far, so it
        // cannot depend on an earlier counter.
        const std::vector<Value> range = source.resolved().items();
        if (range.size() != 2) throw std::invalid_argument("\"" + counter + "\" needs a first and a last number");
        std::vector<Bindings> longer;
        for (const Bindings& start : all) {
            for (int n = range[0].whole(); n <= range[1].whole(); ++n) {
                longer.emplace_back(start)[counter] = Value(Json(n));
            }
        }
        all = std::move(longer);
    }
    return all;
}

// When siblings share a name, the first one is the mask.
std::optional<std::size_t> find_mask(const Value& name, const std::vector<Element>& siblings) {
    if (!name) return std::nullopt;
    const auto found = std::ranges::find(siblings, name.text(), &Element::name);
    if (found == siblings.end()) throw std::invalid_argument("there is no mask \"" + name.text() + "\"");
    return found - siblings.begin();
}

}  // namespace

// Works in two passes, because the counters and names of a declaration may use values from any
// file.
SymbolReader::SymbolReader(const platform::Assets& assets, platform::Painter* painter) : painter_(painter) {
    // Puts the path in front of any error raised while a file is being handled.
    const auto in_file = [](const std::string& file, const auto& work) {
        try {
            work();
        } catch (const std::exception& error) {
            throw platform::AssetError(file + ": " + error.what());
        }
    };
    std::vector<std::string> paths = assets.list("symbols");
    std::erase_if(paths, [](const std::string& path) { return !path.ends_with(".json"); });

    for (const std::string& path : paths) {
        in_file(path, [&] {
            // The parsed file stays in files_, a deque, so the pointers that declarations keep
            // into it remain valid as more files are added.
            for (const auto& value :
                 Value(files_.emplace_back(Json::parse(assets.read(path))), globals_)["values"].members()) {
                if (!globals_.names.insert(value).second)
                    throw std::invalid_argument(value.first + " is declared twice");
            }
        });
    }
    // Each path added exactly one entry to files_, so the same index finds both.
    for (std::size_t index = 0; index < paths.size(); ++index) {
        in_file(paths[index], [&] {
            for (const auto& [name, source] : files_[index].items()) {
                if (name != "values" && name != "about") declare(paths[index], name, source);
            }
        });
    }
}

// The name is resolved once for each combination of counters, so one entry can declare a whole
// family.
void SymbolReader::declare(const std::string& file, const std::string& name, const Json& source) {
    for (const Bindings& counters : combinations(Value(source, globals_)["for"])) {
        const Json pattern = name;
        const Scope scope{&globals_, counters};
        const Declaration fresh{file, &source, counters};
        const auto [entry, added] = declarations_.emplace(Value(pattern, scope).resolved().text(), fresh);
        if (added) continue;
        // Two plain declarations of a name clash, and so do two family members. A plain one
        // against a family member is allowed.
        if (counters.empty() == entry->second.counters.empty()) {
            throw std::invalid_argument("\"" + entry->first + "\" is also declared in " + entry->second.file);
        }
        // The plain declaration wins in either order: it replaces a family member found earlier,
        // and a family member that comes later is ignored.
        if (counters.empty()) entry->second = fresh;
    }
}

const SymbolReader::Declaration& SymbolReader::declaration(const std::string& name) const {
    const auto found = declarations_.find(name);
    if (found == declarations_.end()) throw platform::AssetError("there is no symbol \"" + name + "\"");
    return found->second;
}

std::vector<std::string> SymbolReader::names() const {
    // The names come out sorted, as the map keeps them.
    std::vector<std::string> all;
    for (const auto& [name, declared] : declarations_) {
        if (!declared.source->value("template", false)) all.push_back(name);
    }
    return all;
}

SymbolPtr SymbolReader::read(const std::string& name) {
    const Declaration& declared = declaration(name);
    // A read that failed may have left scopes and a depth behind, so both start afresh. Values
    // from an earlier read must not be used after this.
    scopes_.clear();
    depth_ = 0;
    try {
        return build(name, trace(Value(*declared.source, globals_), declared.counters));
    } catch (const std::exception& error) {
        throw platform::AssetError(declared.file + ": \"" + name + "\": " + error.what());
    }
}

// Returns the definition followed by its bases, nearest first, each bound to a scope of its own.
// The loop ends at the first link that names no base.
SymbolReader::Lineage SymbolReader::trace(const Value& definition, Bindings arguments) {
    Lineage lineage;
    for (Value link = definition;;) {
        if (lineage.size() > deepest_nesting) throw std::invalid_argument("it is like itself");
        check_fields(link);
        // Growing the deque at its end does not move existing scopes, so values bound to earlier
        // ones stay valid.
        Scope& scope = scopes_.emplace_back(Scope{&link.scope(), arguments});
        link = lineage.emplace_back(link.in(scope));
        const Bindings params = bindings_of(link["params"]);
        // Inserting does not overwrite, so a parameter's default counts only when no argument of
        // that name was given.
        scope.names.insert(params.begin(), params.end());

        const Value base = link["like"] ? link["like"] : link["symbol"];
        if (!base) return lineage;
        // What the user gave goes on to the base, unless this symbol took it as a parameter of its own.
        const Declaration& declared = declaration(base.text());
        Bindings passed = scope.names;
        for (const auto& [name, value] : link["with"].members()) {
            // Say the user gave size 3 and this link's "with" says 5. The base gets 3, but if size
            // is among this link's own params, the base gets 5.
            if (params.contains(name) || !arguments.contains(name)) passed[name] = value;
        }
        // Counters go in last and override any argument of the same name, because they settle
        // which member of the family is meant.
        for (const auto& [name, value] : declared.counters) passed[name] = value;
        arguments = std::move(passed);
        link = Value(*declared.source, scope);
    }
}

SymbolPtr SymbolReader::build(const std::string& name, const Lineage& lineage, int default_frames) {
    if (++depth_ > deepest_nesting) throw std::invalid_argument("it contains itself");
    // The nearest link that has the key supplies the entire field, so a symbol's own children
    // replace those of its base and are not merged with them.
    const auto field = [&](const std::string& key) {
        const auto owner = std::ranges::find_if(lineage, [&](const Value& link) { return link.json().contains(key); });
        return owner != lineage.end() ? (*owner)[key] : Value();
    };
    const auto symbol = std::make_shared<Symbol>();
    symbol->name = name;
    symbol->class_name = field("class") ? field("class").text() : name;
    symbol->frames = field("frames") ? field("frames").whole() : default_frames;
    if (const Value step = field("step")) symbol->step = step.whole();
    if (const Value bounds = field("bounds")) symbol->bounds = read_rect(bounds);
    // Frame lookups divide by both numbers, so zero must not get through.
    if (symbol->frames < 1 || symbol->step < 1) throw std::invalid_argument("frames and step count from 1");
    symbol->flat = field("flat").truthy();
    for (const Value& stop : field("stops").items()) symbol->stops.push_back(stop.whole());
    // Lookups take the front as the earliest stop, whatever order the file lists them in.
    std::ranges::sort(symbol->stops);

    std::vector<Value> children;
    gather(field("children"), children);
    for (const Value& child : children) symbol->elements.push_back(read_element(child, symbol->frames));
    // Masks are resolved after all elements exist, since a child may name a sibling that comes
    // later. Children and elements share their indexes.
    for (std::size_t index = 0; index < children.size(); ++index) {
        symbol->elements[index].mask = find_mask(children[index]["mask"], symbol->elements);
    }
    // An exception skips this step, which is why read() resets the depth.
    --depth_;
    return symbol;
}

// Nested lists are flattened into one, in order. An object yields one child for each combination
// of its repeat counters, and all of them refer to the same JSON through different scopes.
void SymbolReader::gather(const Value& children, std::vector<Value>& out) {
    if (!children.json().is_object()) {
        for (const Value& item : children.items()) gather(item, out);
        return;
    }
    for (Bindings& counters : combinations(children["repeat"])) {
        const Value child = children.in(open_scope(children.scope(), std::move(counters)));
        // The condition is tested with the counters bound, so a repeat can leave out some of its
        // copies.
        if (!child.json().contains("if") || child["if"].truthy()) out.push_back(child);
    }
}

Element SymbolReader::read_element(const Value& child, int parent_frames) {
    check_fields(child);
    const Json& fields = child.json();
    const Bindings with = bindings_of(child["with"]);
    // Drawings and motion see the names given in "with"; the other fields are read in the child's
    // outer scope.
    const Value inside = child.in(open_scope(child.scope(), with));

    Element element;
    // The first matching key decides the kind of content. If none matches, the element stays an
    // empty holder.
    if (fields.contains("art")) {
        element.shape = share(read_drawing(inside));
    } else if (fields.contains("box")) {
        element.shape = share(read_box(child));
    } else if (fields.contains("text") || fields.contains("html")) {
        element.text_style = read_text_style(child);
        element.html = fields.contains("html") ? child["html"].text() : escape_html(child["text"].text());
        element.shape = share(with_html_text(*element.text_style, element.html));
    } else if (fields.contains("symbol")) {
        // No arguments are passed, because trace() picks up "with" from the child itself. The
        // child is also the first link, so its own fields, such as frames, override those of the
        // symbol it names.
        element.symbol = build(child["symbol"].text(), trace(child, {}));
    } else if (fields.contains("like")) {
        element.symbol = build("", trace(child, {}));
    } else if (fields.contains("children") || fields.contains("class")) {
        // A group has no base to forward "with" to, so the names are bound directly. It takes the
        // parent's frame count and follows the parent's frames unless it sets its own.
        element.symbol = build("", trace(child, with), parent_frames);
        element.shares_timeline = !fields.contains("frames");
    }
    if (const Value name = child["name"]) element.name = name.text();
    element.spans = read_spans(child["show"]);
    element.sync = child["sync"].truthy();
    // Visibility and touch default to true when the field is missing, so absence has to be told
    // apart from a false value.
    element.visible = !fields.contains("visible") || child["visible"].truthy();
    element.touchable = !fields.contains("touch") || child["touch"].truthy();
    read_motion(child, inside, element);
    return element;
}

// Shapes with the same id become one object across all symbols read here, and the painter hears of
// each just once.
std::shared_ptr<const platform::Shape> SymbolReader::share(platform::Shape::Content content) {
    const auto shape = platform::make_shape(std::move(content));
    const auto [kept, added] = shapes_.emplace(shape->id, shape);
    if (added && painter_ != nullptr) painter_->foresee(*shape);
    return kept->second;
}

// With no names to add, the outer scope itself is used. A new scope keeps a pointer to the outer
// one, which must therefore outlive it.
const Scope& SymbolReader::open_scope(const Scope& outer, Bindings names) {
    return names.empty() ? outer : scopes_.emplace_back(Scope{&outer, std::move(names)});
}

}  // namespace stage
