/*
 * Puts the platform's file interface on top of a DataFolder, with no state of its own besides the
 * reference.
 */
#pragma once

#include "host/storage/data_folder.h"
#include "platform/files.h"

namespace host {

/// The game's private files, in the data folder.
class DiskFiles : public platform::Files {
public:
    explicit DiskFiles(DataFolder& folder) : folder_(folder) {}

    bool exists(std::string_view name) const override;
    platform::Bytes read(std::string_view name) const override;
    void write(std::string_view name, const platform::Bytes& contents) override;
    void append(std::string_view name, const platform::Bytes& more) override;
    void remove(std::string_view name) override;

private:
    // Not owned: the folder must outlive this object.
    DataFolder& folder_;
};

}  // namespace host
