/*
 * Hands out symbols by name from a cache filled on demand, poses them as still figures, and makes
 * clips through the factories that bind registers.
 */
#include "stage/library.h"

#include "stage/clip.h"
#include "stage/stage.h"
#include "stage/symbol_reader.h"

namespace stage {

Library::Library(Stage& stage, const platform::Assets& assets)
    : stage_(stage), reader_(std::make_unique<SymbolReader>(assets, &stage.painter())) {}

// Defined here because unique_ptr needs the complete SymbolReader to delete it.
Library::~Library() = default;

std::vector<std::string> Library::names() const {
    return reader_->names();
}

SymbolPtr Library::symbol(std::string_view name) {
    const auto known = symbols_.find(name);
    if (known != symbols_.end()) return known->second;
    // If reading throws, nothing is cached and the next request reads again.
    return symbols_.emplace(name, reader_->read(std::string(name))).first->second;
}

platform::FigurePtr Library::picture(std::string_view name) {
    const SymbolPtr found = symbol(name);
    return found->pose(stage_.painter(), 1);
}

ClipPtr Library::create(const SymbolPtr& symbol) {
    const auto bound = classes_.find(symbol->class_name);
    return bound != classes_.end() ? bound->second(stage_, symbol) : std::make_shared<Clip>(stage_, symbol);
}

}  // namespace stage
