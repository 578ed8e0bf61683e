/*
 * Builds track files from short field lists and runs races on them for the other tests. The text
 * helpers nest: an object is wrapped in XML, and a track joins start, finish and further objects.
 * A race is then written to the test's folder, started and replaced by the next one, while its
 * callbacks become lines of text that a test can compare.
 */
#include "race/RaceFixture.h"

#include "core/base/ListText.h"

#include <fmt/core.h>

#include <algorithm>

namespace cliffhop::test {

std::string object(moTypes type, std::string_view fields) {
    std::string xml = fmt::format("<map_obj t='{}'>", static_cast<int>(type));
    // Fields are split at spaces, so a value cannot contain one. Only the first equals sign
    // divides name from value, and a piece without one is dropped.
    for (const std::string_view field : splitText(fields, ' ')) {
        const std::size_t equals = field.find('=');
        if (equals != std::string_view::npos)
            xml += fmt::format("<{0}>{1}</{0}>", field.substr(0, equals), field.substr(equals + 1));
    }
    return xml + "</map_obj>\n";
}

std::string trackOf(std::string_view objects, float finishX) {
    return fmt::format(
        "<map><map_width>30000</map_width><map_height>6000</map_height><map_objs>\n{}{}{}</map_objs></map>",
        object(moTypes::StartPoint, "x=500 y=380"), object(moTypes::FinishPoint, fmt::format("x={}", finishX)),
        objects);
}

std::string level(std::string_view moreFields) {
    // The ground begins at -3000, so a bike that rolls back past x 0 still has something under it.
    return object(moTypes::GroundEdges, fmt::format("pts=-3000,300|30000,300 aabb=0,0,30000,300 {}", moreFields));
}

Controls throttle(const KvPlayLayer& /*layer*/) {
    return {.speed = SpeedButton::Up};
}

void NotedRace::onMultiGameOver(float own, float opponent) {
    heard.push_back(fmt::format("challenge over {:.2f} {:.2f}", own, opponent));
}

void NotedRace::onTmtGameOver(int result, float /*time*/) {
    heard.push_back(fmt::format("match over {}", result));
}

void NotedRace::onPlayerStartNOBoost(NitroSource source) {
    heard.emplace_back(source == NitroSource::Bottle ? "nitro from a bottle" : "nitro bought");
}

void NotedRace::onPlayerFlipping(bool front, int count) {
    heard.push_back(fmt::format("flipping {} {}", front ? "front" : "back", count));
}

void NotedRace::onFlipOver(FlipType type, int count) {
    heard.push_back(fmt::format("flip over {} {}", type == FlipType::Front ? "front" : "back", count));
}

void RaceFixture::startRace(const std::string& track, RaceSetup setup) {
    setup.trackFile = folder_.write("track.xml", track);
    // The old race is destroyed before the new one is built, so references to its layer, bike or
    // track must not be kept. Sounds of the start are then cleared, and timesPlayed() counts from
    // here.
    race_.emplace(std::move(setup)).start();
    audioEvents_.clear();
}

void RaceFixture::toss(Vec2 shift, float degrees, Vec2 velocity) {
    // A copy, because the chassis is among the bodies moved below; a reference would shift the
    // pivot halfway through the loop.
    const b2Vec2 pivot = bike().body(BikePart::Chassis).GetPosition();
    const b2Rot turn(toRadians(degrees));
    for (b2Body* body = layer().world().GetBodyList(); body; body = body->GetNext()) {
        const MyPsObj* data = MyPsObj::of(body);
        // Leaves out fixed bodies and those that belong to a track object, so the track stays in
        // place.
        if (body->GetType() != b2_dynamicBody || (data && data->ownerObject))
            continue;
        // Turns about the chassis first and shifts afterwards. With 180 degrees and a shift of (0,
        // 200), a wheel 30 below the chassis ends 30 above it, 200 higher up.
        body->SetTransform(pivot + b2Mul(turn, body->GetPosition() - pivot) + toMetres(shift),
                           body->GetAngle() + toRadians(degrees));
        body->SetLinearVelocity(toMetres(velocity));
    }
}

int RaceFixture::timesPlayed(std::string_view sound) const {
    return static_cast<int>(std::ranges::count(playedSounds(), fmt::format("{}.mp3", sound)));
}

} // namespace cliffhop::test
