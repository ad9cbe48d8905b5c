#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "stage/symbol.h"

namespace platform {
class Assets;
}

namespace stage {

class Clip;
class Stage;
class SymbolReader;

/// The symbols of the assets, by name. Each is worked out when it is first asked for; a name that is missing, or a
/// symbol that is malformed, throws `platform::AssetError`.
class Library {
public:
    Library(Stage& stage, const platform::Assets& assets);
    ~Library();

    std::vector<std::string> names() const;
    SymbolPtr symbol(std::string_view name);
    /// The symbol's first frame as one still figure.
    platform::FigurePtr picture(std::string_view name);

    /// A new clip, of the class bound to the symbol if there is one.
    std::shared_ptr<Clip> create(std::string_view name) { return create(symbol(name)); }
    std::shared_ptr<Clip> create(const SymbolPtr& symbol);

    /// From now on, symbols of that name or `class` are made as `T(Stage&, SymbolPtr)`, also inside other symbols.
    template <typename T>
    void bind(const std::string& name) {
        classes_[name] = [](Stage& stage, const SymbolPtr& symbol) { return std::make_shared<T>(stage, symbol); };
    }

private:
    using Factory = std::function<std::shared_ptr<Clip>(Stage&, const SymbolPtr&)>;

    Stage& stage_;
    std::unique_ptr<SymbolReader> reader_;
    std::map<std::string, SymbolPtr, std::less<>> symbols_;
    std::map<std::string, Factory, std::less<>> classes_;
};

}  // namespace stage
