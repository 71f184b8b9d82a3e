/*
 * Checks the SNTP code from the bytes of a packet up to the date the game shows. The packet tests
 * build a request and a reply in memory and change single bytes. The query and local server tests
 * use real UDP sockets on loopback, with a second socket playing the stranger, and count warnings
 * through a LogListener. The last group runs the whole game, where NtpDate takes its time from the
 * local server or from one named in the settings.
 */
#include <arpa/inet.h>
#include <sys/socket.h>

#include <thread>

#include "services/clock/file_descriptor.h"
#include "services/clock/local_time_server.h"
#include "services/clock/ntp_date.h"
#include "services/clock/sntp_query.h"
#include "support/save_test.h"

namespace duskrun {
namespace {

using namespace std::chrono_literals;

// SNTP counts from the start of 1900, so the ticks since that date are the time itself.
SntpTime At(DateTime utc) { return SntpTime((utc - DateTime::From(1900, 1, 1)).ticks); }

TEST(SntpPacket, CarriesTheTimeAcrossTheWrapOf2036) {
    const SntpPacket request = MakeSntpRequest(42);
    SntpPacket reply{};
    EXPECT_EQ(ReadSntpTransmitTime(reply), std::nullopt);
    // The transmit time starts at byte 40, with four bytes of seconds and four of fraction,
    // highest byte first. 0xE5000000 is 3,841,982,464 seconds after 1900, which is 09:21:04 on 30
    // September 2021, and a leading 0x80 in the fraction is half a second.
    reply[40] = 0xE5;
    reply[44] = 0x80;
    EXPECT_EQ(ReadSntpTransmitTime(reply), At(DateTime::From(2021, 9, 30, 9, 21, 4).AddSeconds(0.5)));

    // The 32-bit seconds have started again from 0 by 2040, so the reader must place small values
    // after 2036. The odd ticks show that the fraction survives the trip without losing one.
    const SntpTime later = At(DateTime::From(2040, 1, 1)) + SntpTime(9'999'999);
    EXPECT_EQ(ReadSntpTransmitTime(MakeSntpReply(later, request)), later);

    // The very moment of the wrap reads as seconds and fraction of 0, which is how a server says that it has no time.
    const SntpTime wrap = At(DateTime::From(2036, 2, 7, 6, 28, 16));
    // Eight zero bytes were read as no time above, so a reply made for this moment has to carry
    // something else and still read back as the same tick.
    EXPECT_EQ(ReadSntpTransmitTime(MakeSntpReply(wrap, request)), wrap);
    EXPECT_EQ(CheckSntpReply(request, MakeSntpReply(wrap, request)), std::nullopt);
}

TEST(SntpPacket, ARequestCarriesAFreshNonceAndNothingElse) {
    const SntpPacket first = MakeSntpRequest();
    // 0x0B is 00 001 011 in bits: no leap warning, version 1, mode 3 for a client.
    EXPECT_EQ(first[0], 0x0B);
    // Bytes 1 to 39 stay zero, so the request tells nothing about the device's clock. The nonce
    // fills the last eight, where the transmit time goes.
    EXPECT_TRUE(std::all_of(first.begin() + 1, first.begin() + 40, [](std::uint8_t byte) { return byte == 0; }));
    EXPECT_FALSE(std::all_of(first.begin() + 40, first.end(), [](std::uint8_t byte) { return byte == 0; }));
    EXPECT_NE(first, MakeSntpRequest());
}

// What a client must see in a reply before it believes the time in it.
TEST(SntpPacket, OnlyASynchronisedServersAnswerToOurOwnRequestIsTaken) {
    // A reply repeats the nonce in bytes 24 to 31, here 01 to EF. The cases below change the first
    // of them to 02 and the last to EE, so a check of only part of the nonce would be noticed.
    const SntpPacket request = MakeSntpRequest(0x0123456789ABCDEF);
    const SntpPacket good = MakeSntpReply(At(DateTime::From(2027, 3, 1)), request);
    const auto with = [&](size_t at, std::uint8_t value) {
        SntpPacket changed = good;
        changed[at] = value;
        return changed;
    };
    const auto kiss = [&](const char* code) {
        SntpPacket changed = with(1, 0);
        std::copy_n(code, 4, &changed[12]);
        return changed;
    };
    SntpPacket noTime = good;
    std::fill(noTime.begin() + 40, noTime.end(), 0);

    // Byte 0 packs the leap indicator in two bits, then the version in three and the mode in
    // three. 0x2C is 00 101 100, version 5 from a server, and 0xCC is 11 001 100, a server whose
    // clock is not set. Each entry spoils one thing, so the reason found must be its own.
    const std::pair<SntpPacket, const char*> refused[] = {
        {with(0, 0x0B), "mode 3"},  // a client's packet, such as our own request sent back
        {with(0, 0x0D), "mode 5"},  // a broadcast
        {with(0, 0x04), "version 0"},
        {with(0, 0x2C), "version 5"},
        {with(24, 0x02), "does not answer"},  // the originate time is not our nonce
        {with(31, 0xEE), "does not answer"},
        {kiss("RATE"), "\"RATE\""},       // stratum 0 names why in its reference id
        {kiss("\x1b[2J"), "0x1B5B324A"},  // a code that is not plain letters is not printed as it is
        {with(1, 16), "stratum 16"},
        {with(0, 0xCC), "not synchronised"},  // leap indicator 3
        {noTime, "no time"},
    };
    for (const auto& [reply, reason] : refused) {
        const auto refusal = CheckSntpReply(request, reply);
        ASSERT_TRUE(refusal.has_value()) << reason;
        EXPECT_THAT(*refusal, testing::HasSubstr(reason));
    }

    // These are the edges that must still pass: versions 3 and 4, leap indicators 1 and 2, which
    // announce a leap second, and strata 1 and 15.
    const SntpPacket accepted[] = {good,          with(0, 0x24), with(0, 0x1C), with(0, 0x64),
                                   with(0, 0xA4), with(1, 1),    with(1, 15)};
    for (const SntpPacket& reply : accepted) {
        EXPECT_EQ(CheckSntpReply(request, reply), std::nullopt) << int{reply[0]} << " " << int{reply[1]};
    }
}

TEST(TimeServerAddress, ReadsHostsAndPortsAndRefusesTheRest) {
    using testing::FieldsAre;
    EXPECT_THAT(TimeServerAddress::Parse("time.example"), FieldsAre("time.example", 123));
    EXPECT_THAT(TimeServerAddress::Parse("10.0.0.1:4123"), FieldsAre("10.0.0.1", 4123));
    // Several colons without brackets are an IPv6 address as a whole, so its last group is not
    // taken for a port.
    EXPECT_THAT(TimeServerAddress::Parse("::1"), FieldsAre("::1", 123));
    EXPECT_THAT(TimeServerAddress::Parse("[::1]:99"), FieldsAre("::1", 99));
    using namespace std::string_view_literals;
    // The sv suffix keeps the length of each text. Without it, the last one would end at its NUL
    // and be read as "time".
    for (const std::string_view bad :
         {""sv, ":123"sv, "host:"sv, "host:0"sv, "host:70000"sv, "host:12x"sv, "::11:[]23"sv, "[a:5"sv,
          "time example"sv, "time\texample:123"sv, "time\0.example"sv}) {
        EXPECT_THROW(TimeServerAddress::Parse(bad), std::invalid_argument) << bad;
    }
}

TEST(SntpQuery, IgnoresStrangersAndShortDatagrams) {
    const FileDescriptor server(socket(AF_INET, SOCK_DGRAM, 0));
    const FileDescriptor stranger(socket(AF_INET, SOCK_DGRAM, 0));
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // Port 0 lets the system pick a free port, and getsockname then reads which one it was.
    ASSERT_EQ(bind(server.Get(), generic, size), 0);
    getsockname(server.Get(), generic, &size);

    std::vector<std::string> warnings;
    const LogListener listener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    SntpQuery query({"127.0.0.1", ntohs(address.sin_port)});
    SntpPacket request{};
    // This overwrites address with the query's own address, which is where the replies below go.
    // The server's port must therefore be read before this call.
    ASSERT_EQ(recvfrom(server.Get(), request.data(), request.size(), 0, generic, &size), 48);
    EXPECT_EQ(request[0], 0x0B);

    // Each kind of reply names a different year, so a wrongly accepted one would show in the
    // answer.
    const auto reply = [&](const FileDescriptor& sender, int year, size_t length, const SntpPacket& answered) {
        sendto(sender.Get(), MakeSntpReply(At(DateTime::From(year, 1, 1)), answered).data(), length, 0, generic, size);
    };
    // This one repeats the right nonce and is turned away for its sender alone, without a warning.
    reply(stranger, 2031, 48, request);
    reply(server, 2032, 47, request);
    reply(server, 2032, 20, request);
    for (int guess = 0; guess < 50; ++guess) {
        reply(server, 2033, 48, MakeSntpRequest());  // a guess at the request, from the server's address
    }
    reply(server, 2025, 48, request);
    ASSERT_TRUE(query.IsFinished(10s));
    EXPECT_EQ(query.TakeAnswer(), At(DateTime::From(2025, 1, 1)));
    // One line for each kind of refusal, however many there were.
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("holds 47 bytes"),
                                               testing::HasSubstr("does not answer our request")));
}

TEST(LocalTimeServer, AnswersTheGameAloneAndWarnsOnceOfAFloodOfStrangers) {
    LocalTimeServer server;
    const FileDescriptor stranger(socket(AF_INET, SOCK_DGRAM, 0));
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(server.Address().port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const auto send = [&](const SntpPacket& request, size_t length) {
        sendto(stranger.Get(), request.data(), length, 0, reinterpret_cast<sockaddr*>(&address), sizeof address);
    };
    // Sent before the game's socket is there, they wait in the server's queue ahead of its request.
    for (int datagram = 0; datagram < 2'000; ++datagram) send(MakeSntpRequest(), datagram % 2 == 0 ? 48 : 20);

    std::vector<std::string> warnings;
    const LogListener listener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    LocalTimeClient client(server);
    for (int datagram = 0; datagram < 2'000; ++datagram) send(MakeSntpRequest(), 48);
    const SntpTime now = At(DateTime::From(2027, 6, 1));
    for (const int year : {2027, 2028}) {
        client.Ask();
        // With a wait of 0 ms the server has to get past the whole queue of strangers in one call
        // to reach the game's request.
        ASSERT_TRUE(server.AnswerOne(At(DateTime::From(year, 6, 1)), 0ms)) << year;
        EXPECT_EQ(client.TakeAnswer(), At(DateTime::From(year, 6, 1)));
        EXPECT_FALSE(client.IsWaiting());
    }
    EXPECT_FALSE(server.AnswerOne(now, 0ms));

    // An answer to a request that was asked again is out of date.
    client.Ask();
    client.Ask();
    // The first reply carries the nonce of the older request. It is refused, which gives the
    // second warning expected below, and the next one is taken.
    ASSERT_TRUE(server.AnswerOne(At(DateTime::From(2030, 1, 1)), 0ms));
    ASSERT_TRUE(server.AnswerOne(At(DateTime::From(2031, 1, 1)), 0ms));
    EXPECT_EQ(client.TakeAnswer(), At(DateTime::From(2031, 1, 1)));

    SntpPacket answered{};
    // Nothing may have been sent back to the stranger.
    EXPECT_LT(recv(stranger.Get(), answered.data(), answered.size(), MSG_DONTWAIT), 0);
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("comes from 127.0.0.1:"),
                                               testing::HasSubstr("does not answer our request")));
}

class NetworkClockTest : public SaveTest {
protected:
    // Replies travel in real time while frames do not, so every frame is given a millisecond. The
    // limit of 10,000 frames keeps a lost reply from hanging the test. A failed assertion here
    // leaves only this helper, and the calling test goes on.
    void StepUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 10'000 && !condition(); ++frame) {
            std::this_thread::sleep_for(1ms);
            Step();
        }
        ASSERT_TRUE(condition());
    }
};

TEST_F(NetworkClockTest, TheLocalServersTimeIsKnownAtOnceAndFollowsEveryJump) {
    EXPECT_EQ(NtpDate::Now(), clock.Now());
    clock.Jump(TimeSpan::FromDays(40));
    // After the jump forward the time is read before any frame has run.
    EXPECT_EQ(NtpDate::Now(), clock.Now());
    clock.Jump(TimeSpan::FromHours(-3));
    Step();
    EXPECT_EQ(NtpDate::Now(), clock.Now());
}

// Any process on the machine can send to the local server's port. The frame that asks again still gets the time.
TEST_F(NetworkClockTest, StrangersAtTheLocalServerNeitherHoldUpTheClockNorStopIt) {
    const std::optional<TimeServerAddress> local = NtpDate::Inst->LocalServerAddress();
    ASSERT_TRUE(local.has_value());
    const FileDescriptor stranger(socket(AF_INET, SOCK_DGRAM, 0));
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(local->port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    int warnings = 0;
    // Errors count here as well as warnings.
    const LogListener listener([&](LogLevel level, std::string_view) { warnings += level != LogLevel::Info; });
    for (const int hours : {-3, -5, 7}) {
        for (int datagram = 0; datagram < 2'000; ++datagram) {
            const SntpPacket request = MakeSntpRequest();
            sendto(stranger.Get(), request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&address),
                   sizeof address);
        }
        clock.Jump(TimeSpan::FromHours(hours));
        Step();
        EXPECT_EQ(NtpDate::Now(), clock.Now()) << hours;
    }
    EXPECT_LE(warnings, 1);
}

TEST_F(NetworkClockTest, AServersTimeRulesOverTheDevicesAndOutlastsALaterFailure) {
    // Held in an optional so that the server can be taken away in the middle of the test.
    std::optional<LocalTimeServer> server(std::in_place);
    settings.timeServer = fmt::format("127.0.0.1:{}", server->Address().port);
    clock.utcOffset = TimeSpan::FromHours(9);
    Launch();
    // Until a reply is in, the date is still in year 1 and no player save is loaded.
    EXPECT_EQ(NtpDate::Now().Year(), 1);
    EXPECT_EQ(Save().playerSaveData_Loaded, nullptr);

    NtpDate::Inst->SyncDate();  // this second query is never answered, and must not hold up quitting
    ASSERT_TRUE(server->AnswerOne(At(DateTime::From(2027, 6, 1, 20)), 10s));
    StepUntil([] { return NtpDate::Inst->IsConnectNetwork(); });
    // 20:00 UTC on 1 June is 05:00 on the 2nd with the nine hours of offset.
    EXPECT_EQ(NtpDate::Now(), DateTime::From(2027, 6, 2, 5));

    server.reset();
    bool hasFailed = false;
    const LogListener listener([&](LogLevel level, std::string_view) { hasFailed |= level == LogLevel::Error; });
    NtpDate::Inst->SyncDate();
    StepUntil([&] { return hasFailed; });
    // Only the date is compared, as the clock has run on while the query was failing.
    EXPECT_EQ(NtpDate::Now().Date(), DateTime::From(2027, 6, 2));
}

}  // namespace
}  // namespace duskrun
