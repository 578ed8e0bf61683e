/*
 * Loads the picture sheets of a motorbike and its rider and builds one sprite for each part,
 * stacked by depth.
 */
#include "race/bike/BikeParts.h"

#include "core/app/GameApp.h"
#include "core/base/Format.h"
#include "core/tables/RoleRecords.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace cliffhop {

// Every BikePart must be shown here, because BikeRig::dress and BoostTrail walk the whole array.
// The order of the calls is free, since each sprite is stored under its part. The sheets have to
// be loaded first, as the sprites are made from their frames by name.
BikeSprites addBikeSprites(Node& layer, const KvMotorModel& motor, const KvRiderModel& rider, int depth,
                           int wheelDepth) {
    const std::string sheets[] = {motor.resFile + ".plist", rider.resFile + ".plist"};
    // On one texture: the rider's parts lie between the motorbike's, and would otherwise each be a draw call.
    frames().addSheets(sheets);
    for (const std::string& sheet : sheets)
        app().addRoleResFile(sheet);

    BikeSprites sprites;
    const auto show = [&](BikePart part, std::string_view frame, int partDepth) {
        sprites[part] = layer.add(Sprite::fromFrame(frame), partDepth);
    };
    show(BikePart::FrontWheel, motor.wheelPicture, wheelDepth);
    show(BikePart::RearWheel, motor.wheelPicture, wheelDepth);
    // Depths build up from the shocks to the arms: with depth 10 the chassis is at 13, the legs at
    // 14, the torso at 15, the head at 16 and the arms at 17.
    show(BikePart::FrontShock, motor.front.picture, depth + 2);
    show(BikePart::BackShock, motor.back.picture, depth + 2);
    show(BikePart::Chassis, motor.bodyPicture, depth + 3);
    show(BikePart::Calf, rider.calfPicture, depth + 4);
    show(BikePart::Thigh, rider.thighPicture, depth + 4);
    show(BikePart::Torso, rider.bodyPicture, depth + 5);
    // The head's picture name is a format, filled in here with 0.
    show(BikePart::Head, formatText(rider.headPicture, 0), depth + 6);
    show(BikePart::UpperArm, rider.humerusPicture, depth + 7);
    show(BikePart::Forearm, rider.forearmPicture, depth + 7);
    return sprites;
}

} // namespace cliffhop
