#pragma once

#include <iostream>
#include <set>
#include <string>

#include "host/storage/data_folder.h"
#include "platform/store.h"

namespace host {

/// Keeps each store as NAME.json, with its last good copy beside it as NAME.json.good.
///
/// The copy follows every flush and every load, so going back to it loses nothing. A damaged file is renamed to
/// end in .damaged-1, .damaged-2 and so on, and is never touched again.
class DiskStores : public platform::Stores {
public:
    /// `log` gets one line for each recovery, and one when saving starts to fail.
    explicit DiskStores(DataFolder& folder, std::ostream& log = std::cerr) : folder_(folder), log_(log) {}

    bool load(std::string_view name, const Reader& read) override;
    bool flush(std::string_view name, const nlohmann::json& contents) override;

private:
    struct Attempt;

    Attempt offer(const std::string& file, const Reader& read);
    std::string set_aside(const std::string& file);
    void write(const std::string& file, const std::string& text);
    void mirror(const std::string& file, const std::string& text);

    DataFolder& folder_;
    std::ostream& log_;
    /// Damaged files that could not be moved yet. Nothing is written over them.
    std::set<std::string> damaged_;
    bool failing_ = false;
};

}  // namespace host
