#pragma once

#include <string>

#include "platform/store.h"
#include "system/save_record.h"

namespace mewcrest {

/// The save record and the store it lives in. Anyone may change `data`; it reaches the device at anyone's next flush.
class SaveStore {
public:
    /// Opens the store called `name`. When it holds no usable record, `data.ini` is false: this is a first run.
    SaveStore(platform::Stores& stores, std::string name);
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    /// Writes the whole record. False when that failed; the next flush tries again.
    bool flush();

    SaveRecord data;

private:
    platform::Stores& stores_;
    std::string name_;
};

}  // namespace mewcrest
