/*
 * Turns a drawing, either a whole SVG file or one part of it named after a '#', into a new SVG
 * document as text. Source files are parsed once and kept, and are only copied from, so one
 * extraction leaves them as they were for the next. Copied elements have their ids renamed and
 * recorded first, then their references are followed, and each target not yet present is copied
 * into the defs and treated in the same way. The text is saved once plain, and again if clipping
 * translucent shapes changed anything.
 */
#include "host/paint/svg_source.h"

#include <filesystem>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "host/paint/translucent_shapes.h"

namespace host {
namespace {

std::string asset_path(const std::string& file) {
    return "art/" + file + ".svg";
}

// Removes the old attribute first, since pugixml would append a second one of the same name. Where
// there is none, the removal does nothing.
void set(pugi::xml_node node, const char* name, const std::string& value) {
    node.remove_attribute(name);
    node.append_attribute(name) = value.c_str();
}

}  // namespace

/// Copies elements into a new document, followed by everything they refer to, in this file or in another.
class SvgSource::Importer {
public:
    Importer(SvgSource& source, std::string home, pugi::xml_node defs)
        : source_(source), home_(std::move(home)), defs_(defs) {}

    /// Copies a part, without the transform that arranges its sheet.
    void copy(const std::string& file, const std::string& id, pugi::xml_node into) {
        const pugi::xml_node root = source_.file(file).document_element();
        const pugi::xml_node found = root.find_node([&](pugi::xml_node n) { return n.attribute("id").value() == id; });
        if (!found) throw platform::AssetError(asset_path(file) + " has no part \"" + id + "\"");

        pugi::xml_node added = into.append_copy(found);
        // Only a direct child of the root loses its transform; a part nested deeper keeps its own.
        if (found.parent() == root) added.remove_attribute("transform");
        adopt(file, added);
    }

    /// Takes in an element that has just been copied from `file`.
    void adopt(const std::string& file, pugi::xml_node element) {
        // Ids are recorded before references are followed, so an element that refers to itself, or
        // two that refer to each other, find their targets present and the copying ends.
        rename(file, element);
        follow_references(file, element);
    }

private:
    std::string local_id(const std::string& file, const std::string& id) const {
        // With home "cats/tom", the id "glow" stays "glow" there, but from "cats/props" it becomes
        // "props--glow".
        return file == home_ ? id : std::filesystem::path(file).filename().string() + "--" + id;
    }

    void rename(const std::string& file, pugi::xml_node element) {
        if (pugi::xml_attribute id = element.attribute("id")) {
            id = local_id(file, id.value()).c_str();
            present_.insert(id.value());
        }
        for (const pugi::xml_node child : element.children()) rename(file, child);
    }

    void follow_references(const std::string& file, pugi::xml_node element) {
        for (pugi::xml_attribute attribute : element.attributes()) {
            const bool link = std::string_view(attribute.name()).ends_with("href");
            attribute = (link ? follow(file, attribute.value()) : follow_urls(file, attribute.value())).c_str();
        }
        if (std::string_view(element.name()) == "style") follow_urls(file, element.text().get());
        for (const pugi::xml_node child : element.children()) follow_references(file, child);
    }

    std::string follow_urls(const std::string& file, std::string text) {
        for (std::size_t at = text.find("url("); at != std::string::npos; at = text.find("url(", at)) {
            // Skips an opening quote, so that only the address between the quotes is replaced. The
            // next search starts at the new address, which holds no "url(".
            at = text.find_first_not_of("'\"", at + 4);
            if (at == std::string::npos) break;
            const std::size_t length = text.find_first_of("'\")", at) - at;
            text.replace(at, length, follow(file, text.substr(at, length)));
        }
        return text;
    }

    /// Makes sure that the target of "#id" or "other.svg#id" is in the document, and gives its new address.
    std::string follow(std::string file, const std::string& address) {
        const std::size_t hash = address.find('#');
        // An address without '#' names no element, so it is kept as it is.
        if (hash == std::string::npos) return address;
        if (hash > 0) {
            // Relative to the folder of the referring file: from "cats/tom", "../props.svg#bowl"
            // leads to the file "props" and the id "bowl".
            const auto other = std::filesystem::path(file).parent_path() / address.substr(0, hash);
            file = other.lexically_normal().replace_extension().string();
        }
        const std::string id = address.substr(hash + 1);
        if (!present_.contains(local_id(file, id))) copy(file, id, defs_);
        return '#' + local_id(file, id);
    }

    SvgSource& source_;
    std::string home_;
    pugi::xml_node defs_;
    std::set<std::string> present_;
};

SvgSource::SvgSource(const platform::Assets& assets) : assets_(assets) {}

SvgSource::~SvgSource() = default;

// The reference stays good as more files are added, since each document is held by its own
// pointer. A file that fails to parse throws and is not kept.
const pugi::xml_document& SvgSource::file(const std::string& name) {
    if (const auto known = files_.find(name); known != files_.end()) return *known->second;
    auto document = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result parsed = document->load_string(assets_.read(asset_path(name)).c_str());
    if (!parsed) throw platform::AssetError(asset_path(name) + ": " + parsed.description());
    return *files_.emplace(name, std::move(document)).first->second;
}

// Gives nothing for a part, for which `extract` takes `part_view_box`; a whole file must have a
// box that is not empty.
std::optional<platform::Rect> SvgSource::view_box(const std::string& path) {
    if (path.find('#') != std::string::npos) return std::nullopt;
    std::istringstream numbers(file(path).document_element().attribute("viewBox").value());
    platform::Rect box;
    numbers >> box.left >> box.top >> box.width >> box.height;
    if (box.empty()) throw platform::AssetError(asset_path(path) + " has no viewBox");
    return box;
}

SvgSource::Document SvgSource::extract(const platform::Drawing& drawing) {
    const std::size_t hash = drawing.path.find('#');
    const std::string name = drawing.path.substr(0, hash);
    const pugi::xml_node source = file(name).document_element();

    pugi::xml_document document;
    pugi::xml_node root = document.append_child("svg");
    // The root's attributes come along, as what is drawn may inherit from them or need their
    // namespaces.
    for (const pugi::xml_attribute attribute : source.attributes()) root.append_copy(attribute);
    const pugi::xml_node defs = root.append_child("defs");
    Importer importer(*this, name, defs);
    pugi::xml_node body = root.append_child("g");
    if (hash == std::string::npos) {
        for (const pugi::xml_node child : source.children()) body.append_copy(child);
    } else {
        // A part may be styled by rules from anywhere in its file, so every style element comes
        // with it.
        for (const pugi::xpath_node style : source.select_nodes("//style")) body.append_copy(style.node());
    }
    // Placed after the file's own styles, so that it wins over rules of equal weight, and before
    // `adopt`, so that what it refers to is copied too.
    body.append_child("style").text() = drawing.css.c_str();
    importer.adopt(name, body);
    if (hash != std::string::npos) importer.copy(name, drawing.path.substr(hash + 1), body);

    const platform::Rect box = view_box(drawing.path).value_or(part_view_box);
    std::ostringstream text;
    text << box.left << ' ' << box.top << ' ' << box.width << ' ' << box.height;
    set(root, "viewBox", text.str());
    set(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    root.remove_attribute("width");
    root.remove_attribute("height");

    text.str("");
    // Saved before the shapes are clipped, as that works on this same document.
    document.save(text, "", pugi::format_raw);
    Document extracted{text.str(), box};
    if (clip_translucent_shapes(root, defs) > 0) {
        text.str("");
        document.save(text, "", pugi::format_raw);
        extracted.clipped_text = text.str();
    }
    return extracted;
}

}  // namespace host
