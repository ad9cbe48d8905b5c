/*
 * Counts drawn frames in one callback, and once a second writes the count and the memory in use
 * into its own text.
 */
#include "system/frame_monitor.h"

#include <utility>

namespace mewcrest {
namespace {

const platform::Text look{.runs = {{.size = 22, .color = 0xFFFFFFFF}},
                          .area = {0, 0, 260, 32},
                          .align = platform::Align::start,
                          .outline = 0x000000FF,
                          .outline_width = 3};

}  // namespace

FrameMonitor::FrameMonitor(stage::Stage& stage)
    : TextField(stage, look), counting_(stage.every_frame([this] { ++frames_; })) {
    touchable = false;
    reporting_ = stage.every(1000, [this] {
        // The shift divides by 1,048,576 and drops the rest, so 50,000,000 bytes read as 47. The
        // bare name stage would mean the constructor's parameter, which isn't captured.
        const std::size_t megabytes = this->stage().platform().device.memory_in_use() >> 20U;
        set_text(std::to_string(std::exchange(frames_, 0)) + " fps  " + std::to_string(megabytes) + " MB");
    });
}

}  // namespace mewcrest
