/*
 * Sends orders and pages through a stdio stream and reads them back. The write and read functions
 * mirror each other: JSON keys, the order of the two blocks and the type of their elements must
 * change on both sides together. Block lengths and pixels go as they lie in memory, so both ends
 * need the same byte order and the same std::size_t.
 */
#include "host/web/page.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace platform {
// These must stand in the namespace of their type, where the JSON library looks for the
// conversions. The keys are the members' names.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Size, width, height)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Rect, left, top, width, height)
}  // namespace platform

namespace host {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PageFormat, size, scale)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Link, url, areas)

namespace {

using Json = nlohmann::json;

/// A message is two blocks, each with its length in front: its description in JSON, and its bulk as it is.
void write_block(std::FILE* file, const auto& block) {
    // Counts elements, not bytes: 4 pixels of 4 bytes go as the number 4 and then 16 bytes.
    const std::size_t count = block.size();
    std::fwrite(&count, sizeof count, 1, file);
    std::fwrite(block.data(), sizeof block[0], count, file);
}

void write_message(std::FILE* file, const Json& description, const auto& bulk) {
    write_block(file, description.dump(-1, ' ', false, Json::error_handler_t::replace));
    write_block(file, bulk);
    std::fflush(file);
}

template <typename Block>
Block read_block(std::FILE* file) {
    std::size_t count = 0;
    // A missing length and a short block both end in the throw below.
    if (std::fread(&count, sizeof count, 1, file) == 1) {
        Block block(count, {});
        if (std::fread(block.data(), sizeof block[0], count, file) == count) return block;
    }
    throw std::runtime_error("the message is cut short");
}

}  // namespace

void write(std::FILE* file, const PageOrder& order) {
    // The status is not sent, so read_order() leaves it at 0.
    const Reply& source = order.source;
    write_message(file, {{"location", source.location}, {"type", source.content_type}, {"format", order.format}},
                  source.body);
}

void write(std::FILE* file, const Page& page) {
    write_message(file, {{"title", page.title}, {"links", page.links}, {"size", page.picture.size}},
                  page.picture.pixels);
}

PageOrder read_order(std::FILE* file) {
    const Json order = Json::parse(read_block<std::string>(file));
    return {{.location = order.at("location"), .content_type = order.at("type"), .body = read_block<std::string>(file)},
            order.at("format")};
}

Page read_page(std::FILE* file) {
    const Json description = Json::parse(read_block<std::string>(file));
    Page page{description.at("title"),
              description.at("links"),
              {description.at("size"), read_block<std::vector<std::uint32_t>>(file)}};
    const auto [width, height] = page.picture.size;
    // The cast makes the product a std::size_t, so a large size does not overflow an int. 640 by
    // 960 needs 614,400 pixels.
    if (width < 1 || height < 1 || page.picture.pixels.size() != static_cast<std::size_t>(width) * height) {
        throw std::runtime_error("the picture is not of its size");
    }
    return page;
}

}  // namespace host
