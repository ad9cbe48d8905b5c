#pragma once

#include <deque>
#include <unordered_map>

#include "platform/assets.h"
#include "platform/painter.h"
#include "stage/symbol.h"
#include "stage/value.h"

namespace stage {

/// Turns the files under "symbols/" into symbols. The format is described in docs/assets.md.
class SymbolReader {
public:
    /// With a painter, each drawing is foreseen as it is read, so that the painter may work out its bounds before the
    /// symbol's first pose asks for them.
    explicit SymbolReader(const platform::Assets& assets, platform::Painter* painter = nullptr);

    /// Every name but the templates'.
    std::vector<std::string> names() const;
    SymbolPtr read(const std::string& name);

private:
    struct Declaration {
        std::string file;
        const Json* source = nullptr;
        /// For a member of a family: which one it is.
        Bindings counters;
    };
    /// A symbol's own definition, followed by those that it is `like`.
    using Lineage = std::vector<Value>;

    void declare(const std::string& file, const std::string& name, const Json& source);
    const Declaration& declaration(const std::string& name) const;

    Lineage trace(const Value& definition, Bindings arguments);
    SymbolPtr build(const std::string& name, const Lineage& lineage, int default_frames = 1);
    void gather(const Value& children, std::vector<Value>& out);
    Element read_element(const Value& child, int parent_frames);
    std::shared_ptr<const platform::Shape> share(platform::Shape::Content content);
    const Scope& open_scope(const Scope& outer, Bindings names);

    std::deque<Json> files_;
    Scope globals_;
    std::map<std::string, Declaration> declarations_;
    /// The scopes of the symbol being read.
    std::deque<Scope> scopes_;
    int depth_ = 0;
    std::unordered_map<std::uint64_t, std::shared_ptr<const platform::Shape>> shapes_;
    platform::Painter* painter_;
};

}  // namespace stage
