#pragma once

#include <cstdint>
#include <filesystem>

#include "services/analytics/service_event.h"

namespace duskrun {

/// Keeps service events on this machine, one line of JSON each, in order. A file that would outgrow its limit is
/// renamed to end in ".1", replacing the one before it.
class EventJournal : public EventSink {
public:
    static constexpr const char* kFileName = "service_events.jsonl";
    static constexpr std::uintmax_t kDefaultSizeLimit = 1024 * 1024;

    explicit EventJournal(std::filesystem::path filePath, std::uintmax_t fileSizeLimit = kDefaultSizeLimit);

    void Receive(const ServiceEvent& event) override;

private:
    std::filesystem::path path_;
    std::uintmax_t sizeLimit_;
    bool hasWarned_ = false;
};

}  // namespace duskrun
