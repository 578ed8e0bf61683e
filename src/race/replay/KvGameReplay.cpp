/*
 * Turns the bike's sprites into frames and events, and moves a second set of sprites along them
 * again. A recorder collects frames, stamps the outcome and saves; a ghost is loaded, then started
 * with playGameRec(), then moved by one onReplayFrame() for each physics step. Frames are `ratio`
 * steps apart, and the poses between them are interpolated. Both uses share record_, and over_
 * stays true until playback starts.
 */
#include "race/replay/KvGameReplay.h"

#include "core/app/GameApp.h"
#include "core/app/StringTable.h"
#include "core/base/Format.h"
#include "core/save/zipUtility.h"
#include "core/tables/MapRecords.h"
#include "engine/actions/Actions.h"
#include "engine/files/Files.h"
#include "engine/render/Sprite.h"
#include "engine/text/BitmapLabel.h"

#include <algorithm>

namespace cliffhop {
namespace {

// Playback starts on frame 1, so three frames are the fewest that give any movement, from 1 to 2.
constexpr std::size_t kFewestFrames = 3;
constexpr Vec2 kNamePlateOffset{80, 110};
constexpr int kNamePlateDepth = 102;

// All four ids must be found, the stage within its own map, before a record is accepted.
bool namesKnownThings(const RaceRecord& record) {
    KvMapData* map = app().getTagMapByID(record.mapId);
    return map && map->getTagStage(record.stageId) && app().getTagRiderModelByID(record.riderId) &&
           app().getTagMotorModelByID(record.motorId);
}

} // namespace

// Map 2 and stage 5 give "srec_2_5.rcd".
std::string shippedRecordName(int mapId, int stageId) {
    return formatText("srec_%d_%d.rcd", mapId, stageId);
}

bool hasShippedRecord() {
    return files().find(shippedRecordName(app().getCurMapID(), app().getCurStageID())).has_value();
}

// Only the chassis keeps its full position. The other parts are stored as offsets from it in
// tenths, so a part 12.3 pixels to the right is kept as 123. Rotations are not relative to the
// chassis.
void KvGameReplay::recordGameFrame(const BikeSprites& bike) {
    const Sprite& chassis = *bike[BikePart::Chassis];
    KvReplayFrame frame{.position = chassis.position(), .rotation = toTenths(chassis.rotation())};
    for (std::size_t part = 0; part < frame.parts.size(); ++part) {
        // Index 0 is the chassis, so part 0 of the frame is sprite 1; showPose() uses the same
        // shift.
        const Sprite& sprite = *bike[part + 1];
        const Vec2 offset = sprite.position() - chassis.position();
        frame.parts[part] = {toTenths(offset.x), toTenths(offset.y), toTenths(sprite.rotation())};
    }
    record_.frames.push_back(frame);
}

// The event is stamped with the index of the next frame to be recorded. Id and index must fit in
// 16 bits.
void KvGameReplay::recordGameEvent(KvMapRecEvent::Type type, int objectId, std::array<float, 3> values) {
    record_.events.push_back(
        {type, static_cast<std::int16_t>(objectId), static_cast<std::int16_t>(record_.frames.size()), values});
}

void KvGameReplay::recordOutcome(bool finished, float finishTime) {
    record_.finishedAtFrame = static_cast<int>(record_.frames.size());
    record_.finishTime = finishTime;
    record_.finished = finished;
}

bool KvGameReplay::saveGameReplayToFile(const std::string& path) const {
    if (packZip(path, encodeRecord(record_)))
        return true;
    removeFile(path); // Or an earlier race would be uploaded in this one's place.
    return false;
}

bool KvGameReplay::loadGameReplayFromFile(const std::string& path) {
    // Cleared first, so a failed load leaves an empty record that counts as over. The new one is
    // moved in only after every check has passed.
    record_ = {};
    over_ = true;
    auto record = decodeRecord(unpackZip(path).value_or(""));
    if (!record || record->frames.size() < kFewestFrames || !namesKnownThings(*record))
        return false;
    record_ = std::move(*record);
    return true;
}

void KvGameReplay::playGameRec(Node& layer, int depth) {
    const KvMotorModel* motor = app().getTagMotorModelByID(record_.motorId);
    const KvRiderModel* rider = app().getTagRiderModelByID(record_.riderId);
    // Such a record is reported as over at once, without sprites.
    if (!motor || !rider || record_.frames.size() < 2) {
        playRecOver();
        return;
    }
    sprites_ = addBikeSprites(layer, *motor, *rider, depth, depth + 1);
    eventsToCome_ = record_.events;
    // takeDueEvents() takes from the back, hence the reversal. The sort is stable, so events of
    // the same frame keep their order: A at 5, B at 5 and C at 9 are stored as C, B, A and come
    // out as A, B, C.
    std::ranges::stable_sort(eventsToCome_, std::less(), &KvMapRecEvent::frame);
    std::ranges::reverse(eventsToCome_);
    over_ = false;
    frame_ = 1;
    step_ = 0;
    // Shows the first pose now, so that position() is already right for the camera and the name
    // plate.
    onPlayFrame();
}

// Shows the pose first and counts afterwards: with a ratio of 3, the progress is 0, 1/3 and 2/3
// before the next frame becomes the goal. The run is over when frame_ reaches the number of
// frames, so showPose() is never given an index past the end.
void KvGameReplay::onReplayFrame() {
    if (over_)
        return;
    onPlayFrame();
    if (++step_ < record_.ratio)
        return;
    step_ = 0;
    if (++frame_ >= std::ssize(record_.frames))
        playRecOver();
}

void KvGameReplay::onPlayFrame() {
    // The ghost waits on frame 1 until it is due to head for frame 2.
    const auto next = static_cast<std::size_t>(frame_);
    showPose(record_.frames[std::max<std::size_t>(next - 1, 1)], record_.frames[next],
             static_cast<float>(step_) / static_cast<float>(record_.ratio));
}

void KvGameReplay::showPose(const KvReplayFrame& from, const KvReplayFrame& to, float progress) {
    // Values are in tenths: halfway from 100 to 130 gives 11.5.
    const auto between = [&](std::int16_t a, std::int16_t b) {
        return (static_cast<float>(a) + static_cast<float>(b - a) * progress) / 10;
    };
    // The chassis comes first, since the parts and the name plate are placed relative to it.
    position_ = from.position * (1 - progress) + to.position * progress;
    sprites_[BikePart::Chassis]->setPosition(position_);
    sprites_[BikePart::Chassis]->setRotation(between(from.rotation, to.rotation));
    for (std::size_t part = 0; part < from.parts.size(); ++part) {
        const KvReplayFrame::Part& a = from.parts[part];
        const KvReplayFrame::Part& b = to.parts[part];
        sprites_[part + 1]->setPosition(position_ + Vec2{between(a.x, b.x), between(a.y, b.y)});
        sprites_[part + 1]->setRotation(between(a.rotation, b.rotation));
    }
    if (namePlate_)
        namePlate_->setPosition(position_ + kNamePlateOffset);
}

void KvGameReplay::playRecOver() {
    // Set before the call, because the delegate asks isOver() of all ghosts, this one included.
    over_ = true;
    if (delegate_)
        delegate_->onPlayRecOver(*this);
}

// Stays true after the ghost is over, as frame_ is not reset.
bool KvGameReplay::hasCrossedFinish() const {
    return record_.finishTime < kNoFinishTime && frame_ >= record_.finishedAtFrame;
}

std::vector<KvMapRecEvent> KvGameReplay::takeDueEvents() {
    std::vector<KvMapRecEvent> due;
    // If calls were skipped, everything up to the current frame comes out together, oldest first.
    while (!eventsToCome_.empty() && eventsToCome_.back().frame <= frame_) {
        due.push_back(eventsToCome_.back());
        eventsToCome_.pop_back();
    }
    return due;
}

// Has no effect before playGameRec() has created the sprites. The name plate is not included.
void KvGameReplay::setReplaySptOpacity(int opacity) {
    for (const Ref<Sprite>& sprite : sprites_) {
        if (sprite)
            sprite->setOpacity(opacity);
    }
}

void KvGameReplay::playFadtoEffect(int opacity, float seconds) {
    for (const Ref<Sprite>& sprite : sprites_) {
        if (sprite)
            sprite->run(fadeTo(seconds, opacity));
    }
}

// Call it after playGameRec(), so that the plate starts beside the ghost; from then on showPose()
// moves it along.
void KvGameReplay::setRecPlayerName(Node& layer, std::string_view name, NameStyle style) {
    const bool red = style == NameStyle::Red;
    namePlate_ = layer.add(Sprite::fromFrame(red ? "play_name_blankline2.png" : "play_name_blankline1.png"),
                           position_ + kNamePlateOffset, kNamePlateDepth);
    auto* label = namePlate_->add(make<BitmapLabel>(tr("font_black28_1"), name), Vec2{50, 26});
    label->setMaxWidth(135); // As much as fits the plate at this scale.
    label->setScale(0.65f);
    if (red)
        label->setColor({166, 99, 99});
}

} // namespace cliffhop
