#pragma once

#include "stage/clip.h"
#include "stage/stage.h"

namespace mewcrest {

/// A stand-in that helps whoever lays out a symbol. In the game it keeps its place, but is wholly transparent.
class StandIn : public stage::Clip {
public:
    StandIn(stage::Stage& stage, stage::SymbolPtr symbol) : Clip(stage, std::move(symbol)) {
        // Its own alpha belongs to the symbol that places it.
        for (const stage::NodePtr& part : children()) part->alpha = 0;
    }
};

/// Lines to align a background by. In the game it is never seen, and takes itself off its parent.
class AlignmentGuide : public stage::Clip {
public:
    AlignmentGuide(stage::Stage& stage, stage::SymbolPtr symbol)
        : Clip(stage, std::move(symbol)), leaving_(stage.after(0, [this] { remove(); })) {
        visible = false;
    }

private:
    stage::Handle leaving_;
};

}  // namespace mewcrest
