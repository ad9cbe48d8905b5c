#pragma once

#include "stage/text_field.h"
#include "system/hub.h"

namespace mewcrest {

/// For debugging: shows the frame rate and the memory in use, once a second.
class FrameMonitor : public stage::TextField {
public:
    explicit FrameMonitor(stage::Stage& stage);

private:
    int frames_ = 0;
    stage::Handle counting_;
    stage::Handle reporting_;
};

}  // namespace mewcrest
