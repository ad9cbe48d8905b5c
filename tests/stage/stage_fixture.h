#pragma once

#include <gmock/gmock.h>

#include "host/headless/headless_host.h"
#include "stage/clip.h"
#include "support/scratch_folder.h"

/// A stage whose assets are only what the test writes.
class StageTest : public testing::Test {
protected:
    stage::Stage& load(const std::string& symbols) {
        assets.write("symbols/test.json", symbols);
        return host.emplace(host::HeadlessOptions{.data = data.path(), .assets = assets.path()}).stage;
    }

    /// Loads the symbols, and puts the one called "it" on the display.
    stage::Clip& show(const std::string& symbols) { return load(symbols).root().add_symbol("it"); }

    void tick(int frames = 1) {
        for (; frames > 0; --frames) host->tick();
    }

    ScratchFolder assets;
    ScratchFolder data;
    std::optional<host::HeadlessHost> host;
};
