/*
 * Judges a reply of the web service and reads its elements into records. The constructor parses
 * the body and settles the result once; data() then gives out the payload only if that result is
 * Ok. The readRecord() overloads clean up times and file ids as they copy the fields.
 */
#include "network/ServiceReply.h"

#include "engine/host/Host.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace cliffhop {
namespace {

using json::intOf;
using json::textOf;

// A bare date such as "2015-03-01" has 10 characters and is returned unchanged; a full time has 19
// and is rewritten.
constexpr std::size_t kLongestPlainDate = 11;

ServiceResult judge(const std::optional<json::Document>& reply) {
    if (!reply)
        return ServiceResult::Failed;
    if (!json::member(*reply, "err_code") || !json::member(*reply, "data"))
        return ServiceResult::Malformed;
    // An err_code that is not an integer yields an empty optional, which never equals 0, so it
    // counts as Failed.
    return json::findInt(*reply, "err_code") == 0 ? ServiceResult::Ok : ServiceResult::Failed;
}

std::string fileIdOf(const json::Value& element, const char* name) {
    std::string fileId = textOf(element, name);
    // An unsafe id is blanked but its record is kept.
    return isSafeFileId(fileId) ? fileId : "";
}

/// "2015-03-01T08:05:09" becomes "2015-03-01 08:05:09", by way of the local calendar.
std::string timeOf(const json::Value& element, const char* name) {
    std::string text = textOf(element, name);
    if (text.size() <= kLongestPlainDate)
        return text;

    const std::time_t now = wallClockSeconds();
    std::tm today{};
    localtime_r(&now, &today);

    std::tm time{};
    // Nine digits always fit an int. Fields that are not there stay 0.
    std::sscanf(text.c_str(), "%9d-%9d-%9dT%9d:%9d:%9d", &time.tm_year, &time.tm_mon, &time.tm_mday, &time.tm_hour,
                &time.tm_min, &time.tm_sec);
    // std::tm counts years from 1900 and months from 0, so 2015-03 is held as 115 and 2 until the
    // output adds the offsets back.
    time.tm_year -= 1900;
    time.tm_mon -= 1;
    time.tm_isdst = today.tm_isdst;
    // Called for its effect on the fields, which it brings into range: 32 January becomes 1
    // February.
    std::mktime(&time);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", time.tm_year + 1900, time.tm_mon + 1, time.tm_mday,
                       time.tm_hour, time.tm_min, time.tm_sec);
}

} // namespace

ServiceReply::ServiceReply(TransferResult transfer, std::string_view body)
    : document_(transfer == TransferResult::Ok ? json::parse(body) : std::nullopt), result_(judge(document_)) {}

const json::Value& ServiceReply::data() const {
    static const json::Value kNothing;
    // Ok implies that judge() found "data", so the pointer can be followed. The reference points
    // into this reply and must not outlive it.
    return result_ == ServiceResult::Ok ? *json::member(*document_, "data") : kNothing;
}

bool isSafeFileId(std::string_view fileId) {
    const auto isAllowed = [](char c) {
        const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        return isLetter || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    };
    // A single dot passes, as in "a.b", but "a..b" does not, and a slash is never allowed. An
    // empty id passes.
    return std::ranges::all_of(fileId, isAllowed) && fileId.find("..") == std::string_view::npos;
}

void readRecord(const json::Value& element, GameList& game) {
    // The designated initialisers must keep the order in which the struct declares its fields.
    game = {
        .game_id = intOf(element, "game_id"),
        .create_time = timeOf(element, "create_time"),
        .creater_image = intOf(element, "creater_image"),
        .creater_name = textOf(element, "creater_name"),
        .creater_info = textOf(element, "creater_info"),
        .creater_level = intOf(element, "creater_level"),
        .difficulty = intOf(element, "difficulty"),
        .scene_id = intOf(element, "scene_id"),
        .bet = intOf(element, "bet"),
    };
}

void readRecord(const json::Value& element, QueryResult& result) {
    result = {
        .game_id = intOf(element, "game_id"),
        .bet = intOf(element, "bet"),
        .creater_score = intOf(element, "creater_score"),
        .challenger_score = intOf(element, "challenger_score"),
        .status = intOf(element, "status"),
        .challenger_image = intOf(element, "challenger_image"),
        .challenger_name = textOf(element, "challenger_name"),
        .challenger_level = intOf(element, "challenger_level"),
        .challenger_driver = std::string(1, static_cast<char>(intOf(element, "challenger_driver"))),
        .challenger_file = fileIdOf(element, "challenger_file"),
        .update_time = timeOf(element, "update_time"),
    };
}

void readRecord(const json::Value& element, SampleGameList& sample) {
    sample = {
        .game_id = intOf(element, "game_id"),
        .player_name = textOf(element, "player_name"),
        .player_image = intOf(element, "player_image"),
        .player_level = intOf(element, "player_level"),
        .car_id = intOf(element, "car_id"),
        .file_id = fileIdOf(element, "file_id"),
        .game_score = intOf(element, "game_score"),
        .game_result = intOf(element, "game_result"),
    };
}

} // namespace cliffhop
