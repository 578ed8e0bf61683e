/*
 * Turns each operation into a signed JSON POST and its reply into a typed callback. An operation
 * stores its callback in a member, extends newBody() with its fields and hands both kind and body
 * to netRequest(). When the reply arrives, responseHandler() uses the kind to pick the stored
 * callback and the way to read the data. Pending requests point back at this object, so they must
 * be cancelled before it goes.
 */
#include "network/RacingNetworkHelp.h"

#include "kit/base/Deployment.h"
#include "kit/base/KvCrypto.h"
#include "kit/http/KvNetwork.h"
#include "network/RequestBody.h"
#include "network/ServiceReply.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace cliffhop {
namespace {

constexpr int kPlatform = 1;

// The names go into the address exactly as spelt here, capitals included. A new kind needs a case
// here and another in responseHandler().
std::string_view pathOf(URLKind kind) {
    switch (kind) {
    case URLKind::RegPlayer: return "regplayer";
    case URLKind::PrepareGame: return "preparegame";
    case URLKind::CreateGame: return "creategame";
    case URLKind::JoinGame: return "joingame";
    case URLKind::ConfirmJoin: return "confirmjoin";
    case URLKind::FinishGame: return "finishgame";
    case URLKind::GetGameList: return "gamelist";
    case URLKind::QueryGame: return "queryresult";
    case URLKind::CreateSampleGame: return "CreateSampleGame";
    case URLKind::FinishSampleGame: return "FinishSampleGame";
    case URLKind::GetSampleGameList: return "GetSampleGameList";
    }
    // Reached only by a value that is no enumerator, since each enumerator returns above.
    return {};
}

/// For a reply that lacks what its operation is for: it has failed, whatever it says of itself.
ServiceResult failureOf(const ServiceReply& reply) {
    // Only Ok is replaced. Malformed stays Malformed, so the caller can still tell the two
    // failures apart.
    return reply.result() == ServiceResult::Ok ? ServiceResult::Failed : reply.result();
}

void answerRegistration(const ServiceReply& reply, const RacingNetworkHelp::Registered& callback) {
    // data() is a null value unless the reply was judged Ok, so the id alone decides here. The id
    // is only passed on: playerId_ stays as it was until the caller gives it to SetPlayer().
    if (const auto playerId = json::findInt(reply.data(), "player_id"))
        answer(callback, ServiceResult::Ok, *playerId);
    else
        answer(callback, failureOf(reply), 0);
}

// Serves both kinds of creation, which name the file differently on the wire: "creater_file" for a
// challenge, "file_id" for a recorded run. The game id and a safe file id are needed together; if
// either is missing the callback gets 0 and an empty id.
void answerCreation(const ServiceReply& reply, const char* fileMember, const RacingNetworkHelp::Created& callback) {
    const auto gameId = json::findInt(reply.data(), "game_id");
    const auto fileId = json::findText(reply.data(), fileMember);
    if (gameId && fileId && isSafeFileId(*fileId))
        answer(callback, ServiceResult::Ok, *gameId, *fileId);
    else
        answer(callback, failureOf(reply), 0, "");
}

void answerJoin(const ServiceReply& reply, const RacingNetworkHelp::Joined& callback) {
    const auto creatorFile = json::findText(reply.data(), "creater_file");
    const std::string challengerFile = json::textOf(reply.data(), "challenger_file");
    // Only the creator's file must be present. The challenger's is checked for its characters
    // alone, and an empty id passes that check.
    if (creatorFile && isSafeFileId(*creatorFile) && isSafeFileId(challengerFile))
        answer(callback, ServiceResult::Ok, *creatorFile, challengerFile);
    else
        answer(callback, failureOf(reply), "", "");
}

// The record type of the listing selects the readRecord() overload, so a new kind of list needs
// only its own overload and a Listing member.
template <class Listing>
void answerListing(const ServiceReply& reply, Listing& listing) {
    // A failed reply has null data, which is no array, so the records of the last good reply stay
    // and go out with the failing result. Without a callback the elements are not read at all.
    if (listing.callback && reply.data().IsArray()) {
        listing.records.clear();
        for (const json::Value& element : reply.data().GetArray())
            readRecord(element, listing.records.emplace_back());
    }
    answer(listing.callback, reply.result(), listing.records);
}

} // namespace

RacingNetworkHelp::RacingNetworkHelp(int appId, int versionCode) : appId_(appId), versionCode_(versionCode) {}

// The reply handlers hold a plain pointer to this object, so none may be left waiting once its
// members are destroyed.
RacingNetworkHelp::~RacingNetworkHelp() {
    cancelAll();
}

void RacingNetworkHelp::cancelAll() {
    // The tag covers the service requests and also the uploads, which are posted under the same
    // tag. A download runs in KvDownloader under its own id and has to be cancelled separately.
    KvNetwork::cancelRequestByTag(RequestTag::WebService);
    cancelDownloadFile();
}

// Sends nothing. The id goes into the body of each later request, while image, name and level are
// used by CreateGame() and JoinGame(). This is the one place that sets playerId_.
void RacingNetworkHelp::SetPlayer(int playerId, int image, std::string name, int level) {
    playerId_ = playerId;
    playerImage_ = image;
    playerName_ = std::move(name);
    playerLevel_ = level;
}

void RacingNetworkHelp::RegPlayer(int image, std::string name, const std::string& deviceId, Registered callback) {
    // This check comes before the members are touched, so a refused call leaves the image, name
    // and callback of the running registration alone. The refusal goes to the callback just given,
    // not to the stored one.
    if (KvNetwork::isPending(registration_))
        return answer(callback, ServiceResult::Failed, 0);
    playerImage_ = image;
    playerName_ = std::move(name);
    onRegistered_ = std::move(callback);
    // The id is kept so that the next call can tell whether this registration is still pending.
    // The body also carries player_id, which is 0 until SetPlayer() has been called.
    registration_ = netRequest(
        URLKind::RegPlayer,
        newBody().number("player_image", playerImage_).text("player_name", playerName_).text("device_id", deviceId));
}

void RacingNetworkHelp::PrepareGame(Done callback) {
    onPrepared_ = std::move(callback);
    netRequest(URLKind::PrepareGame, newBody());
}

void RacingNetworkHelp::CreateGame(const CreateGameArgs& args, Created callback) {
    onCreated_ = std::move(callback);
    // Image and name are those of the latest SetPlayer() or RegPlayer() call that was accepted;
    // the level comes from SetPlayer() alone.
    netRequest(URLKind::CreateGame, newBody()
                                        .number("ver_code", versionCode_)
                                        .number("player_image", playerImage_)
                                        .text("player_name", playerName_)
                                        .number("difficulty", args.difficulty)
                                        .number("scene_id", args.sceneId)
                                        .number("bet", args.bet)
                                        .number("player_level", playerLevel_));
}

void RacingNetworkHelp::GetGameList(const GetGameListArgs& args, Listed<GameList> callback) {
    games_.callback = std::move(callback);
    // A filter left at kAny is sent as -1 rather than left out, and count is 0 unless the caller
    // sets it.
    netRequest(URLKind::GetGameList, newBody()
                                         .number("ver_code", versionCode_)
                                         .number("difficulty", args.difficulty)
                                         .number("scene_id", args.sceneId)
                                         .number("bet_min", args.betMin)
                                         .number("bet_max", args.betMax)
                                         .number("count", args.count));
}

void RacingNetworkHelp::JoinGame(int gameId, Joined callback) {
    onJoined_ = std::move(callback);
    netRequest(URLKind::JoinGame, newBody()
                                      .number("game_id", gameId)
                                      .number("player_image", playerImage_)
                                      .text("player_name", playerName_)
                                      .number("player_level", playerLevel_)
                                      .flag("need_confirm", true));
}

void RacingNetworkHelp::ConfirmJoin(int gameId, bool success, Done callback) {
    onConfirmed_ = std::move(callback);
    netRequest(URLKind::ConfirmJoin, newBody().number("game_id", gameId).flag("success", success));
}

void RacingNetworkHelp::FinishGame(int gameId, int score, const std::string& playerInfo, Done callback) {
    onFinished_ = std::move(callback);
    netRequest(URLKind::FinishGame,
               newBody().number("game_id", gameId).text("player_info", playerInfo).number("player_score", score));
}

void RacingNetworkHelp::QueryGame(const std::vector<int>& gameIds, Listed<QueryResult> callback) {
    results_.callback = std::move(callback);
    // The ids travel as one text member, each followed by a comma: 7 and 12 become "7,12,". An
    // empty list sends an empty text.
    std::string ids;
    for (const int id : gameIds)
        ids += fmt::format("{},", id);
    netRequest(URLKind::QueryGame, newBody().text("game_ids", ids));
}

void RacingNetworkHelp::CreateSampleGame(const CreateSampleGameArgs& args, Created callback) {
    onSampleCreated_ = std::move(callback);
    // The image, name and level come from the arguments here, not from the stored player as in
    // CreateGame(). The player_id that newBody() adds is still the stored one.
    netRequest(URLKind::CreateSampleGame, newBody()
                                              .number("ver_code", versionCode_)
                                              .number("player_image", args.playerImage)
                                              .text("player_name", args.playerName)
                                              .number("player_level", args.playerLevel)
                                              .number("car_id", args.carId)
                                              .number("map_id", args.mapId)
                                              .number("stage_id", args.stageId));
}

void RacingNetworkHelp::FinishSampleGame(const FinishSampleGameArgs& args, Done callback) {
    onSampleFinished_ = std::move(callback);
    netRequest(URLKind::FinishSampleGame, newBody()
                                              .number("game_id", args.gameId)
                                              .number("player_score", args.playerScore)
                                              .number("game_result", args.gameResult));
}

void RacingNetworkHelp::GetSampleGameList(const GetSampleGameListArgs& args, Listed<SampleGameList> callback) {
    samples_.callback = std::move(callback);
    netRequest(URLKind::GetSampleGameList, newBody()
                                               .number("ver_code", versionCode_)
                                               .number("map_id", args.mapId)
                                               .number("stage_id", args.stageId)
                                               .number("diff_mode", args.diffMode));
}

RequestBody RacingNetworkHelp::newBody() const {
    // The chain yields a reference to the temporary body; returning by value copies it before the
    // temporary is gone, so the return type must not become a reference.
    return RequestBody().number("app_id", appId_).number("player_id", playerId_).number("platform", kPlatform);
}

std::string RacingNetworkHelp::calcChecksum(std::string_view body) {
    // Hashes the key followed by the body and keeps the middle half of the 32 hexadecimal digits,
    // those at index 8 to 23. Changing the order, the range or the case gives a different
    // checksum.
    std::string digits = KvCrypto::hexMD5(deployment().checksumKey + std::string(body)).substr(8, 16);
    std::ranges::transform(digits, digits.begin(), [](char digit) { return static_cast<char>(std::toupper(digit)); });
    return digits;
}

std::string RacingNetworkHelp::GetRequestURL(std::string_view body, URLKind kind) {
    // The path and the checksum consist of letters and digits, so neither needs escaping in the
    // address.
    return fmt::format("{}/api/networkracing/{}?checksum={}", deployment().serviceUrl, pathOf(kind),
                       calcChecksum(body));
}

TransferId RacingNetworkHelp::netRequest(URLKind kind, const RequestBody& body) {
    // The body is turned into text once, and that same string is both signed and posted. The
    // checksum covers its exact bytes, so the two must not be built apart.
    const std::string json = body.json();
    const auto onReply = [this, kind](TransferResult result, const std::string& reply) {
        // The reply object lives only for this call. Texts handed to a callback by reference may
        // point to locals of the answering function, so a receiver that needs them later has to
        // copy them.
        responseHandler(kind, ServiceReply(result, reply));
    };
    return KvNetwork::httpRequestPOST(GetRequestURL(json, kind), json, onReply, {"Content-Type: application/json"},
                                      RequestTag::WebService);
}

// Operations without data of their own pass the judged result straight on; the others go through a
// reader that can still turn an Ok reply into a failure or fill a list.
void RacingNetworkHelp::responseHandler(URLKind kind, const ServiceReply& reply) {
    switch (kind) {
    case URLKind::RegPlayer: return answerRegistration(reply, onRegistered_);
    case URLKind::PrepareGame: return answer(onPrepared_, reply.result());
    case URLKind::CreateGame: return answerCreation(reply, "creater_file", onCreated_);
    case URLKind::JoinGame: return answerJoin(reply, onJoined_);
    case URLKind::ConfirmJoin: return answer(onConfirmed_, reply.result());
    case URLKind::FinishGame: return answer(onFinished_, reply.result());
    case URLKind::GetGameList: return answerListing(reply, games_);
    case URLKind::QueryGame: return answerListing(reply, results_);
    case URLKind::CreateSampleGame: return answerCreation(reply, "file_id", onSampleCreated_);
    case URLKind::FinishSampleGame: return answer(onSampleFinished_, reply.result());
    case URLKind::GetSampleGameList: return answerListing(reply, samples_);
    }
}

} // namespace cliffhop
