// Records one race, or plays one back as a ghost: a bike of sprites without physics. The play layer owns it.
#pragma once

#include "race/bike/BikeParts.h"
#include "race/replay/RaceRecord.h"

namespace cliffhop {

class KvGameReplay;

// The records in the writable folder.
inline constexpr std::string_view kCreatedRecordFile = "last_create.rcd"; ///< A created challenge or tournament match.
inline constexpr std::string_view kJoinedRecordFile = "last_join.rcd";
inline constexpr std::string_view kDownloadedRecordFile = "last_download.rcd";
inline constexpr std::string_view kCareerRecordFile = "curreplay.rcd";

/// The asset that holds a stage's shipped run.
std::string shippedRecordName(int mapId, int stageId);
/// Whether the current stage has one.
bool hasShippedRecord();

class KvGameReplayDelegate {
public:
    virtual void onPlayRecOver(KvGameReplay& /*record*/) {}

protected:
    virtual ~KvGameReplayDelegate() = default;
};

class KvGameReplay {
public:
    enum class NameStyle { Plain = 0, Red = 1 };

    /// To record, pass a record with only its ids and its ratio.
    explicit KvGameReplay(RaceRecord record = {}) : record_(std::move(record)) {}

    KvGameReplayDelegate* getDelegate() const { return delegate_; }
    void setDelegate(KvGameReplayDelegate* delegate) { delegate_ = delegate; }
    const RaceRecord& record() const { return record_; }

    // Recording.

    void recordGameFrame(const BikeSprites& bike);
    void recordGameEvent(KvMapRecEvent::Type type, int objectId, std::array<float, 3> values = {});
    /// Notes that the race has ended with the frame last recorded.
    void recordOutcome(bool finished, float finishTime);
    void clearReplayFrames() { record_.frames.clear(); }
    void clearEventsList() { record_.events.clear(); }

    /// By full path. After a failure there is no file at `path`.
    [[nodiscard]] bool saveGameReplayToFile(const std::string& path) const;
    /// By full path. Fails too when the record is too short to play or names what the tables do not have.
    [[nodiscard]] bool loadGameReplayFromFile(const std::string& path);

    // Playing.

    /// Adds the ghost to `layer`, just above `depth`, in its first pose.
    void playGameRec(Node& layer, int depth);
    /// One physics step.
    void onReplayFrame();
    bool isOver() const { return over_; }
    /// Whether the run was finished, and the ghost has come that far.
    bool hasCrossedFinish() const;
    /// Of the chassis, in track pixels.
    Vec2 position() const { return position_; }
    /// The events that the ghost has reached and that no earlier call has returned.
    std::vector<KvMapRecEvent> takeDueEvents();

    void setReplaySptOpacity(int opacity);
    void playFadtoEffect(int opacity, float seconds);
    void setRecPlayerName(Node& layer, std::string_view name, NameStyle style);

private:
    void onPlayFrame();
    void showPose(const KvReplayFrame& from, const KvReplayFrame& to, float progress);
    void playRecOver();

    KvGameReplayDelegate* delegate_ = nullptr;
    RaceRecord record_;

    int frame_ = 0; // The one played toward.
    int step_ = 0;  // Since the frame before it.
    bool over_ = true;
    std::vector<KvMapRecEvent> eventsToCome_; // The next one is the last.
    Vec2 position_;
    BikeSprites sprites_;
    Ref<Sprite> namePlate_;
};

} // namespace cliffhop
