/*
 * Runs a script against the driver, one line after another. The first word of a line picks a
 * command from a table, and the command then reads its own arguments from the same ScriptLine, in
 * order. An error from any depth gets the line's number and text added and ends the script, while
 * the effects of earlier lines remain.
 */
#include "drive/script.h"

#include <fmt/ranges.h>

#include <istream>
#include <ostream>

#include "data/data_base.h"
#include "drive/driver.h"
#include "drive/scene_search.h"
#include "drive/script_line.h"
#include "persistence/item_element_data.h"
#include "persistence/save_loader.h"

namespace duskrun {
namespace {

constexpr float kDragSeconds = 0.3f;

/// What a command works with.
struct Call {
    // The line is a local of RunScript's loop, so a Call must not be kept beyond its command.
    // Reading arguments moves the line on, even through a const Call.
    Driver& driver;
    ScriptLine& line;
    std::ostream& output;

    /// Two numbers, or the name of an object for its centre.
    Vec2 Place() const { return line.AtNumber() ? line.Point() : ScreenCentre(driver.Find(line.Word())); }
};

struct Command {
    std::string_view name;
    // Shown in the message about too many words; the command itself decides what it reads.
    std::string_view arguments;
    void (*run)(const Call&);
};

void Tap(const Call& call) {
    if (call.line.AtNumber()) {
        call.driver.TapAt(call.line.Point());
    } else {
        call.driver.TapWhenReady(call.line.Word());
    }
}

// The two places are read in separate statements because C++ leaves the order of function
// arguments open, and the ends could be swapped. "drag 100 200 Slot 1" goes from (100, 200) to the
// centre of Slot in one second.
void Drag(const Call& call) {
    const Vec2 from = call.Place();
    const Vec2 to = call.Place();
    call.driver.Drag(from, to, call.line.NumberOr(kDragSeconds));
}

void Until(const Call& call) {
    // Taken out first for the same reason: the name has to leave the line before the seconds.
    const std::string name = call.line.Word();
    call.driver.Until(name, call.line.NumberOr(Driver::kDefaultTimeout));
}

void Relaunch(const Call& call) { call.driver.Relaunch(call.line.AtEnd() ? TimeSpan{} : call.line.Span()); }

// Waits for the save, so that a script may use it right after a launch or relaunch.
SaveLoader& LoadedSave(const Call& call) {
    call.driver.Until([] { return SaveLoader::Inst && SaveLoader::Inst->playerSaveData_Loaded; }, "the save to load");
    return *SaveLoader::Inst;
}

/// The amount is an item's count, or the level of a piece of equipment.
void Give(const Call& call) {
    // Called for the wait alone.
    LoadedSave(call);
    ItemElementData reward;
    reward.itemId = call.line.WholeNumber();
    reward.lvAmount = call.line.WholeNumber();
    if (!call.line.AtEnd()) reward.rarity = RarityFromName(call.line.Word(), Rarity::none);

    // An unknown word for the rarity ends up here as Rarity::none. All checks come before
    // ObtainSave, so a refused line gives nothing.
    if (reward.rarity == Rarity::none) throw DriveError("a rarity is normal, good, better, excellent, epic or legend");
    if (reward.lvAmount < 1) throw DriveError("the amount must be 1 or more");
    // Equipment is accepted by its id alone; any other id must be in the item table.
    if (!DataBase::GetIsEquipment(reward.itemId) && !DataBase::Inst->mSO_ItemData.Get_ItemData(reward.itemId)) {
        throw DriveError("there is no such item");
    }
    reward.ObtainSave();
}

void PrintSave(const Call& call) { call.output << ToRecordText(LoadedSave(call).Player()) << '\n'; }

// The first match wins, so names must be unique. An unknown command is answered with the names in
// this order.
constexpr Command kCommands[] = {
    {"tap", "NAME|X Y", Tap},
    {"drag", "NAME|X Y NAME|X Y [SECONDS]", Drag},
    {"press", "NAME|X Y", [](const Call& call) { call.driver.Press(call.Place()); }},
    {"move", "NAME|X Y", [](const Call& call) { call.driver.Move(call.Place()); }},
    {"release", "", [](const Call& call) { call.driver.Release(); }},
    {"scroll", "NAME", [](const Call& call) { call.driver.ScrollTo(call.line.Word()); }},
    {"wait", "SECONDS", [](const Call& call) { call.driver.Wait(call.line.Number()); }},
    {"until", "NAME [SECONDS]", Until},
    {"clock", "+3h", [](const Call& call) { call.driver.JumpClock(call.line.Span()); }},
    {"relaunch", "[+3h]", Relaunch},
    {"give", "ITEM N [RARITY]", Give},
    {"save", "", PrintSave},
    {"shot", "FILE", [](const Call& call) { call.driver.Shot(call.line.Word()); }},
    {"tree", "", [](const Call& call) { call.output << call.driver.Tree(); }},
};

const Command& CommandNamed(std::string_view name) {
    std::vector<std::string_view> names;
    for (const Command& command : kCommands) {
        if (command.name == name) return command;
        names.push_back(command.name);
    }
    throw DriveError(fmt::format("there is no such command; there are {}", fmt::join(names, ", ")));
}

void RunLine(const Call& call) {
    // Blank lines and lines with just a comment stop here, but still count in the line numbers.
    if (call.line.AtEnd()) return;
    const Command& command = CommandNamed(call.line.Word());
    command.run(call);
    // Just the command knows how many words it takes, so this comes after it has run: a line with
    // a word too many has already had its effect when it throws.
    if (!call.line.AtEnd()) throw DriveError(fmt::format("too many words for {} {}", command.name, command.arguments));
}

}  // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& output) {
    int number = 1;
    for (std::string text; std::getline(script, text); ++number) {
        try {
            ScriptLine line(text);
            // Catches every standard exception, so that errors from the engine or a library name
            // the line as well.
            RunLine({driver, line, output});
        } catch (const std::exception& error) {
            throw DriveError(fmt::format("line {} ({}): {}", number, text, error.what()));
        }
    }
}

}  // namespace duskrun
