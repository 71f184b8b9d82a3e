#include "app/settings.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "engine/ui/text/utf8.h"
#include "services/clock/time_server_address.h"

namespace duskrun {
namespace {

constexpr int kSmallestSide = 90;
constexpr int kLargestSide = 8192;

std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    const bool valid = error == std::errc() && end == text.data() + text.size();
    return valid && side >= kSmallestSide && side <= kLargestSide ? std::optional(side) : std::nullopt;
}

std::filesystem::path UserDataDir() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / "duskrun";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local/share/duskrun";
    }
    throw std::invalid_argument("There is no home folder to keep the save in; name a folder with --data-dir.");
}

/// Longer names are cut where they are echoed: what follows the first few dozen characters helps no one find a typo.
constexpr int kMostEchoedCharacters = 40;
constexpr std::string_view kCutMark = "\u2026";

/// The text as it can be shown on one line: a control character, or a byte that is not part of a UTF-8 character, is
/// written as \xNN and a line break as \n. A text of more than `mostCharacters` is cut, and the cut marked.
std::string Printable(std::string_view text, int mostCharacters = std::numeric_limits<int>::max()) {
    constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";
    std::string shown;
    for (int characters = 0; !text.empty(); ++characters) {
        if (characters == mostCharacters) return shown += kCutMark;
        std::string_view rest = text;
        const char32_t code = TakeCodePoint(rest);
        const std::string_view taken = text.substr(0, text.size() - rest.size());
        if (code == 0xFFFD && taken != kReplacementCharacter) {
            shown += fmt::format("\\x{:02X}", static_cast<unsigned char>(text.front()));
            text.remove_prefix(1);
            continue;
        }
        if (code == '\n')
            shown += "\\n";
        else if (code < ' ' || code == 0x7F)
            shown += fmt::format("\\x{:02X}", static_cast<unsigned>(code));
        else
            shown += taken;
        text = rest;
    }
    return shown;
}

/// A name as an error may echo it.
std::string EchoedName(std::string_view name) { return Printable(name, kMostEchoedCharacters); }

/// The settings file's reader: one name=value line for each option. Lines that begin with # are notes, and so is what
/// follows a # after a value, unless the # stands in quotes. A value may stand in double or single quotes, and never
/// runs on into the next line. An error names a line by its number, and by its name only when that cannot be part of a
/// password: a line without "=" may be a password that went onto a line of its own, so its first word is named only
/// when it is an option. So may a line that follows an option left without a value, whatever it holds: "=" ends many a
/// generated password. A byte-order mark at the start is skipped.
class SettingsFileFormat : public CLI::ConfigBase {
public:
    explicit SettingsFileFormat(const CLI::App& app) : app_(app) {}

    std::vector<CLI::ConfigItem> from_config(std::istream& input) const override {
        std::string text{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
        if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
        std::vector<CLI::ConfigItem> items;
        std::string_view rest = text;
        bool followsAnEmptyValue = false;
        for (int number = 1; !rest.empty(); ++number) {
            const std::string_view trimmed = Trimmed(TakeLine(rest));
            if (trimmed.empty() || trimmed.starts_with('#')) continue;
            const std::size_t equals = trimmed.find('=');
            const std::string_view name = Trimmed(trimmed.substr(0, equals));
            // A blank in the name means that the "=" came later, perhaps within the password.
            if (equals == std::string_view::npos || name.find_first_of(kBlanks) != std::string_view::npos) {
                const std::string_view word = name.substr(0, name.find_first_of(kBlanks));
                if (!IsOption(word)) {
                    throw CLI::ConfigError(
                        fmt::format("Line {} of the settings file has no \"=\" after its name", number));
                }
                throw CLI::ConfigError(
                    fmt::format("Line {} of the settings file, \"{}\", has no \"=\" after its name", number, word));
            }
            if (name.empty()) throw CLI::ConfigError(fmt::format("Line {} of the settings file has no name", number));
            if (!IsOption(name)) {
                if (followsAnEmptyValue) {
                    throw CLI::ConfigError(fmt::format(
                        "Line {} of the settings file names no option; a value stands on the line of its name",
                        number));
                }
                throw CLI::ConfigError(
                    fmt::format("Line {} of the settings file names no option, \"{}\"", number, EchoedName(name)));
            }
            const std::string_view value = Value(trimmed.substr(equals + 1), number, name);
            followsAnEmptyValue = value.empty();
            items.push_back({.parents = {}, .name = std::string(name), .inputs = {std::string(value)}});
        }
        return items;
    }

private:
    const CLI::App& app_;

    /// The names that the command line's parser takes from a file: an option's long name without its dashes, a short
    /// one's letter, or either with its dashes.
    bool IsOption(std::string_view name) const {
        const std::string text(name);
        return app_.get_option_no_throw("--" + text) || (text.size() == 1 && app_.get_option_no_throw("-" + text)) ||
               app_.get_option_no_throw(text);
    }

    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

    /// The first line of `rest`, which loses it and its end. A line ends at a line feed, a carriage return followed by
    /// one, or a carriage return alone, as some editors still write it: read as part of the line, the carriage return
    /// would run one option's value on into the next option, the password perhaps.
    static std::string_view TakeLine(std::string_view& rest) {
        const std::size_t end = std::min(rest.find_first_of("\r\n"), rest.size());
        const std::string_view line = rest.substr(0, end);
        const std::size_t endLength = rest.substr(end).starts_with("\r\n") ? 2 : end < rest.size() ? 1 : 0;
        rest.remove_prefix(end + endLength);
        return line;
    }

    static constexpr const char* kBlanks = " \t\r";

    /// A value without its quotes and without a note after it. Outside quotes a # begins a note wherever it stands, as
    /// the reader of earlier versions had it: a save written with `save-password=hun#ter2` was sealed with "hun", and
    /// must still open. A # that belongs to a value, as in a link's `#part`, stands in quotes. A quote that opens a
    /// value must close it, with nothing but a note after it: the value is refused rather than read with its quote,
    /// which would seal a save with a password that no one meant.
    static std::string_view Value(std::string_view afterEquals, int number, std::string_view name) {
        const std::string_view text = Trimmed(afterEquals);
        const bool isOpened = !text.empty() && (text.front() == '"' || text.front() == '\'');
        if (!isOpened) return Trimmed(text.substr(0, text.find('#')));
        for (std::size_t close = text.find(text.front(), 1); close != std::string_view::npos;
             close = text.find(text.front(), close + 1)) {
            const std::string_view rest = Trimmed(text.substr(close + 1));
            if (rest.empty() || rest.starts_with('#')) return text.substr(1, close - 1);
        }
        if (text.find(text.front(), 1) == std::string_view::npos) {
            throw CLI::ConfigError(
                fmt::format("Line {} of the settings file, \"{}\", opens a quote and does not close it", number, name));
        }
        throw CLI::ConfigError(fmt::format(
            "Line {} of the settings file, \"{}\", has more than a note after its closing quote", number, name));
    }

    static std::string_view Trimmed(std::string_view text) {
        const std::size_t start = text.find_first_not_of(kBlanks);
        if (start == std::string_view::npos) return {};
        return text.substr(start, text.find_last_not_of(kBlanks) - start + 1);
    }
};

void AddOptions(CLI::App& app, Settings& settings) {
    app.set_config("--settings", "", "A file of name=value lines that holds any of these options")->type_name("FILE");
    app.config_formatter(std::make_shared<SettingsFileFormat>(app));
    app.allow_config_extras(CLI::config_extras_mode::error);

    app.add_option("--data-dir", settings.dataDir, "Where the save is kept (default: your data folder)")
        ->type_name("DIR");
    app.add_option("--content-dir", settings.contentDir, "Where the tables, texts and art are")->type_name("DIR");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { settings.size = WindowSize::Parse(text); },
           "The size of the window (default: 540x960)")
        ->type_name("WxH");
    app.add_option("--time-server", settings.timeServer, "The SNTP server to ask for the time (default: local)")
        ->each([](const std::string& text) { TimeServerAddress::Parse(text); })
        ->type_name("HOST[:PORT]|local");
    app.add_option("--scene", settings.scene, "Start in this scene")->type_name("NAME");
    app.add_flag("--dev", settings.dev, "Turn the developer tools on");

    app.add_option("--save-password", settings.savePassword,
                   "Encrypts the save; put it in the settings file, where other users cannot see it");
    app.add_option("--interstitial-ad-id", settings.interstitialAdId, "The ad unit of interstitial ads");
    app.add_option("--reward-ad-id", settings.rewardAdId, "The ad unit of rewarded ads");
    app.add_option("--banner-ad-id", settings.bannerAdId, "The ad unit of banners");
    app.add_option("--attribution-key", settings.attributionKey, "The app's key at the attribution service");
    app.add_option("--terms-url", settings.termsUrl, "The page of the terms of use")->type_name("URL");
    app.add_option("--privacy-url", settings.privacyUrl, "The page of the privacy policy")->type_name("URL");
    app.add_option("--sheet-address", settings.sheetAddress, "The service that table sheets are fetched from")
        ->type_name("URL");
    app.add_option("--sheet-id", settings.sheetId, "The document at that service");
}

}  // namespace

WindowSize WindowSize::Parse(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross != std::string_view::npos) {
        const auto width = ParseSide(text.substr(0, cross));
        const auto height = ParseSide(text.substr(cross + 1));
        if (width && height) return {*width, *height};
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a size; write it like 540x960, with sides from {} to {}.",
                                            text, kSmallestSide, kLargestSide));
}

std::optional<Settings> Settings::FromArguments(std::span<const char* const> arguments) {
    Settings settings;
    CLI::App app("Duskrun: run through the last light of day.", "duskrun");
    AddOptions(app, settings);
    try {
        app.parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));  // CLI11 reads from the back
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", app.help());
        return std::nullopt;
    } catch (const CLI::ExtrasError&) {
        // Only the name: what follows a mistyped option may be the password, and so may a word that follows none, such
        // as the second word of a password with a blank that was not quoted.
        const std::string first = app.remaining().front();
        if (!first.starts_with('-')) {
            throw std::invalid_argument(
                "A word follows no option; quote a value that holds a blank, and see duskrun --help.");
        }
        // An option and its value quoted together as one word are cut at the blank, and the cut is marked.
        const std::string_view name = std::string_view(first).substr(0, first.find('='));
        const std::size_t blank = name.find_first_of(" \t");
        std::string shown = EchoedName(name.substr(0, blank));
        if (blank != std::string_view::npos && !shown.ends_with(kCutMark)) shown += kCutMark;
        throw std::invalid_argument(fmt::format("Unknown option {}; see duskrun --help.", shown));
    } catch (const CLI::ParseError& error) {
        throw std::invalid_argument(Printable(fmt::format("{}; see duskrun --help.", error.what())));
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(Printable(error.what()));
    }
    if (settings.dataDir.empty()) settings.dataDir = UserDataDir();
    return settings;
}

}  // namespace duskrun
