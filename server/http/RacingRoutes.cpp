// The web service of challenges and tournaments: signed JSON in, {"err_code", "data"} out.
#include "network/NamesAndCodes.h"
#include "server/Refusal.h"
#include "server/Rules.h"
#include "server/http/Json.h"
#include "server/http/Routes.h"
#include "server/http/Signatures.h"
#include "server/store/Challenges.h"
#include "server/store/Samples.h"

#include <fmt/chrono.h>
#include <httplib.h>

#include <charconv>
#include <limits>
#include <set>

namespace server {
namespace {

using challenges::Game;
using challenges::kAny;

constexpr int kAppId = 1;
constexpr int kLargestId = std::numeric_limits<int>::max();
constexpr int kLargestShort = std::numeric_limits<std::int16_t>::max(); ///< The game keeps most numbers in 16 bits.
// Fits an int, whose largest value is 2,147,483,647.
constexpr int kLargestScore = 1'000'000'000;
constexpr int kHighestTier = 2;
constexpr int kLongestList = 100;
// In bytes of UTF-8, not characters: 32 bytes hold ten characters of three bytes each.
constexpr std::size_t kLongestName = 32;
constexpr std::size_t kLongestInfo = 32;
// Stays below the 65,536 bytes that Members accepts for a whole body, which leaves room for the
// other members.
constexpr std::size_t kLongestIdList = 60'000;
/// A save keeps its 50 latest challenges, and the game asks about those of them that are not settled. A longer list is
/// no game's, and would keep every other request waiting while it is looked through.
constexpr std::size_t kMostQueried = 50;

// What an operation works with: the open transaction, the request's members and the player's id,
// which is 0 for an operation that needs no player. It holds references, so it must not outlive
// perform(). Its readers throw a Refusal when a member is missing or out of range.
struct Call {
    Transaction& db;
    const Members& in;
    int player;

    // Reads a number from `lowest` to 32,767. Callers pass kAny as the lowest where a filter may
    // be left open.
    int small(const std::string& name, int lowest = 0) const { return in.number(name, lowest, kLargestShort); }
    int gameId() const { return in.number("game_id", 1, kLargestId); }
    int score() const { return in.number("player_score", 0, kLargestScore); }
    std::string name() const { return cliffhop::keptPlayerName(in.text("player_name", kLongestName)); }
    Profile profile() const { return {name(), small("player_image"), small("player_level")}; }
    samples::Course course() const { return {small("ver_code"), small("map_id"), small("stage_id")}; }
};

/// The game reads times as local ones.
std::string timeText(std::time_t time) {
    // Local means the time zone of the machine that the server runs on.
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}", fmt::localtime(time));
}

/// The numbers of a list such as "12,7,".
std::vector<int> numbersIn(std::string_view text) {
    // A trailing comma is accepted and an empty text gives an empty list, so callers that need a
    // certain count check it themselves. An empty piece, as in "12,,7", is refused.
    std::vector<int> numbers;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(','));
        // The number is parsed straight into the new element. Comparing `end` refuses "12x", which
        // would otherwise pass as 12, and a number too large for an int comes back as an error.
        const auto [end, error] = std::from_chars(piece.begin(), piece.end(), numbers.emplace_back());
        require(error == std::errc{} && end == piece.end(), Error::BadRequest, "expected a list of numbers");
        // Drops the piece and its comma. The last piece may have no comma, and then size + 1 would
        // reach past the end: for "7" it is 2, cut to 1.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
    return numbers;
}

/// The name is checked and not kept: each request brings the one to show.
Json regPlayer(const Call& call) {
    // Called for its check alone: it throws if the name is missing, too long or holds control
    // characters, and then no player is added.
    call.name();
    return Json::object({{"player_id", players::add(call.db)}});
}

/// Succeeds for any registered player: the game asks before it stakes a bet.
Json prepareGame(const Call&) {
    return Json::object({});
}

Json createGame(const Call& call) {
    // Everything may be 0 except the bet, which is at least 1.
    const challenges::Terms terms{.version = call.small("ver_code"),
                                  .tier = call.in.number("difficulty", 0, kHighestTier),
                                  .map = call.small("scene_id"),
                                  .bet = call.small("bet", 1)};
    const records::Ticket ticket = challenges::create(call.db, call.player, call.profile(), terms);
    return Json::object({{"game_id", ticket.game}, {"creater_file", ticket.file}});
}

Json joinGame(const Call& call) {
    // Both record ids go to the one who joins, whereas the creator gets the challenger's from
    // resultOf() and only once it is stored.
    const Game game = challenges::join(call.db, call.player, call.profile(), call.gameId());
    return Json::object({{"creater_file", game.creator.file}, {"challenger_file", game.challenger.file}});
}

Json confirmJoin(const Call& call) {
    challenges::confirm(call.db, call.player, call.gameId(), call.in.flag("success"));
    return Json::object({});
}

Json finishGame(const Call& call) {
    const std::string& info = call.in.text("player_info", kLongestInfo);
    // The text is stored as it came, and resultOf() parses it again to show the rider. Checking it
    // here keeps a malformed one from failing every later query of that game.
    require(numbersIn(info).size() == 3, Error::BadRequest, "player_info must give the rider, motorbike and stage");
    challenges::finish(call.db, call.player, call.gameId(), call.score(), info);
    return Json::object({});
}

Json gameList(const Call& call) {
    // kAny is the lowest value accepted for tier, map and bets. A count above 100 is cut to 100
    // rather than refused, so a request for 500 gets at most 100 rows.
    const challenges::Filter filter{.version = call.small("ver_code"),
                                    .tier = call.in.number("difficulty", kAny, kHighestTier),
                                    .map = call.small("scene_id", kAny),
                                    .lowestBet = call.in.number("bet_min", kAny, kLargestId),
                                    .highestBet = call.in.number("bet_max", kAny, kLargestId),
                                    .count = std::min(call.in.number("count", 0, kLargestId), kLongestList)};
    std::vector<Json> rows;
    for (const Game& game : challenges::list(call.db, call.player, filter)) {
        rows.push_back(Json::object({
            {"game_id", game.id},
            {"create_time", timeText(game.created)},
            {"creater_image", game.creator.profile.image},
            {"creater_name", game.creator.profile.name},
            {"creater_info", game.creator.info},
            {"creater_level", game.creator.profile.level},
            {"difficulty", game.terms.tier},
            {"scene_id", game.terms.map},
            {"bet", game.terms.bet},
        }));
    }
    return Json::array(rows);
}

/// A challenger's record id reaches the creator only once the record is stored, so that nobody can upload under it
/// but the challenger. His race waits that long to be settled, or until its upload is past due.
Json resultOf(Transaction& db, const Game& game) {
    const challenges::Side& challenger = game.challenger;
    const bool finished = game.status == challenges::Status::Finished;
    const bool stored = finished && records::isUploaded(db, challenger.file);
    // A finished game without its record is shown as Racing while now is before updated +
    // kSecondsToUpload. From that second on it is shown as Finished, with an empty
    // challenger_file. Only what is reported changes here, not the stored status.
    const bool uploadDue = finished && !stored && db.now() < game.updated + kSecondsToUpload;
    const challenges::Status status = uploadDue ? challenges::Status::Racing : game.status;
    // A game that nobody has finished yet still fills every field: missing scores become 0, and so
    // does the driver while info is empty. Otherwise the driver is the first number of info, 3 for
    // "3,7,12".
    return Json::object({
        {"game_id", game.id},
        {"bet", game.terms.bet},
        {"creater_score", game.creator.score.value_or(0)},
        {"challenger_score", challenger.score.value_or(0)},
        {"status", static_cast<int>(status)},
        {"challenger_image", challenger.profile.image},
        {"challenger_name", challenger.profile.name},
        {"challenger_level", challenger.profile.level},
        {"challenger_driver", challenger.info.empty() ? 0 : numbersIn(challenger.info).front()},
        {"challenger_file", stored ? challenger.file : ""},
        {"update_time", timeText(game.updated)},
    });
}

Json queryResult(const Call& call) {
    std::vector<Json> rows;
    std::set<int> seen;
    const std::vector<int> ids = numbersIn(call.in.text("game_ids", kLongestIdList));
    // Counts the ids as they came, repeated ones included, before any is looked up.
    require(ids.size() <= kMostQueried, Error::BadRequest, "game_ids names more than the 50 games that a save keeps");
    for (const int id : ids) {
        // insert() reports whether the id is new, so a repeated one is not looked up again:
        // "5,5,8" gives at most one row for 5 and one for 8.
        const std::optional<Game> game = seen.insert(id).second ? challenges::find(call.db, id) : std::nullopt;
        // Unknown games and those of other players are left out without an error, so the answer
        // can be shorter than the list. The game must match rows by game_id, not by position.
        if (game && (game->creator.player == call.player || game->challenger.player == call.player))
            rows.push_back(resultOf(call.db, *game));
    }
    return Json::array(rows);
}

Json createSampleGame(const Call& call) {
    const records::Ticket ticket =
        samples::create(call.db, call.player, call.profile(), call.course(), call.small("car_id"));
    return Json::object({{"game_id", ticket.game}, {"file_id", ticket.file}});
}

Json finishSampleGame(const Call& call) {
    // The two constants serve as the ends of a range, so kCrashed must stay the lowest result and
    // kFinished the highest.
    const int result = call.in.number("game_result", samples::kCrashed, samples::kFinished);
    samples::finish(call.db, call.player, call.gameId(), call.score(), result);
    return Json::object({});
}

Json getSampleGameList(const Call& call) {
    // The range check comes before the cast, so only 0 and 1 ever become a Field.
    const auto field = static_cast<samples::Field>(call.in.number("diff_mode", 0, 1));
    std::vector<Json> rows;
    for (const samples::Sample& sample : samples::opponents(call.db, call.player, call.course(), field)) {
        rows.push_back(Json::object({
            {"game_id", sample.id},
            {"player_name", sample.profile.name},
            {"player_image", sample.profile.image},
            {"player_level", sample.profile.level},
            {"car_id", sample.motorbike},
            {"file_id", sample.file},
            {"game_score", sample.score},
            {"game_result", sample.result},
        }));
    }
    return Json::array(rows);
}

// A row of the table below. needsPlayer is true unless a row says otherwise, so a new operation is
// closed to unregistered players by default.
struct Operation {
    const char* path;
    Json (*run)(const Call&);
    bool needsPlayer = true;
};

// The paths are matched as written, in mixed case. The routes keep references to these rows, so
// the table has to last as long as the server does.
constexpr Operation kOperations[] = {
    {"regplayer", regPlayer, false},
    {"preparegame", prepareGame},
    {"creategame", createGame},
    {"joingame", joinGame},
    {"confirmjoin", confirmJoin},
    {"finishgame", finishGame},
    {"gamelist", gameList},
    {"queryresult", queryResult},
    {"CreateSampleGame", createSampleGame},
    {"FinishSampleGame", finishSampleGame},
    {"GetSampleGameList", getSampleGameList},
};

// Runs one operation in one transaction. The members that every request carries are checked first,
// so a bad one is refused before the transaction is opened.
Json perform(const Operation& operation, Database& database, const Members& in) {
    // With both bounds equal this is a test for equality: it throws unless app_id is 1, and the
    // result is not needed.
    in.number("app_id", kAppId, kAppId);
    // 0 is let through here so that the next line can answer it with UnknownPlayer. A negative id
    // is refused as a bad request instead.
    const int player = operation.needsPlayer ? in.number("player_id", 0, kLargestId) : 0;
    require(!operation.needsPlayer || player > 0, Error::UnknownPlayer, "the player is not registered");

    Transaction db(database);
    if (operation.needsPlayer)
        players::admit(db, player);
    // Comes before the operation, so that it sees the games as they stand after expiry. Both share
    // the transaction, and a Refusal thrown by the operation skips the commit for both.
    challenges::expire(db);
    Json data = operation.run({db, in, player});
    db.commit();
    return data;
}

// Turns a request into the reply's text, refusals included. The checksum is checked over the raw
// body before anything is parsed. Members is built inside the try block, so a malformed body is
// answered with an err_code too. Exceptions other than Refusal pass through to the caller.
Json answer(const Operation& operation, Database& database, const httplib::Request& request, const std::string& key) {
    try {
        require(hasChecksum(request.body, request.get_param_value("checksum"), key), Error::BadSignature,
                "the checksum is wrong");
        const Json data = perform(operation, database, Members(request.body));
        return Json::object({{"err_code", 0}, {"data", data}});
    } catch (const Refusal& refusal) {
        // `data` is sent here too, as an empty object, so replies have the same outer shape
        // whether they succeed or not.
        return Json::object(
            {{"err_code", static_cast<int>(refusal.error())}, {"err_msg", refusal.what()}, {"data", Json::object({})}});
    }
}

} // namespace

// Registers one POST route for each row of kOperations. The handlers keep a reference to the
// database, which must outlive the server, but their own copy of the key, so the caller's string
// may go.
void routeRacing(httplib::Server& http, Database& database, const std::string& checksumKey) {
    for (const Operation& operation : kOperations) {
        http.Post(std::string("/api/networkracing/") + operation.path,
                  [&operation, &database, checksumKey](const httplib::Request& request, httplib::Response& response) {
                      response.set_content(answer(operation, database, request, checksumKey).text(),
                                           "application/json");
                  });
    }
}

} // namespace server
