// The client of the multiplayer web service and of the storage that holds race records. Main thread only.
//
// An operation returns at once and answers in a later frame, unless it says otherwise. It keeps one callback, which
// may be empty: a reply goes to the one that was given last. A screen wraps its callbacks in whileAlive(), so that
// none can reach it after it has gone, and calls cancelAll() as it leaves.
#pragma once

#include "kit/http/Transfer.h"
#include "network/ServiceRecords.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cliffhop {

enum class URLKind {
    RegPlayer = 1,
    PrepareGame = 2,
    CreateGame = 3,
    JoinGame = 4,
    ConfirmJoin = 5,
    FinishGame = 6,
    GetGameList = 7,
    QueryGame = 8,
    CreateSampleGame = 10,
    FinishSampleGame = 11,
    GetSampleGameList = 12,
};

class RequestBody;
class ServiceReply;

class RacingNetworkHelp {
public:
    using Done = std::function<void(ServiceResult)>;
    using Registered = std::function<void(ServiceResult, int playerId)>;
    using Created = std::function<void(ServiceResult, int gameId, const std::string& fileId)>;
    using Joined =
        std::function<void(ServiceResult, const std::string& creatorFileId, const std::string& challengerFileId)>;
    /// After a failure the list is the last good one.
    template <class Record>
    using Listed = std::function<void(ServiceResult, const std::vector<Record>&)>;

    RacingNetworkHelp(int appId, int versionCode);
    RacingNetworkHelp(const RacingNetworkHelp&) = delete;
    RacingNetworkHelp& operator=(const RacingNetworkHelp&) = delete;
    ~RacingNetworkHelp();

    /// Who the later requests speak for.
    void SetPlayer(int playerId, int image, std::string name, int level);
    /// Fails at once while another registration is under way.
    void RegPlayer(int image, std::string name, const std::string& deviceId, Registered callback);

    // Challenges.

    void PrepareGame(Done callback);
    void CreateGame(const CreateGameArgs& args, Created callback);
    void GetGameList(const GetGameListArgs& args, Listed<GameList> callback);
    void JoinGame(int gameId, Joined callback);
    void ConfirmJoin(int gameId, bool success, Done callback);
    void FinishGame(int gameId, int score, const std::string& playerInfo, Done callback);
    void QueryGame(const std::vector<int>& gameIds, Listed<QueryResult> callback);

    // The tournament's recorded runs.

    void CreateSampleGame(const CreateSampleGameArgs& args, Created callback);
    void FinishSampleGame(const FinishSampleGameArgs& args, Done callback);
    void GetSampleGameList(const GetSampleGameListArgs& args, Listed<SampleGameList> callback);

    // Race records. An empty or unsafe file id fails at once. (RacingNetworkHelpRecords.cpp)

    /// `path` is a full path. A missing or empty file fails at once.
    void UploadFile(const std::string& fileId, const std::string& path, Done callback);
    /// Into the writable folder. While another download runs it fails at once and returns None.
    TransferId DownloadFile(const std::string& fileId, const std::string& fileName, Done callback);
    void cancelDownloadFile();

    /// Drops every request, upload and download of the web service, without a callback.
    void cancelAll();

    /// What proves to the service that `body` comes from the game: 16 upper-case hexadecimal digits.
    static std::string calcChecksum(std::string_view body);

private:
    template <class Record>
    struct Listing {
        Listed<Record> callback;
        std::vector<Record> records;
    };

    RequestBody newBody() const;
    static std::string GetRequestURL(std::string_view body, URLKind kind);
    TransferId netRequest(URLKind kind, const RequestBody& body);
    void responseHandler(URLKind kind, const ServiceReply& reply);
    void onUploadFileCompleted(TransferResult result, const std::string& body);
    void onDownloadFileCallback(TransferResult result);

    int appId_;
    int versionCode_;
    int playerId_ = 0;
    int playerImage_ = 0;
    std::string playerName_;
    int playerLevel_ = 0;

    TransferId registration_ = TransferId::None;
    TransferId download_ = TransferId::None;

    Registered onRegistered_;
    Done onPrepared_;
    Created onCreated_;
    Joined onJoined_;
    Done onConfirmed_;
    Done onFinished_;
    Created onSampleCreated_;
    Done onSampleFinished_;
    Done onUploaded_;
    Done onDownloaded_;
    Listing<GameList> games_;
    Listing<QueryResult> results_;
    Listing<SampleGameList> samples_;
};

} // namespace cliffhop
