#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/files.h"
#include "platform/store.h"

namespace support {

/// One store, whatever its name. A reader that refuses it throws to the test.
///
/// Its constructor can't throw: json's null constructor is noexcept, though clang-tidy follows it into the branches
/// for other kinds of value.
struct MemoryStores : platform::Stores {  // NOLINT(bugprone-exception-escape)
    bool load(std::string_view, const Reader& read) override {
        if (!stored.is_null()) read(stored);
        return !stored.is_null();
    }
    bool flush(std::string_view, const nlohmann::json& contents) override {
        stored = nlohmann::json::parse(contents.dump());
        ++flushes;
        return true;
    }

    nlohmann::json stored;
    int flushes = 0;
};

struct MemoryFiles : platform::Files {
    bool exists(std::string_view name) const override { return files.contains(std::string(name)); }
    platform::Bytes read(std::string_view name) const override { return files.at(std::string(name)); }
    void write(std::string_view name, const platform::Bytes& contents) override { files[std::string(name)] = contents; }
    void append(std::string_view name, const platform::Bytes& more) override {
        platform::Bytes& file = files[std::string(name)];
        file.insert(file.end(), more.begin(), more.end());
    }
    void remove(std::string_view name) override {
        if (files.erase(std::string(name)) == 0) throw platform::FileError("no such file");
    }

    std::map<std::string, platform::Bytes> files;
};

}  // namespace support
