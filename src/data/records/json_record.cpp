/*
 * Walks down a JSON document while remembering the way, so that an error can name the exact place.
 * Member and Element make children that point back at the source they came from, which has to stay
 * alive and in place while a child is in use.
 */
#include "data/records/json_record.h"

#include <fmt/format.h>

#include <algorithm>

namespace duskrun {

JsonSource JsonSource::Member(std::string_view key, const Json& member) const {
    JsonSource child(member, unknownKeys);
    child.parent_ = this;
    child.key_ = key;
    return child;
}

JsonSource JsonSource::Element(size_t index) const {
    JsonSource child(value[index], unknownKeys);
    child.parent_ = this;
    child.index_ = index;
    return child;
}

void JsonSource::Expected(std::string_view what) const {
    // An array or object is named by its kind only, so a large one does not flood the message.
    const std::string found = value.is_structured() ? std::string("an ") + value.type_name() : value.dump();
    throw RecordError(fmt::format("{}: expected {}, found {}", Path(), what, found));
}

void JsonSource::CheckKeys(const std::vector<std::string_view>& known) const {
    if (unknownKeys == UnknownKeys::Ignore) return;
    for (const auto& member : value.items()) {
        if (std::ranges::find(known, member.key()) == known.end()) {
            throw RecordError(fmt::format("{}: unknown key \"{}\"", Path(), member.key()));
        }
    }
}

std::string JsonSource::Path() const {
    if (!parent_) return "top level";
    // The top level adds nothing to the path of what lies below it: member items, element 3,
    // member id reads items[3].id.
    const std::string above = parent_->parent_ ? parent_->Path() : "";
    if (key_.empty()) return fmt::format("{}[{}]", above, index_);
    return above.empty() ? std::string(key_) : fmt::format("{}.{}", above, key_);
}

}  // namespace duskrun
