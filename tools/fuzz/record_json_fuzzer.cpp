// The records of the save: any text is either read as each record or refused with a RecordError or a JSON error,
// and what is read is written and read again to the same text.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "data/records/json_record.h"
#include "fuzz/fuzz_check.h"
#include "persistence/records/player_save_data.h"
#include "persistence/records/record_text.h"
#include "persistence/records/setting_data.h"
#include "persistence/records/stage_playing_data.h"

namespace duskrun {
namespace {

template <class T>
std::optional<T> TryRead(const std::string& text) {
    try {
        return FromRecordText<T>(text);
    } catch (const RecordError&) {
    } catch (const nlohmann::json::exception&) {
    }
    return std::nullopt;
}

template <class T>
void ReadWriteAndReadAgain(const std::string& text) {
    const std::optional<T> record = TryRead<T>(text);
    if (!record) return;
    const std::string written = ToRecordText(*record);
    const std::optional<T> again = TryRead<T>(written);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(ToRecordText(*again) == written);
}

}  // namespace
}  // namespace duskrun

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    using namespace duskrun;
    const std::string text(fuzz::AsText(data, size));
    ReadWriteAndReadAgain<PlayerSaveData>(text);
    ReadWriteAndReadAgain<StagePlayingData>(text);
    ReadWriteAndReadAgain<SettingData>(text);
    ReadWriteAndReadAgain<CheckpointSet>(text);
    return 0;
}
